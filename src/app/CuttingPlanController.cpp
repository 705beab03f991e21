// The cutting plan command and the refreshes around its window.
#include "app/CuttingPlanController.h"

#include "app/ScreenRefresh.h"
#include "app/SessionPrinters.h"
#include "app/Toolbar.h"
#include "model/Session.h"
#include "output/sheets/CuttingPlanCommand.h"

namespace kizamo {

CuttingPlanController::CuttingPlanController(const MainViewContext& context)
    : QObject(&context.window), ctx_(context) {
    ctx_.screen.panels().toolbar->onClick(ToolbarButton::CuttingPlan, this,
                                          &CuttingPlanController::run);
}

void CuttingPlanController::run() {
    const CuttingPlanRefresh refresh{
        // The parts numbering gave the pieces new indices: every panel shows them afresh, and
        // while the plan is open the 3D view shows each piece in its part's colour, as the bars
        // of the plan do.
        .piecesReordered =
            [this] {
                ctx_.screen.apply({.Views = ViewsRedraw::Full,
                                   .PartColours3D = true,
                                   .List = PieceListChange::Rebuild});
            },
        // The pieces still carry the plan's material group numbers until "色分表示" is applied.
        .sheetClosed =
            [this] {
                ctx_.screen.apply({.Rebuild3D = true, .Render3D = true, .ColourCoded = true});
            },
    };
    RunCuttingPlanCommand(ctx_.doc, ctx_.session.Colors, ctx_.prompter,
                          SessionPrinters(ctx_.session), ctx_.session.AppFolder, &ctx_.window,
                          refresh);
}

}  // namespace kizamo
