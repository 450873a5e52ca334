# Installing the game and its desktop integration, and the Debian package built from that.

set(TARVO_APP_ID example.tarvo.Tarvo CACHE INTERNAL "The id of the desktop entry, icons and metadata")
set(TARVO_HOMEPAGE_URL "https://tarvo.example/" CACHE STRING "The game's home page")
set(TARVO_SCREENSHOT_URL "${TARVO_HOMEPAGE_URL}docs/screenshot.png"
    CACHE STRING "Where docs/screenshot.png is published")
# The one release date: the metadata, the manual page and the changelog all take it from here.
set(TARVO_RELEASE_DATE 2026-12-15)
# The Debian release the package is built for, as its changelog names it.
set(TARVO_DEBIAN_DISTRIBUTION bookworm CACHE STRING "The distribution the changelog names")
# One line on what the game is, for the menu entry and the software centre alike.
set(TARVO_SUMMARY "Line up balls of one colour on a nine by nine board")
# The X11 window class: Qt takes it from the application name, and docks tie the window to its
# menu entry by it.
set(TARVO_WM_CLASS tarvo)

# The release date as a changelog wants it ("Tue, 15 Dec 2026 12:00:00 +0000"), worked out here
# rather than by a date program, whose options differ from system to system.
function(tarvo_rfc2822_date iso out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${iso}")
    if(NOT CMAKE_MATCH_0)
        message(FATAL_ERROR "a release date is YYYY-MM-DD, not ${iso}")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    # The weekday by the usual table of month offsets, counting January and February as the
    # last months of the year before.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
tarvo_rfc2822_date(${TARVO_RELEASE_DATE} TARVO_RELEASE_DATE_RFC2822)
# Desktops match the running window to its desktop entry by this id.
target_compile_definitions(tarvo PRIVATE TARVO_APP_ID="${TARVO_APP_ID}")

# bin/ here, so an install for one user lands on the PATH; the package moves it to /usr/games.
install(TARGETS tarvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The art the build drew, by name. The icons go with the pictures too: the window takes its own
# icon from the asset folder.
install(FILES ${TARVO_ASSET_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvo)

foreach(size 32 48 64 128 256)
    install(FILES ${TARVO_ASSET_DIR}/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TARVO_APP_ID}.png)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvo.desktop
    ${CMAKE_CURRENT_BINARY_DIR}/${TARVO_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARVO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvo.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/${TARVO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARVO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# -n leaves out the name and time, so the same sources give the same package.
find_program(TARVO_GZIP gzip REQUIRED)
function(tarvo_gzip source target)
    file(COPY_FILE ${source} ${target}.tmp)
    execute_process(COMMAND ${TARVO_GZIP} -9nf ${target}.tmp COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${target}.tmp.gz ${target})
endfunction()

configure_file(${CMAKE_CURRENT_LIST_DIR}/tarvo.6 ${CMAKE_CURRENT_BINARY_DIR}/tarvo.6 @ONLY)
tarvo_gzip(${CMAKE_CURRENT_BINARY_DIR}/tarvo.6 ${CMAKE_CURRENT_BINARY_DIR}/tarvo.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian keeps the licence as doc/<package>/copyright, and only there, and a compressed
# changelog beside it; a version with no Debian revision names it changelog.gz.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A player's README: the parts of README.md on playing, with neither its pictures (they are not
# installed) nor its notes for developers, compressed as Debian's tools compress documentation.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "\n## " intro_end)
string(SUBSTRING "${readme}" 0 ${intro_end} player_readme)
string(APPEND player_readme "\nStart it from the desktop's game menu (\"Tarvo!\") or as /usr/games/tarvo; "
    "`man tarvo` has the keys and options in short.\n")
foreach(section "How to play" "Keyboard" "Sound" "Saved games" "Languages" "Where files go")
    string(FIND "${readme}" "\n## ${section}\n" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "README.md has no section \"${section}\" for the player's README")
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${readme}" ${start} -1 rest)
    string(FIND "${rest}" "\n## " end)
    string(SUBSTRING "${rest}" 0 ${end} text)
    string(APPEND player_readme "\n${text}")
endforeach()
string(REGEX REPLACE "\n!\\[[^\n]*" "" player_readme "${player_readme}")
string(REGEX REPLACE "\n`tools/[^\n]*" "" player_readme "${player_readme}")
string(REGEX REPLACE " The audio tests [^.]*\\." "" player_readme "${player_readme}")
string(REGEX REPLACE "\n\n\n+" "\n\n" player_readme "${player_readme}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/README.md CONTENT "${player_readme}")
tarvo_gzip(${CMAKE_CURRENT_BINARY_DIR}/README.md ${CMAKE_CURRENT_BINARY_DIR}/README.md.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.md.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
tarvo_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_NAME tarvo)
# All four parts: the package carries the same version as the program.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvo! developers")
set(CPACK_PACKAGE_CONTACT "The Tarvo! developers <tarvo@tarvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: line up balls of one colour")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tarvo! is a single-player puzzle game on a nine by nine board of balls in\n"
    "nine colours. Each turn one ball travels along a free path to a free cell,\n"
    "then three announced balls land. Three or more balls of one colour in a line\n"
    "are removed and scored.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TARVO_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps, Qt's X11 platform plugin with them (libqt6gui6 holds
# it); what is loaded at run time is named here: a General MIDI soundfont for the music.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm")
# Without it a Wayland session runs the game through XWayland, or not at all; without Qt's own
# translations a translated game shows Qt's standard buttons in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# What Debian's own tools do to a game before packing it: the game goes to /usr/games and the
# compiler's version stamps leave the binary.
find_program(TARVO_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package-tree.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/package-tree.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/package-tree.cmake)
include(CPack)
