include(GNUInstallDirs)

# Laid out as Debian lays out games: the command a player types is the launcher in the games
# folder; the program itself lives in a folder of its own.
set(ZAREDUZ_GAMES_DIR games)
set(ZAREDUZ_PROGRAM_DIR lib/games/zareduz)
set(ZAREDUZ_GAME_PATH ${CMAKE_INSTALL_PREFIX}/${ZAREDUZ_PROGRAM_DIR}/zareduz)
set(ZAREDUZ_GAME_FROM_LAUNCHER ../${ZAREDUZ_PROGRAM_DIR}/zareduz)
set(ZAREDUZ_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zareduz)

install(TARGETS zareduz RUNTIME DESTINATION ${ZAREDUZ_PROGRAM_DIR})

configure_file(dist/zareduz-launcher.in ${CMAKE_CURRENT_BINARY_DIR}/zareduz-launcher @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/zareduz-launcher DESTINATION ${ZAREDUZ_GAMES_DIR}
    RENAME zareduz)

install(FILES dist/${ZAREDUZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(dist/${ZAREDUZ_APP_ID}.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/${ZAREDUZ_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZAREDUZ_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/icons/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
    FILES_MATCHING PATTERN "*.png")
install(FILES ${ZAREDUZ_SVG_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page and the changelog are installed compressed, as Debian asks.
find_program(GZIP gzip REQUIRED)
# The manual lists the menu's keys from the menu itself.
configure_file(dist/zareduz.6.in ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6.page @ONLY)
add_executable(manual_keys tools/manual/ManualKeys.cpp)
target_link_libraries(manual_keys PRIVATE zareduz_root)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6
    COMMAND manual_keys ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6.page
        ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6
    DEPENDS manual_keys ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6.page
    COMMENT "Writing the manual page")
configure_file(dist/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
foreach(file zareduz.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz
        COMMAND ${GZIP} -9nkf ${file}
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        COMMENT "Compressing ${file}")
endforeach()
add_custom_target(compressed_docs ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zareduz.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz dist/copyright README.md
    DESTINATION ${ZAREDUZ_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zareduz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zareduz developers")
set(CPACK_PACKAGE_CONTACT "The Zareduz developers <zareduz@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guess the secret digits, scored in bulls and cows")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop game for one player: guess the computer's secret string of 4 to
10 digits, scored in bulls and cows, with a best-scores table for every
number of digits. It plays with the keyboard alone and with a screen reader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Worked out from the binary's libraries by dpkg-shlibdeps, not listed by hand; besides them the
# face that stands in for the templates' fonts, which the dialogs' layouts are measured in, and
# Qt's SVG image plugin, which draws the icons at scales above 1 and is loaded, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libqt6svg6")
# On a Wayland desktop the game runs natively with Qt's Wayland plugin, else through XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE ZAREDUZ_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
configure_file(cmake/CPackProject.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/CPackProject.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackProject.cmake)
include(CPack)
