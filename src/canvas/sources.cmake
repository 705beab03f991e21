# The page canvas: one drawing interface for the screen, printers, PDF, the SVG and DXF files
# other programs read, and recording in tests; and the fitting of text and hatching drawn through it.
kizamo_layer(canvas
    LOGIC
        DxfFile.cpp
        Lettering.cpp
        SvgFile.cpp
        VectorCanvas.cpp
    WINDOWS
        PainterCanvas.cpp
    USES model)
