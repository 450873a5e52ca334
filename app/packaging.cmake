# Installing the game and its desktop integration, and the Debian package built from that.

set(TARVO_APP_ID example.tarvo.Tarvo CACHE INTERNAL "The id of the desktop entry, icons and metadata")
set(TARVO_HOMEPAGE_URL "https://tarvo.example/" CACHE STRING "The game's home page")
set(TARVO_SCREENSHOT_URL "${TARVO_HOMEPAGE_URL}docs/screenshot.png"
    CACHE STRING "Where docs/screenshot.png is published")
set(TARVO_RELEASE_DATE 2026-12-15)
# Desktops match the running window to its desktop entry by this id.
target_compile_definitions(tarvo PRIVATE TARVO_APP_ID="${TARVO_APP_ID}")

install(TARGETS tarvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The art the build drew, by name. The icons go with the pictures too: the window takes its own
# icon from the asset folder.
install(FILES ${TARVO_ASSET_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvo)

foreach(size 32 64 128 256)
    install(FILES ${TARVO_ASSET_DIR}/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TARVO_APP_ID}.png)
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvo.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    RENAME ${TARVO_APP_ID}.desktop)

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

tarvo_gzip(${CMAKE_CURRENT_LIST_DIR}/tarvo.6 ${CMAKE_CURRENT_BINARY_DIR}/tarvo.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian keeps the licence as doc/<package>/copyright and a compressed changelog beside it; a
# version with no Debian revision names it changelog.gz.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
tarvo_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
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
# The libraries come from dpkg-shlibdeps; what is loaded at run time is named here: the window
# system plugins of Qt and a General MIDI soundfont for the music.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont | fluid-soundfont-gm")
include(CPack)
