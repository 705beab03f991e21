# Files of the design model: the document, piece geometry, the record files and settings.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PieceExtents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordWriter.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES)
