# Files of views: logic (no widgets) and windows.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CornerCatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IndicatorDrawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewDrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OverallSizes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewGeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewKeys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewRedraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewZoom.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ToolGlyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IndicatorLayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PainterCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewPanes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewWidget.cpp
)
