// What an editing command changed, and the one order in which the window brings the screen up to
// date after it: undo counter, views, 3D scene, piece list, editing frame, colour-coded display.
#pragma once

#include "model/PieceList.h"

namespace kizamo {

enum class ViewsRedraw {
    None,
    CurrentPiece,  // DrawPiece: the current piece over what the views already show
    Full,          // RedrawViews
    Zoom,          // ApplyZoom, which ends in a full redraw; a plain full redraw where it stops
};

enum class PieceListChange {
    None,
    AppendLast,          // the last piece's line is added and becomes the list's current line
    RewriteCurrentLine,  // the current piece's line gets its new text
    Rebuild,             // every line written afresh, then the current piece drawn
};

// What the 3D view's pick marks do before the scene is rebuilt.
enum class PickMarks3D {
    None,
    MarkAll,            // select-all: every piece marked and shown blue
    RecolourSelection,  // a check mark of the list changed: the current piece marked red
};

// How the editing frame's material boxes follow the current piece once the rest is drawn.
enum class EditingFrame {
    None,
    // A step back, a deletion, a pick in the 3D view or a check mark made another piece current:
    // both boxes and the size labels show its material without running a handler, so the
    // selected pieces keep theirs.
    Shown,
    // A pick in the list (which selects the picked piece alone) or an added piece: the hidden box
    // follows the current piece and its handler brings the size labels and the material box in
    // line.
    Followed,
    // The catalogue changed: both lists are filled afresh, and the boxes and the size labels show
    // the current piece's material (the template's without pieces) without running a handler.
    Refilled,
    // A drawing was started, opened or loaded: both lists are filled afresh, then the hidden box
    // and the material box take the current piece's material with their handlers.
    Reset,
};

struct Refresh {
    bool HideMoveGhosts = false;  // the toolbar's commands hide both views' move ghosts first
    bool UndoCounter = false;     // the number of steps back may have changed
    bool ResetDrag = false;       // DragZone goes back to none before the views are drawn
    ViewsRedraw Views = ViewsRedraw::None;
    bool Start3D = false;    // the first piece starts the 3D device
    bool Restart3D = false;  // the 3D device is ended and started again
    PickMarks3D Marks3D = PickMarks3D::None;
    bool Rebuild3D = false;  // RebuildScene
    bool Render3D = false;
    bool PartColours3D = false;  // the parts were numbered: every piece in its part's colour
    PieceListChange List = PieceListChange::None;
    LengthField ListLengths = LengthField::Padded;
    // Adding, copying and deleting pieces, the material boxes and the end of a drag write the
    // piece list before the views are drawn, so its lines show the lengths as the command left
    // them rather than as the drawing rounds them.
    bool ListBeforeViews = false;
    EditingFrame Frame = EditingFrame::None;
    // "色分表示" applied again as its box stands: after a sheet, the photo panel or a loaded
    // drawing, the parts renumbered when it is on and the normal colours back when it is off.
    bool ColourCoded = false;

    // True when it asks the window for anything.
    explicit operator bool() const { return *this != Refresh{}; }
    bool operator==(const Refresh&) const = default;
};

// The full redraw, 3D rebuild and render that most commands end with.
constexpr Refresh RedrawAll() {
    return {.Views = ViewsRedraw::Full, .Rebuild3D = true, .Render3D = true};
}

// The window's side of a refresh: one call per step.
class RefreshSteps {
public:
    virtual ~RefreshSteps() = default;
    virtual void hideMoveGhosts() = 0;
    virtual void showUndoCounter() = 0;
    virtual void resetDrag() = 0;
    virtual void drawCurrentPiece() = 0;
    virtual void redrawViews() = 0;
    // ApplyZoom from the zoom bar and the grid box; false when it stopped before drawing.
    virtual bool applyZoom() = 0;
    virtual void start3D() = 0;
    virtual void restart3D() = 0;
    virtual void markPicked3D(PickMarks3D marks) = 0;
    virtual void rebuildScene() = 0;
    virtual void render3D() = 0;
    virtual void showPartColours3D() = 0;
    virtual void updatePieceList(PieceListChange change, LengthField lengths) = 0;
    virtual void followCurrentPiece(EditingFrame how) = 0;
    virtual void reapplyColourCoded() = 0;
};

// Carries out `refresh` in the order every editing command follows: move ghosts, undo counter,
// drag reset, views, 3D device, pick marks, scene and render, part colours, piece list — the piece
// list first where ListBeforeViews asks for it — then the editing frame and the colour-coded
// display, whose handlers may bring in refreshes of their own.
void ApplyRefresh(const Refresh& refresh, RefreshSteps& steps);

}  // namespace kizamo
