# The page canvas: one drawing interface for the screen, printers, PDF and recording in tests, and
# the fitting of text and hatching drawn through it.
kizamo_layer(canvas
    LOGIC
        Lettering.cpp
    WINDOWS
        PainterCanvas.cpp
    USES model)
