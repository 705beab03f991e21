# Files of the design model: the document, piece geometry, the record files and settings.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueEdits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatalogueRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Cp932Text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PieceExtents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PieceList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Undo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingListing.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES)
