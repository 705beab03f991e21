# Files of start-up: the application folder, bitmaps, the splash, the start menu and the main
# window with its panels.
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
    ${CMAKE_CURRENT_LIST_DIR}/AddPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationIdentity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BatchMode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CaptionApply.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LeftPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LengthBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Logo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewDimensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewOutput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewPhotos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewRefresh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainViewScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhotoPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PieceListBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtPrompter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReleaseNotesDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScenePanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Toolbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ZoomGridPanel.cpp
)
