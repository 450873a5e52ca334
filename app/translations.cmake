# The game's translations: the translators' .ts files in translations/, made into the .qm files
# the game reads, beside the program in the build tree and in the data folder once installed.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# One file per language, tarvo_<language>.ts; the game knows which it ships, to say so when one
# of them is missing.
set(TARVO_LANGUAGES de es fr pt_BR ru ar)
set(ts_files)
foreach(language ${TARVO_LANGUAGES})
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/tarvo_${language}.ts)
endforeach()
set(TARVO_TS_FILES ${ts_files} CACHE INTERNAL "The translators' files, one a language")
list(JOIN TARVO_LANGUAGES "," languages)
target_compile_definitions(tarvo_app PRIVATE TARVO_LANGUAGES="${languages}")

# Every source with words for the player; cmake --build build --target tarvo_lupdate brings the
# .ts files up to date with them.
file(GLOB TARVO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/forms/*.cpp ${PROJECT_SOURCE_DIR}/forms/*.h
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
set(TARVO_LUPDATE_OPTIONS -locations none -no-obsolete)
qt_add_lupdate(tarvo TS_FILES ${TARVO_TS_FILES} SOURCES ${TARVO_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR} OPTIONS ${TARVO_LUPDATE_OPTIONS})

set_source_files_properties(${TARVO_TS_FILES}
    PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
qt_add_lrelease(tarvo TS_FILES ${TARVO_TS_FILES} QM_FILES_OUTPUT_VARIABLE TARVO_QM_FILES
    OPTIONS -silent)
install(FILES ${TARVO_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvo/translations)
