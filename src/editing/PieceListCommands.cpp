// Piece list commands over the piece table.
#include "editing/PieceListCommands.h"

#include "editing/PieceCommands.h"
#include "model/Undo.h"

namespace kizamo {

bool SelectOnlyPiece(Document& doc, int piece) {
    if (piece < 1 || piece > doc.PieceCount || piece == doc.CurrentPiece) return false;
    doc.CurrentPiece = piece;
    for (int n = 1; n <= doc.PieceCount; ++n)
        doc.Pieces[static_cast<size_t>(n)].Selected = n == piece;
    return true;
}

QString CopyPieceInPlace(Document& doc) {
    if (doc.PieceCount >= MaxPieces) return TooManyPiecesMessage;
    if (doc.CurrentPiece < 1) return {};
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
    return {};
}

void DeleteSelectedPieces(Document& doc) {
    PushUndoSnapshot(doc);
    int kept = 0;
    for (int n = 1; n <= doc.PieceCount; ++n) {
        const WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (!piece.Selected) doc.Pieces[static_cast<size_t>(++kept)] = piece;
    }
    doc.PieceCount = kept;
    doc.CurrentPiece = kept;
    if (kept > 0) doc.Pieces[static_cast<size_t>(kept)].Selected = true;
}

void SelectAllPieces(Document& doc) {
    for (int n = 1; n <= doc.PieceCount; ++n) doc.Pieces[static_cast<size_t>(n)].Selected = true;
}

}  // namespace kizamo
