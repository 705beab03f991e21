// Main window: the one refresh after every command, step by step over the panels.
#include "app/MainView.h"
#include "app/PieceListBox.h"
#include "app/ScenePanel.h"
#include "app/Toolbar.h"
#include "app/ViewArea.h"
#include "scene3d/Scene3DController.h"

namespace kizamo {

void MainView::apply(const Refresh& refresh) {
    ApplyRefresh(refresh, *this);
}

bool MainView::applyOrTell(const CommandResult& result) {
    apply(result.refresh);
    if (result.refusal.isEmpty()) return true;
    prompter_.message(result.refusal);
    return false;
}

void MainView::hideMoveGhosts() {
    viewArea_->hideMoveGhosts();
}

void MainView::showUndoCounter() {
    toolbar_->showUndoDepth(doc_->UndoDepth);
}

void MainView::resetDrag() {
    viewArea_->resetDrag();
}

void MainView::drawCurrentPiece() {
    viewArea_->drawCurrentPiece();
}

void MainView::redrawViews() {
    viewArea_->redraw();
}

bool MainView::applyZoom() {
    return bool(zoomViews(false));
}

void MainView::start3D() {
    scene_->startDevice();
}

void MainView::restart3D() {
    scene_->shutDevice();
    scene_->startDevice();
}

void MainView::markPicked3D(PickMarks3D marks) {
    switch (marks) {
        case PickMarks3D::None:
            break;
        case PickMarks3D::MarkAll:
            scene_->controller().markAllPicked();
            break;
        case PickMarks3D::RecolourSelection:
            scene_->controller().recolourSelection3D();
            break;
    }
}

void MainView::rebuildScene() {
    scene_->rebuildScene();
}

void MainView::render3D() {
    scene_->render();
}

// The list's own handlers stay silent while lines are written; a rebuilt list ends with the
// current piece drawn.
void MainView::updatePieceList(PieceListChange change, LengthField lengths) {
    Document& doc = *doc_;
    doc.ListEventsEnabled = false;
    switch (change) {
        case PieceListChange::None:
            break;
        case PieceListChange::AppendLast:
            list_->appendLine(doc, doc.PieceCount, lengths);
            break;
        case PieceListChange::RewriteCurrentLine:
            list_->rewriteLine(doc, doc.CurrentPiece, lengths);
            break;
        case PieceListChange::Rebuild:
            list_->rebuild(doc, lengths);
            break;
    }
    doc.ListEventsEnabled = true;
    if (change == PieceListChange::Rebuild) viewArea_->drawCurrentPiece();
}

}  // namespace kizamo
