# Files of views: logic (no widgets) and windows.
list(APPEND KIZAMO_LOGIC_SOURCES)
list(APPEND KIZAMO_WINDOW_SOURCES)
