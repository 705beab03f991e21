# Files of views: logic (no widgets) and windows.
kizamo_layer(views
    LOGIC
        CornerCatch.cpp
        IndicatorDrawing.cpp
        OverallSizes.cpp
        ViewDrag.cpp
        ViewGeometry.cpp
        ViewKeys.cpp
        ViewNavigation.cpp
        ViewRedraw.cpp
        ViewZoom.cpp
    WINDOWS
        IndicatorLayer.cpp
        ToolGlyphs.cpp
        ViewPanes.cpp
        ViewWidget.cpp
    USES model canvas)
