// Main window: the cutting plan button, with the panels following the pieces it re-sorts.
#include "app/MainView.h"
#include "output/CuttingPlanCommand.h"
#include "output/PrinterSetup.h"

namespace kizamo {

void MainView::runCuttingPlan() {
    // The printer and its page set-up stay chosen for the rest of the run.
    if (!session_.Printers) session_.Printers = std::make_shared<PrinterSetup>();
    const CuttingPlanRefresh refresh{
        // The parts numbering gave the pieces new indices: every panel shows them afresh.
        .piecesReordered =
            [this] {
                apply({.Views = ViewsRedraw::Full,
                       .Rebuild3D = true,
                       .Render3D = true,
                       .List = PieceListChange::Rebuild});
            },
        // The pieces still carry the plan's material group numbers.
        .sheetClosed =
            [this] {
                apply({.Rebuild3D = true, .Render3D = true});
                reapplyColourCodedDisplay();
            },
    };
    RunCuttingPlanCommand(*doc_, session_.Colors, prompter_, *session_.Printers, session_.AppFolder,
                          this, refresh);
}

// The 3D view is not in this window yet; when its controller is, this runs its
// runColourCodedAction().
void MainView::reapplyColourCodedDisplay() {}

}  // namespace kizamo
