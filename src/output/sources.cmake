# Files of output: logic (no widgets) and windows.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DimensionDrawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionPrint.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DimensionDrawingView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionGlyphs.cpp
)
