// Repeat copy and bulk move over the piece table.
#include "editing/CopyMoveCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editing/PieceCommands.h"
#include "model/NumberFormat.h"
#include "model/PieceExtents.h"
#include "model/Undo.h"

namespace kizamo {
namespace {

double boxValue(const DistanceTexts& texts, DistanceBox box) {
    return LeadingNumber(texts[static_cast<size_t>(box)]);
}

// The box around the selected pieces: nearest corners and farthest sides on each axis.
struct SelectionBox {
    std::array<double, 3> min{};
    std::array<double, 3> max{};
};

SelectionBox boxOfSelection(Document& doc) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    SelectionBox box{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (int n = 1; n <= PiecesInTable(doc); ++n) {
        const WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (!piece.Selected) continue;
        const PieceExtents e = ExtentsOf(doc, n);
        const std::array<double, 3> pos{piece.PosX, piece.PosY, piece.PosZ};
        const std::array<double, 3> size{e.TopWidth, e.FrontHeight, e.TopHeight};
        for (size_t axis = 0; axis < 3; ++axis) {
            box.min[axis] = std::min(box.min[axis], pos[axis]);
            box.max[axis] = std::max(box.max[axis], pos[axis] + size[axis]);
        }
    }
    return box;
}

// Mirrors one coordinate of a piece of extent `extent` for a facing copy.
double facingCoordinate(double coordinate, double extent, double offset, double min, double max) {
    if (offset > 0) return 2 * min + offset - coordinate - extent;
    if (offset < 0) return 2 * max + offset - coordinate - extent;
    return coordinate;
}

int selectedCount(const Document& doc) {
    int count = 0;
    for (int n = 1; n <= PiecesInTable(doc); ++n)
        if (doc.Pieces[static_cast<size_t>(n)].Selected) ++count;
    return count;
}

}  // namespace

ShiftOffsets OffsetsFromBoxes(const DistanceTexts& texts) {
    return {boxValue(texts, DistanceBox::Right) - boxValue(texts, DistanceBox::Left),
            boxValue(texts, DistanceBox::Down) - boxValue(texts, DistanceBox::Up),
            boxValue(texts, DistanceBox::Front) - boxValue(texts, DistanceBox::Back)};
}

RepeatCopyResult RepeatCopy(Document& doc, const ShiftOffsets& offsets, double repeatCount,
                            bool facing) {
    // Facing copies would all land on the same place, so the mirror is made once.
    const double repetitions = !(repeatCount >= 1) ? 0
                               : facing            ? 1
                                                   : std::floor(std::min(repeatCount, 1e9));
    const int sources = selectedCount(doc);
    const int before = PiecesInTable(doc);
    if (sources == 0 || repetitions == 0) return {};
    if (sources * repetitions > MaxPieces - before) return {TooManyPiecesMessage, 0, 0};

    PushUndoSnapshot(doc);
    const SelectionBox box = boxOfSelection(doc);
    const std::array<double, 3> shift{offsets.DX, offsets.DY, offsets.DZ};
    int n = before;
    for (int k = 1; k <= static_cast<int>(repetitions); ++k) {
        for (int j = 1; j <= before; ++j) {
            const WoodPiece& source = doc.Pieces[static_cast<size_t>(j)];
            if (!source.Selected) continue;
            const PieceExtents e = ExtentsOf(doc, j);
            const std::array<double, 3> pos{source.PosX, source.PosY, source.PosZ};
            const std::array<double, 3> size{e.TopWidth, e.FrontHeight, e.TopHeight};
            std::array<double, 3> placed{};
            for (size_t axis = 0; axis < 3; ++axis) {
                placed[axis] = facing ? facingCoordinate(pos[axis], size[axis], shift[axis],
                                                         box.min[axis], box.max[axis])
                                      : pos[axis] + k * shift[axis];
            }
            // A fresh record: no corner cut-backs, no turn, no part number.
            WoodPiece copy;
            copy.PosX = placed[0];
            copy.PosY = placed[1];
            copy.PosZ = placed[2];
            copy.Orientation = source.Orientation;
            copy.Length = source.Length;
            copy.MaterialIndex = source.MaterialIndex;
            copy.Visible = true;
            doc.Pieces[static_cast<size_t>(++n)] = copy;
        }
    }
    doc.PieceCount = n;
    return {QString(), n > before ? before + 1 : 0, n - before};
}

int MoveSelection(Document& doc, const ShiftOffsets& offsets) {
    PushUndoSnapshot(doc);
    int moved = 0;
    for (int n = 1; n <= PiecesInTable(doc); ++n) {
        WoodPiece& piece = doc.Pieces[static_cast<size_t>(n)];
        if (!piece.Selected) continue;
        piece.PosX += offsets.DX;
        piece.PosY += offsets.DY;
        piece.PosZ += offsets.DZ;
        ++moved;
    }
    return moved;
}

Refresh AfterShiftDialog(bool copy) {
    Refresh r = RedrawAll();
    r.UndoCounter = true;
    r.ResetDrag = copy;
    r.Restart3D = true;
    r.List = PieceListChange::Rebuild;
    return r;
}

}  // namespace kizamo
