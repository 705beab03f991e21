# The cutting-plan and assembly sheets and their prints, with the 材料取り and 組み図 windows.
kizamo_layer(output/sheets
    LOGIC
        AssemblyPrint.cpp
        AssemblySheet.cpp
        CuttingPlanPrint.cpp
        CuttingPlanSheet.cpp
        PrintedHeader.cpp
        SheetPhotos.cpp
    WINDOWS
        CuttingPlanCommand.cpp
        MokuwariForm.cpp
        PrevForm.cpp
        StockOffersDialog.cpp
    USES model canvas output/plan output/printing)
# Each page's layout keeps its measures under the same short names (Title, NumberFont, RowGap…),
# so these files are compiled one by one.
set_target_properties(kizamo_output_sheets PROPERTIES UNITY_BUILD OFF)
