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
