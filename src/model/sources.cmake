# Files of the design model: the document, piece geometry, the record files and settings, the BMP
# codec, the parts numbering and what a command asks the screen to bring up to date.
kizamo_layer(model
    LOGIC
        BmpDecode.cpp
        BmpEncode.cpp
        CatalogueEdits.cpp
        CatalogueRecord.cpp
        Cp932Text.cpp
        DesignShift.cpp
        DrawingFile.cpp
        DrawingListing.cpp
        DrawingSave.cpp
        ExportTarget.cpp
        NumberFormat.cpp
        PartsNumbering.cpp
        PieceExtents.cpp
        PieceList.cpp
        PngEncode.cpp
        RecordReader.cpp
        RecordWriter.cpp
        Refresh.cpp
        Settings.cpp
        TextFile.cpp
        Undo.cpp
        WholeMillimetres.cpp)
