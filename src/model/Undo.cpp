// Taking and restoring undo snapshots of the piece table.
#include "model/Undo.h"

#include <algorithm>

#include "model/DesignShift.h"
#include "model/WholeMillimetres.h"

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

// The piece as the views show it, whether or not it was drawn since it was restored; what the
// selection and the checks write into it does not count.
bool SameDesign(WoodPiece a, WoodPiece b) {
    RoundToWholeMillimetres(a);
    RoundToWholeMillimetres(b);
    return a.PosX == b.PosX && a.PosY == b.PosY && a.PosZ == b.PosZ && a.Length == b.Length &&
           a.Orientation == b.Orientation && a.MaterialIndex == b.MaterialIndex &&
           a.Removed == b.Removed && a.Visible == b.Visible && a.TurnAngle == b.TurnAngle &&
           a.CornerCut == b.CornerCut;
}

// True while the pieces are still what the last step back restored: the snapshot above UndoDepth.
bool AsLastStepBackLeft(const Document& doc) {
    const int restored = doc.UndoDepth + 1;
    if (doc.Redo.empty() || doc.UndoDepth < 0 || restored > MaxUndoLevels) return false;
    const int count = doc.Undo.UndoPieceCount[restored];
    if (count != doc.PieceCount) return false;
    const auto& level = doc.Undo.UndoLevels[restored];
    return std::equal(level.begin() + 1, level.begin() + 1 + count, doc.Pieces.begin() + 1,
                      SameDesign);
}

// Moves the dimension lines as far as the whole design moved between now and the time whose
// shift is (x, z), and makes that the document's shift.
void MoveDimensionLinesTo(Document& doc, double x, double z) {
    ShiftDimensionLines(doc, x - doc.DesignShiftX, z - doc.DesignShiftZ);
    doc.DesignShiftX = x;
    doc.DesignShiftZ = z;
}

}  // namespace

void PushUndoSnapshot(Document& doc) {
    UndoStore& store = doc.Undo;
    doc.UndoDepth = std::clamp(doc.UndoDepth, 0, MaxUndoLevels);
    const int current = doc.CurrentPiece;
    if (current >= 0 && current <= MaxPieces &&
        SameForUndo(doc.Pieces[current], store.UndoLevels[doc.UndoDepth][current]))
        return;

    doc.Redo.clear();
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

    // The steps forward go on only from the table the last step back left.
    if (!AsLastStepBackLeft(doc)) doc.Redo.clear();
    const int now = ClampedPieceCount(doc.PieceCount);
    doc.Redo.push_back({{doc.Pieces.begin() + 1, doc.Pieces.begin() + 1 + now},
                        doc.CurrentPiece,
                        doc.DesignShiftX,
                        doc.DesignShiftZ});

    const UndoStore& store = doc.Undo;
    const int count = store.UndoPieceCount[doc.UndoDepth];
    const auto& level = store.UndoLevels[doc.UndoDepth];
    std::copy(level.begin() + 1, level.begin() + 1 + count, doc.Pieces.begin() + 1);
    doc.PieceCount = count;
    doc.CurrentPiece = store.UndoCurrentPiece[doc.UndoDepth];
    // The dimension lines go back with the pieces when the step undone moved the whole design.
    MoveDimensionLinesTo(doc, store.UndoShiftX[doc.UndoDepth], store.UndoShiftZ[doc.UndoDepth]);
    doc.ListEventsEnabled = true;
    doc.UndoDepth -= 1;
    return true;
}

bool StepForward(Document& doc) {
    if (!AsLastStepBackLeft(doc)) {
        doc.Redo.clear();
        return false;
    }
    RedoStep step = std::move(doc.Redo.back());
    doc.Redo.pop_back();
    std::copy(step.Pieces.begin(), step.Pieces.end(), doc.Pieces.begin() + 1);
    doc.PieceCount = static_cast<int>(step.Pieces.size());
    doc.CurrentPiece = step.CurrentPiece;
    MoveDimensionLinesTo(doc, step.ShiftX, step.ShiftZ);
    doc.ListEventsEnabled = true;
    doc.UndoDepth += 1;
    return true;
}

int StepsForward(const Document& doc) {
    return AsLastStepBackLeft(doc) ? static_cast<int>(doc.Redo.size()) : 0;
}

void ForgetStepsForward(Document& doc) {
    doc.Redo.clear();
}

}  // namespace kizamo
