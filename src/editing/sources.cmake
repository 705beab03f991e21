# Files of editing: the editing commands and the calculator, logic and windows.
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Calculator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CopyMoveCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PieceCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PieceListCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Refresh.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CalculatorDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CopyMoveDialog.cpp
)
