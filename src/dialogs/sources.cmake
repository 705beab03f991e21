# Files of dialogs: logic (no widgets) and windows.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingFolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MaterialInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ThumbnailLayout.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorTableDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MaterialDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ThumbnailButton.cpp
)
