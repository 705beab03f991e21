// Speed of the cutting plan at a full piece table: the parts numbering and first fit, the
// fewest-bars plan, and the sheet's layout with every page of it recorded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "output/plan/CuttingPlan.h"
#include "output/sheets/CuttingPlanPrint.h"
#include "output/sheets/CuttingPlanSheet.h"
#include "model/PartsNumbering.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;

namespace {

// 300 pieces of five materials in no particular order, lengths 150..1800 mm in steps of 50 so
// that parts repeat as in real furniture.
std::unique_ptr<Document> FullDrawing() {
    auto doc = std::make_unique<Document>();
    const double stock[] = {1820, 1880, 2440, 3650, 1820};
    const char* names[] = {"1×4", "2×4", "1×6", "2×6", "2×2"};
    for (int m = 0; m < 5; ++m)
        doc->Catalogue[m] = {89.0 + 10 * m, 19.0 + 5 * m, stock[m], 300.0 + 100 * m, names[m], {}};
    doc->CatalogueCount = 5;
    std::mt19937 random(12);
    for (int i = 1; i <= MaxPieces; ++i) {
        WoodPiece& p = doc->Pieces[i];
        p.MaterialIndex = int(random() % 5);
        p.Length = 150 + 50 * double(random() % 34);
        p.Orientation = 1;
        p.Visible = true;
    }
    doc->PieceCount = MaxPieces;
    doc->CurrentPiece = 150;
    return doc;
}

void BM_CuttingPlan(benchmark::State& state) {
    auto doc = FullDrawing();
    const auto unsorted = doc->Pieces;
    for (auto _ : state) {
        doc->Pieces = unsorted;
        SortAndNumberParts(*doc);
        const CuttingPlan plan = BuildCuttingPlan(*doc);
        benchmark::DoNotOptimize(plan.TotalCost);
    }
}
BENCHMARK(BM_CuttingPlan)->Unit(benchmark::kMicrosecond);

// What the window waits for with "本数を最少にする" and a kerf: every material's fewest-bars
// search within the plan's one second.
void BM_CuttingPlanFewestBars(benchmark::State& state) {
    auto doc = FullDrawing();
    const auto unsorted = doc->Pieces;
    int proven = 0, plans = 0;
    for (auto _ : state) {
        doc->Pieces = unsorted;
        SortAndNumberParts(*doc);
        const CuttingPlan plan = BuildCuttingPlan(*doc, {.fewestBars = true, .kerf = 3});
        benchmark::DoNotOptimize(plan.TotalCost);
        proven += plan.ProvenOptimal;
        ++plans;
        state.counters["barsSaved"] = plan.BarsSaved;
    }
    state.counters["proven"] = benchmark::Counter(proven / double(std::max(plans, 1)));
}
BENCHMARK(BM_CuttingPlanFewestBars)->Unit(benchmark::kMillisecond);

// The screen sheet and the printed pages, each drawn into a recording canvas.
void BM_CuttingPlanSheetAndPages(benchmark::State& state) {
    auto doc = FullDrawing();
    SortAndNumberParts(*doc);
    const CuttingPlan plan = BuildCuttingPlan(*doc);
    ColorTable colours{};
    SetBuiltInColors(colours);
    const SheetHeader header{"棚", "棚.dtf", " 2024/05/01 09:30"};
    for (auto _ : state) {
        RecordingCanvas ruler(SheetCanvasWidth, 1);
        const ScreenSheetLayout layout = LayOutScreenSheet(plan, ruler);
        RecordingCanvas screen(SheetCanvasWidth, layout.height);
        DrawScreenSheet(layout, colours, screen);
        RecordingCanvas pages;
        PrintCuttingPlan(plan, header, colours, pages);
        benchmark::DoNotOptimize(pages.calls.data());
        state.counters["pages"] = pages.pageCount();
        state.counters["bars"] = double(plan.Bars.size());
    }
}
BENCHMARK(BM_CuttingPlanSheetAndPages)->Unit(benchmark::kMicrosecond);

}  // namespace
