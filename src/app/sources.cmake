# Files of start-up: the application folder, bitmaps, the splash, the start menu and the main window.
list(APPEND KIZAMO_LOGIC_SOURCES)
list(APPEND KIZAMO_WINDOW_SOURCES)
