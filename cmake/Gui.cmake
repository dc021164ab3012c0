find_package(Qt6 REQUIRED COMPONENTS Widgets Svg)

# The dialog framework over Qt Widgets: templates, data exchange, message tables and modal runs.
# It knows nothing of the game. Its rooms are folders of platform/dialog/: the core, the controls
# it builds (controls/) and the windows of their own beside a dialog (side/).
set(ZAREDUZ_DIALOG_CORE
    platform/dialog/ClientArea.cpp
    platform/dialog/ControlBuilder.cpp
    platform/dialog/ControlEdges.cpp
    platform/dialog/ControlRegistry.cpp
    platform/dialog/DataExchange.cpp
    platform/dialog/DeferredIconStyle.cpp
    platform/dialog/Dialog.cpp
    platform/dialog/DialogFont.cpp
    platform/dialog/DialogWindow.cpp
    platform/dialog/DialogWindowState.cpp
    platform/dialog/ErrorText.cpp
    platform/dialog/IconImages.cpp
    platform/dialog/LocaleNumber.cpp
    platform/dialog/ModalStack.cpp
    platform/dialog/PaintContext.cpp
    platform/dialog/Placement.cpp
    platform/dialog/SystemMenuPopup.cpp
    platform/dialog/Windows1252.cpp)
# Qt widgets with a dialog control's looks and keys; they read no template.
set(ZAREDUZ_DIALOG_CONTROLS
    platform/dialog/controls/Announcer.cpp
    platform/dialog/controls/BarChart.cpp
    platform/dialog/controls/EditField.cpp
    platform/dialog/controls/FocusRing.cpp
    platform/dialog/controls/GroupFrame.cpp
    platform/dialog/controls/IconPicture.cpp
    platform/dialog/controls/ListBox.cpp
    platform/dialog/controls/StorableCharacters.cpp
    platform/dialog/controls/PushButton.cpp
    platform/dialog/controls/RadioButton.cpp
    platform/dialog/controls/ReadableColours.cpp
    platform/dialog/controls/StaticText.cpp)
# The core and the controls are one library: the core builds the controls, and StaticText steps
# its tabs by the base units of DialogFont, the core's reading of a template's font.
add_library(zareduz_dialog STATIC ${ZAREDUZ_DIALOG_CORE} ${ZAREDUZ_DIALOG_CONTROLS})
source_group("dialog" FILES ${ZAREDUZ_DIALOG_CORE})
source_group("dialog/controls" FILES ${ZAREDUZ_DIALOG_CONTROLS})
target_link_libraries(zareduz_dialog PUBLIC zareduz_file Qt6::Widgets PRIVATE zareduz_compact)

# The process's lifetime over the dialog framework: the run, the end of a session, one running
# copy per key. It knows nothing of the game either.
add_library(zareduz_app STATIC
    platform/app/Application.cpp
    platform/app/NoWindowReason.cpp
    platform/app/SingleInstance.cpp
    platform/app/TerminationSignals.cpp
    platform/app/Worker.cpp)
target_link_libraries(zareduz_app PUBLIC zareduz_dialog PRIVATE zareduz_compact)

# Windows of their own beside a dialog, built on the core; a dialog opens them through the
# core's BesideWindow and knows nothing else of them.
set(ZAREDUZ_DIALOG_SIDE
    platform/dialog/side/RowsDelegate.cpp
    platform/dialog/side/RowsModel.cpp
    platform/dialog/side/RowsTable.cpp
    platform/dialog/side/SideList.cpp
    platform/dialog/side/SideText.cpp
    platform/dialog/side/SideWindow.cpp
    platform/dialog/side/SideWindowKeeper.cpp)
add_library(zareduz_dialog_side STATIC ${ZAREDUZ_DIALOG_SIDE})
source_group("dialog/side" FILES ${ZAREDUZ_DIALOG_SIDE})
target_link_libraries(zareduz_dialog_side PUBLIC zareduz_dialog PRIVATE zareduz_compact)

# Dialog templates, menu, strings and icon, as data in the framework's plain types. The scalable
# icon joins them as text, written into the build folder whenever it changes.
set(ZAREDUZ_SVG_ICON ${PROJECT_SOURCE_DIR}/dist/${ZAREDUZ_APP_ID}.svg)
file(READ ${ZAREDUZ_SVG_ICON} ZAREDUZ_SVG_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZAREDUZ_SVG_ICON})
configure_file(res/AppIconSvg.h.in ${PROJECT_BINARY_DIR}/generated/res/AppIconSvg.h @ONLY)
add_library(zareduz_res INTERFACE)
target_include_directories(zareduz_res INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(zareduz_res INTERFACE zareduz_root)

add_library(zareduz_ui STATIC
    ui/AboutDialog.cpp
    ui/BestScoresDialog.cpp
    ui/GameApp.cpp
    ui/GameCoach.cpp
    ui/GameTally.cpp
    ui/GuessLogView.cpp
    ui/HallOfFameDialog.cpp
    ui/HowToPlayText.cpp
    ui/LaunchErrorApp.cpp
    ui/MainDialog.cpp
    ui/ResultText.cpp
    ui/SettingsDialog.cpp
    ui/StatisticsDialog.cpp
    ui/StatisticsText.cpp)
target_compile_definitions(zareduz_ui PRIVATE ZAREDUZ_APP_ID="${ZAREDUZ_APP_ID}")
target_link_libraries(zareduz_ui PUBLIC zareduz_engine zareduz_count zareduz_scores zareduz_stats
    zareduz_app zareduz_dialog_side zareduz_res PRIVATE zareduz_compact)

add_executable(zareduz ui/main.cpp)
target_compile_definitions(zareduz PRIVATE ZAREDUZ_VERSION="${PROJECT_VERSION}")
target_link_libraries(zareduz PRIVATE zareduz_ui zareduz_compact)

# Renders the icon theme's pictures from the program's own icon at build time.
add_executable(icon_renderer tools/icons/IconRenderer.cpp)
target_link_libraries(icon_renderer PRIVATE Qt6::Gui Qt6::Svg zareduz_res)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/icons/stamp
    COMMAND icon_renderer ${CMAKE_CURRENT_BINARY_DIR}/icons ${ZAREDUZ_APP_ID} ${ZAREDUZ_SVG_ICON}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/icons/stamp
    DEPENDS icon_renderer ${ZAREDUZ_SVG_ICON}
    COMMENT "Rendering the theme icons")
add_custom_target(theme_icons ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/icons/stamp)

include(cmake/Install.cmake)
