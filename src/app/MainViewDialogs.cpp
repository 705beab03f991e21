// Main window: the modal dialogs of the toolbar and the left panel — repeat copy, bulk move and
// material registration — and what the window brings up to date after them.
#include <QSignalBlocker>

#include "app/EditPanel.h"
#include "app/MainView.h"
#include "app/ScenePanel.h"
#include "dialogs/MaterialDialog.h"
#include "editing/CopyMoveDialog.h"

namespace kizamo {

void MainView::runShiftDialog(bool copy) {
    apply({.HideMoveGhosts = true});
    // The 3D device rests while the dialog is open and starts afresh after it.
    scene_->shutDevice();
    if (copy)
        RunRepeatCopy(this, *doc_, prompter_);
    else
        RunBulkMove(this, *doc_, prompter_);
    apply(AfterShiftDialog(copy));
}

// The material boxes are set without their change actions: closing the dialog must not hand the
// current piece's material to the other selected pieces.
void MainView::openMaterialDialog() {
    RunMaterialDialog(this, *doc_, session_.DefaultCatalogue, session_.DefaultCount,
                      session_.AppFolder, prompter_);
    fillMaterialLists();
    const int material =
        doc_->Pieces[static_cast<size_t>(qBound(0, doc_->CurrentPiece, MaxPieces))].MaterialIndex;
    {
        const QSignalBlocker quiet(edit_);
        setMaterialBoxes(material);
    }
    showMaterialSizes(material);
    // Removing an entry of the drawing's catalogue may have dropped undo steps.
    apply({.UndoCounter = true});
}

}  // namespace kizamo
