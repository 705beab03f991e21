// Adding pieces, changing the material, length and orientation of the selection, and undo.
#include "editing/PieceCommands.h"

#include "model/NumberFormat.h"
#include "model/Undo.h"

namespace kizamo {

namespace {

// After a length change the views, the scene and then the list show the new lengths.
Refresh LengthChanged() {
    Refresh r = RedrawAll();
    r.UndoCounter = true;
    r.List = PieceListChange::Rebuild;
    return r;
}

}  // namespace

CommandResult AddPiece(Document& doc, int materialIndex, double length) {
    if (doc.PieceCount >= MaxPieces) return {{.HideMoveGhosts = true}, TooManyPiecesMessage};
    if (doc.CatalogueCount <= 0 || materialIndex < 0 || materialIndex >= doc.CatalogueCount)
        return {{.HideMoveGhosts = true}, NoMaterialMessage};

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
    doc.ListEventsEnabled = true;
    return {{.HideMoveGhosts = true,
             .UndoCounter = true,
             .ResetDrag = true,
             .Views = ViewsRedraw::Zoom,
             .Start3D = n == 1,
             .Rebuild3D = true,
             .Render3D = true,
             .List = PieceListChange::AppendLast,
             .ListBeforeViews = true},
            {}};
}

Refresh ApplyMaterialChoice(Document& doc, int materialIndex) {
    if (doc.PieceCount == 0) return {};
    for (int n = 1; n <= doc.PieceCount; ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Selected) piece.MaterialIndex = materialIndex;
    }
    doc.ListEventsEnabled = true;
    Refresh r = RedrawAll();
    r.List = PieceListChange::Rebuild;
    r.ListBeforeViews = true;
    return r;
}

Refresh SyncCurrentMaterial(Document& doc, int materialIndex) {
    if (doc.PieceCount == 0) return {};
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(doc.CurrentPiece)];
    if (piece.MaterialIndex == materialIndex) return {};
    piece.MaterialIndex = materialIndex;
    doc.ListEventsEnabled = true;
    Refresh r = RedrawAll();
    r.List = PieceListChange::RewriteCurrentLine;
    r.ListBeforeViews = true;
    return r;
}

Refresh ApplyLengthText(Document& doc, const QString& text) {
    PushUndoSnapshot(doc);
    const double length = LeadingNumber(QStringLiteral("0") + text);
    for (int n = 1; n <= doc.PieceCount; ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Selected) piece.Length = length;
    }
    return LengthChanged();
}

SteppedLength StepLength(Document& doc, const QString& text, double step) {
    const double shown = LeadingNumber(text) + step;
    PushUndoSnapshot(doc);
    for (int n = 1; n <= doc.PieceCount; ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (piece.Selected && piece.Length + step > 0) piece.Length += step;
    }
    return {shown < 0 ? QStringLiteral("0") : PlainNumber(shown), LengthChanged()};
}

Refresh RotatePiece(Document& doc) {
    Refresh r = RedrawAll();
    r.HideMoveGhosts = r.UndoCounter = r.ResetDrag = true;
    PushUndoSnapshot(doc);
    doc.ListEventsEnabled = true;
    if (doc.PieceCount == 0) return r;
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(doc.CurrentPiece)];
    const int o = piece.Orientation;
    piece.Orientation = o >= 1 && o < OrientationCount ? o + 1 : 1;
    return r;
}

Refresh StepBackOneStep(Document& doc) {
    if (!StepBack(doc)) return {.HideMoveGhosts = true};
    Refresh r = LengthChanged();
    r.HideMoveGhosts = r.ResetDrag = r.Restart3D = true;
    return r;
}

Refresh StepForwardOneStep(Document& doc) {
    if (!StepForward(doc)) return {.HideMoveGhosts = true, .UndoCounter = true};
    Refresh r = LengthChanged();
    r.HideMoveGhosts = r.ResetDrag = r.Restart3D = true;
    return r;
}

std::optional<double> StockLengthExceeded(const Document& doc) {
    const int c = doc.CurrentPiece;
    if (c < 1 || c > PiecesInTable(doc)) return std::nullopt;
    const WoodPiece& piece = doc.Pieces[static_cast<size_t>(c)];
    const double stock = MaterialOf(doc, piece).MaxLength;
    if (stock <= 0 || !(piece.Length > stock)) return std::nullopt;
    return stock;
}

QString LongerThanStockMessage(double stockLength) {
    return QStringLiteral("定尺 %1mm より長い木材です。材料取りでは定尺超過になります。")
        .arg(PlainNumber(stockLength));
}

Refresh StartUndoHistory(Document& doc) {
    ForgetStepsForward(doc);
    doc.UndoDepth = 0;
    PushUndoSnapshot(doc);
    return {.UndoCounter = true};
}

}  // namespace kizamo
