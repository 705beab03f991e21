// Taking and restoring undo snapshots of the piece table.
#include "model/Undo.h"

#include <algorithm>

#include "model/DesignShift.h"

namespace kizamo {

namespace {

// CornerCut and CurrentMark are left out: no command changes the first, and the parts numbering
// sets the second as scratch.
bool SameForUndo(const WoodPiece& a, const WoodPiece& b) {
    return a.PosX == b.PosX && a.PosY == b.PosY && a.PosZ == b.PosZ && a.Length == b.Length &&
           a.Orientation == b.Orientation && a.MaterialIndex == b.MaterialIndex &&
           a.PartNumber == b.PartNumber && a.Removed == b.Removed && a.Selected == b.Selected &&
           a.OverlapMark == b.OverlapMark && a.TurnAngle == b.TurnAngle &&
           a.SpareFlag == b.SpareFlag && a.SpareValue == b.SpareValue && a.Visible == b.Visible;
}

int ClampedPieceCount(int n) {
    return std::clamp(n, 0, MaxPieces);
}

}  // namespace

void PushUndoSnapshot(Document& doc) {
    UndoStore& store = doc.Undo;
    doc.UndoDepth = std::clamp(doc.UndoDepth, 0, MaxUndoLevels);
    const int current = doc.CurrentPiece;
    if (current >= 0 && current <= MaxPieces &&
        SameForUndo(doc.Pieces[current], store.UndoLevels[doc.UndoDepth][current]))
        return;

    if (++doc.UndoDepth > MaxUndoLevels) {
        std::move(store.UndoLevels.begin() + 2, store.UndoLevels.end(),
                  store.UndoLevels.begin() + 1);
        std::move(store.UndoPieceCount.begin() + 2, store.UndoPieceCount.end(),
                  store.UndoPieceCount.begin() + 1);
        std::move(store.UndoCurrentPiece.begin() + 2, store.UndoCurrentPiece.end(),
                  store.UndoCurrentPiece.begin() + 1);
        std::move(store.UndoShiftX.begin() + 2, store.UndoShiftX.end(),
                  store.UndoShiftX.begin() + 1);
        std::move(store.UndoShiftZ.begin() + 2, store.UndoShiftZ.end(),
                  store.UndoShiftZ.begin() + 1);
        doc.UndoDepth = MaxUndoLevels;
    }

    const int count = ClampedPieceCount(doc.PieceCount);
    auto& level = store.UndoLevels[doc.UndoDepth];
    std::copy(doc.Pieces.begin() + 1, doc.Pieces.begin() + 1 + count, level.begin() + 1);
    store.UndoPieceCount[doc.UndoDepth] = count;
    store.UndoCurrentPiece[doc.UndoDepth] = doc.CurrentPiece;
    store.UndoShiftX[doc.UndoDepth] = doc.DesignShiftX;
    store.UndoShiftZ[doc.UndoDepth] = doc.DesignShiftZ;
}

bool StepBack(Document& doc) {
    doc.UndoDepth = std::clamp(doc.UndoDepth, 0, MaxUndoLevels);
    if (doc.UndoDepth < 1) return false;

    const UndoStore& store = doc.Undo;
    const int count = store.UndoPieceCount[doc.UndoDepth];
    const auto& level = store.UndoLevels[doc.UndoDepth];
    std::copy(level.begin() + 1, level.begin() + 1 + count, doc.Pieces.begin() + 1);
    doc.PieceCount = count;
    doc.CurrentPiece = store.UndoCurrentPiece[doc.UndoDepth];
    // The dimension lines go back with the pieces when the step undone moved the whole design.
    ShiftDimensionLines(doc, store.UndoShiftX[doc.UndoDepth] - doc.DesignShiftX,
                        store.UndoShiftZ[doc.UndoDepth] - doc.DesignShiftZ);
    doc.DesignShiftX = store.UndoShiftX[doc.UndoDepth];
    doc.DesignShiftZ = store.UndoShiftZ[doc.UndoDepth];
    doc.ListEventsEnabled = true;
    doc.UndoDepth -= 1;
    return true;
}

}  // namespace kizamo
