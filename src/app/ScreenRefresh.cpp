// The one refresh after every command, step by step over the panels.
#include "app/ScreenRefresh.h"

#include "app/EditPanel.h"
#include "app/LeftPanel.h"
#include "app/MaterialBoxes.h"
#include "app/PieceListBox.h"
#include "app/ScenePanel.h"
#include "app/Toolbar.h"
#include "app/ViewArea.h"
#include "app/ZoomGridPanel.h"
#include "model/Prompter.h"
#include "model/Undo.h"
#include "scene3d/Scene3DController.h"

namespace kizamo {

ScreenRefresh::ScreenRefresh(Document& doc, const MainPanels& panels, Prompter& prompter)
    : doc_(doc), panels_(panels), prompter_(prompter) {}

// Besides what the command asks for, the undo counter's steps forward and the length box's
// warning follow the pieces after every command: a change without an undo snapshot ends the
// steps forward too.
void ScreenRefresh::apply(const Refresh& refresh) {
    ApplyRefresh(refresh, *this);
    panels_.toolbar->showUndoDepth(doc_.UndoDepth, StepsForward(doc_));
    panels_.edit->showStockWarning(StockLengthExceeded(doc_));
}

bool ScreenRefresh::applyOrTell(const CommandResult& result) {
    apply(result.refresh);
    if (result.refusal.isEmpty()) return true;
    prompter_.message(result.refusal);
    return false;
}

Refresh ScreenRefresh::zoomViews(bool toSelection) {
    const ZoomGridPanel* zoomGrid = panels_.left->zoomGrid();
    return panels_.viewArea->zoom(zoomGrid->zoomPosition(), zoomGrid->gridText(), toSelection);
}

void ScreenRefresh::hideMoveGhosts() {
    panels_.viewArea->hideMoveGhosts();
}

void ScreenRefresh::showUndoCounter() {
    panels_.toolbar->showUndoDepth(doc_.UndoDepth, StepsForward(doc_));
}

void ScreenRefresh::resetDrag() {
    panels_.viewArea->resetDrag();
}

void ScreenRefresh::drawCurrentPiece() {
    panels_.viewArea->drawCurrentPiece();
}

void ScreenRefresh::redrawViews() {
    panels_.viewArea->redraw();
}

bool ScreenRefresh::applyZoom() {
    return bool(zoomViews(false));
}

void ScreenRefresh::start3D() {
    panels_.scene->startDevice();
}

void ScreenRefresh::restart3D() {
    panels_.scene->shutDevice();
    panels_.scene->startDevice();
}

void ScreenRefresh::markPicked3D(PickMarks3D marks) {
    switch (marks) {
        case PickMarks3D::None:
            break;
        case PickMarks3D::MarkAll:
            panels_.scene->controller().markAllPicked();
            break;
        case PickMarks3D::RecolourSelection:
            panels_.scene->controller().recolourSelection3D();
            break;
    }
}

void ScreenRefresh::rebuildScene() {
    panels_.scene->rebuildScene();
}

void ScreenRefresh::render3D() {
    panels_.scene->render();
}

void ScreenRefresh::showPartColours3D() {
    panels_.scene->controller().showPartColours();
}

// The list's own handlers stay silent while lines are written; a rebuilt list ends with the
// current piece drawn.
void ScreenRefresh::updatePieceList(PieceListChange change, LengthField lengths) {
    doc_.ListEventsEnabled = false;
    switch (change) {
        case PieceListChange::None:
            break;
        case PieceListChange::AppendLast:
            panels_.list->appendLine(doc_, doc_.PieceCount, lengths);
            break;
        case PieceListChange::RewriteCurrentLine:
            panels_.list->rewriteLine(doc_, doc_.CurrentPiece, lengths);
            break;
        case PieceListChange::Rebuild:
            panels_.list->rebuild(doc_, lengths);
            break;
    }
    doc_.ListEventsEnabled = true;
    if (change == PieceListChange::Rebuild) panels_.viewArea->drawCurrentPiece();
}

void ScreenRefresh::followCurrentPiece(EditingFrame how) {
    FollowCurrentPiece(doc_, *panels_.edit, *panels_.add, how);
}

// The 3D view's controller runs the click action of "色分表示" for the box as it stands.
void ScreenRefresh::reapplyColourCoded() {
    panels_.scene->controller().runColourCodedAction();
}

}  // namespace kizamo
