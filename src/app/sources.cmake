# Files of start-up: the application folder, bitmaps, the splash, the start menu and the main window.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AppFolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bitmaps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LineArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WoodGrain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SessionSetup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NavigationMessages.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BatchMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CaptionApply.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Logo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewBuild.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewDrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewHover.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewViews.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtPrompter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReleaseNotesDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolGlyphs.cpp
)
