# Files of output: parts numbering, the cutting plan and its packings, the assembly drawing, the
# dimension drawing, their sheets and prints (logic), and the plan and assembly windows, the
# dimension-line mode, the printer selection and the printer and PDF output (windows).
list(APPEND KIZAMO_LOGIC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AssemblyPrint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssemblySheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BarKnapsack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BarMeasure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BinCompletionSearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompletionEnumerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanPrint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanSheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionDrawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionPrint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FirstFitPacking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OffcutPolish.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptimalPacking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PackingBounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PackingHeuristics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PackingInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PatternBound.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PatternDiving.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PoolSwapSearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PartsNumbering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlanSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintedHeader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetPhotos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SheetText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SizeClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkBudget.cpp
)
list(APPEND KIZAMO_WINDOW_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPlanCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionDrawingView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DimensionGlyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MokuwariForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageOutput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrevForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrinterDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrinterSetup.cpp
)
