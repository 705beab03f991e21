# The cutting plan: bars per material, their prices and the plan settings, and its text.
kizamo_layer(output/plan
    LOGIC
        CuttingPlan.cpp
        CuttingPlanText.cpp
        CutListCsv.cpp
        OffcutLeftovers.cpp
        PlanSettings.cpp
        SheetText.cpp
        StockOffers.cpp
    USES model output/packing)
