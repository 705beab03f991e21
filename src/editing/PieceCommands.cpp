// Adding pieces, and changing the material, length and orientation of the selection.
#include "editing/PieceCommands.h"

#include "model/NumberFormat.h"
#include "model/Undo.h"

namespace kizamo {

QString AddPiece(Document& doc, int materialIndex, double length) {
    if (doc.PieceCount >= MaxPieces) return TooManyPiecesMessage;
    if (doc.CatalogueCount <= 0 || materialIndex < 0 || materialIndex >= doc.CatalogueCount)
        return NoMaterialMessage;

    PushUndoSnapshot(doc);
    doc.ListEventsEnabled = false;
    doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].Selected = false;

    const int n = doc.PieceCount + 1;
    doc.CurrentPiece = n;
    doc.PieceCount = n;
    const WoodPiece& before = doc.Pieces[static_cast<size_t>(n - 1)];
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
    // Fields the command does not name (PartNumber, marks, spares) keep what the slot held.
    piece.Orientation = 1;
    piece.Length = length;
    piece.PosX = before.PosX - 50;
    piece.PosY = before.PosY - 50;
    piece.PosZ = before.PosZ;
    piece.CornerCut = before.CornerCut;
    piece.Visible = true;
    piece.MaterialIndex = materialIndex;
    piece.Selected = true;
    piece.Removed = false;
    return {};
}

bool ApplyMaterialChoice(Document& doc, int materialIndex) {
    bool changed = false;
    for (int n = 1; n <= doc.PieceCount; ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Selected && piece.MaterialIndex != materialIndex) {
            piece.MaterialIndex = materialIndex;
            changed = true;
        }
    }
    return changed;
}

bool SyncCurrentMaterial(Document& doc, int materialIndex) {
    if (doc.PieceCount == 0) return false;
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(doc.CurrentPiece)];
    if (piece.MaterialIndex == materialIndex) return false;
    piece.MaterialIndex = materialIndex;
    return true;
}

void ApplyLengthText(Document& doc, const QString& text) {
    PushUndoSnapshot(doc);
    const double length = LeadingNumber(QStringLiteral("0") + text);
    for (int n = 1; n <= doc.PieceCount; ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Selected) piece.Length = length;
    }
}

QString StepLength(Document& doc, const QString& text, double step) {
    const double shown = LeadingNumber(text) + step;
    PushUndoSnapshot(doc);
    for (int n = 1; n <= doc.PieceCount; ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Selected && piece.Length + step > 0) piece.Length += step;
    }
    return shown < 0 ? QStringLiteral("0") : PlainNumber(shown);
}

void RotatePiece(Document& doc) {
    PushUndoSnapshot(doc);
    if (doc.PieceCount == 0) return;
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(doc.CurrentPiece)];
    const int o = piece.Orientation;
    piece.Orientation = o >= 1 && o < OrientationCount ? o + 1 : 1;
}

}  // namespace kizamo
