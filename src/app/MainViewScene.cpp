// Main window: what the 3D view's picks and display options change beyond the 3D view — the
// piece list, the editing frame, the orthographic views and the colour table.
#include "app/EditPanel.h"
#include "app/MainView.h"
#include "app/PieceListBox.h"
#include "app/ScenePanel.h"
#include "app/Toolbar.h"
#include "dialogs/ColorTableDialog.h"
#include "model/NumberFormat.h"
#include "model/PartsNumbering.h"
#include "scene3d/Scene3DController.h"

namespace kizamo {

void MainView::connectScene() {
    Scene3DController& scene = ui_.scene->controller();
    // "色分表示" numbers the parts as every sheet does, re-sorting the pieces.
    scene.numberParts = [this](Document& doc) {
        if (SortAndNumberParts(doc)) return true;
        prompter_.message(NothingToShowMessage);
        return false;
    };
    ui_.toolbar->onClick(ToolbarButton::OverlapCheck, &scene, &Scene3DController::runOverlapCheck);
    connect(&scene, &Scene3DController::pieceChosen, this, &MainView::pieceChosenIn3D);
    connect(&scene, &Scene3DController::selectionChanged, this,
            [this] { screen_.apply({.Views = ViewsRedraw::Full}); });
    // The outlines of the views follow "色分表示" as the 3D view does.
    connect(&scene, &Scene3DController::colourCodedSet, this,
            [this](bool on) { views_.ColourCoded = on; });
    // The parts were re-sorted: the 3D view already shows their colours, so only the list and
    // the views follow.
    connect(&scene, &Scene3DController::partsNumbered, this, [this] {
        screen_.apply({.Views = ViewsRedraw::Full,
                       .List = PieceListChange::Rebuild,
                       .ListBeforeViews = true});
    });
    connect(&scene, &Scene3DController::viewsNeedRedraw, this,
            [this] { screen_.apply({.Views = ViewsRedraw::Full}); });
    // The new colours show at the next redraw; nothing is rebuilt here.
    connect(&scene, &Scene3DController::colourSettingsRequested, this,
            [this] { RunColorTableDialog(this, session_.Colors, session_.AppFolder, prompter_); });
}

// A left click in the 3D area made `piece` current: its line and its length show, then the views
// re-centre, which also rebuilds the scene, and the material boxes show its material. A pick only
// chooses: no handler of the boxes runs, so no piece that stays selected takes that material.
void MainView::pieceChosenIn3D(int piece) {
    const WoodPiece* chosen = PieceAt(*doc_, piece);
    if (!chosen) return;
    doc_->ListEventsEnabled = false;
    ui_.list->setCurrentRow(piece - 1);
    doc_->ListEventsEnabled = true;
    ui_.edit->setLengthText(PlainNumber(chosen->Length));
    Refresh recentred = screen_.zoomViews(false);
    recentred.Frame = EditingFrame::Shown;
    screen_.apply(recentred);
}

}  // namespace kizamo
