// Piece list commands over the piece table.
#include "editing/PieceListCommands.h"

#include "model/Undo.h"

namespace kizamo {

namespace {

// The toolbar's commands on the selection end with the drag state cleared and a full redraw.
Refresh ToolbarRedraw() {
    Refresh r = RedrawAll();
    r.HideMoveGhosts = r.ResetDrag = true;
    return r;
}

}  // namespace

Refresh SelectPieceFromList(Document& doc, int line) {
    const int piece = line + 1;
    if (!doc.ListEventsEnabled || piece < 1 || piece > doc.PieceCount || piece == doc.CurrentPiece)
        return {};
    doc.CurrentPiece = piece;
    for (int n = 1; n <= doc.PieceCount; ++n)
        doc.Pieces[static_cast<size_t>(n)].Selected = n == piece;
    return RedrawAll();
}

Refresh SetPieceVisible(Document& doc, int line, bool visible) {
    if (!doc.ListEventsEnabled || line < 0 || line >= doc.PieceCount) return {};
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(line + 1)];
    if (piece.Visible == visible) return {};
    piece.Visible = visible;
    return {.Views = ViewsRedraw::CurrentPiece,
            .Marks3D = PickMarks3D::RecolourSelection,
            .Rebuild3D = true,
            .Render3D = true};
}

CommandResult CopyPieceInPlace(Document& doc) {
    if (doc.PieceCount >= MaxPieces) return {{.HideMoveGhosts = true}, TooManyPiecesMessage};
    if (doc.CurrentPiece < 1) return {{.HideMoveGhosts = true}, {}};
    PushUndoSnapshot(doc);
    const int source = doc.CurrentPiece;
    doc.ListEventsEnabled = false;
    const int n = doc.PieceCount + 1;
    doc.CurrentPiece = doc.PieceCount = n;

    WoodPiece& from = doc.Pieces[static_cast<size_t>(source)];
    WoodPiece& copy = doc.Pieces[static_cast<size_t>(n)];
    from.Selected = false;
    // Fields the copy does not name (PartNumber, marks, spares) keep what the slot held.
    copy.Orientation = from.Orientation;
    copy.Length = from.Length;
    copy.PosX = from.PosX;
    copy.PosY = from.PosY;
    copy.PosZ = from.PosZ;
    copy.MaterialIndex = from.MaterialIndex;
    copy.CornerCut = from.CornerCut;
    copy.Visible = true;
    copy.Selected = true;
    copy.Removed = false;
    doc.ListEventsEnabled = true;

    Refresh r = ToolbarRedraw();
    r.UndoCounter = true;
    r.List = PieceListChange::AppendLast;
    r.ListLengths = LengthField::Plain;
    r.ListBeforeViews = true;
    return {r, {}};
}

Refresh DeleteSelectedPieces(Document& doc) {
    PushUndoSnapshot(doc);
    int kept = 0;
    for (int n = 1; n <= doc.PieceCount; ++n) {
        const WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (!piece.Selected) doc.Pieces[static_cast<size_t>(++kept)] = piece;
    }
    doc.PieceCount = kept;
    doc.CurrentPiece = kept;
    if (kept > 0) doc.Pieces[static_cast<size_t>(kept)].Selected = true;

    Refresh r = ToolbarRedraw();
    r.UndoCounter = r.Restart3D = true;
    r.List = PieceListChange::Rebuild;
    r.ListLengths = LengthField::Plain;
    r.ListBeforeViews = true;
    return r;
}

// The 3D view marks every piece blue instead of being rebuilt, which would show the current
// piece red again.
Refresh SelectAllPieces(Document& doc) {
    for (int n = 1; n <= doc.PieceCount; ++n) doc.Pieces[static_cast<size_t>(n)].Selected = true;
    Refresh r = ToolbarRedraw();
    r.Rebuild3D = false;
    r.Marks3D = PickMarks3D::MarkAll;
    return r;
}

}  // namespace kizamo
