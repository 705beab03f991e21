# Files of output: parts numbering, the cutting plan, its sheet and print (logic), and the plan
# window, the printer selection and the printer and PDF output (windows).
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PartsNumbering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanPrint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanText.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MokuwariForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageOutput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrinterDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrinterSetup.cpp
)
