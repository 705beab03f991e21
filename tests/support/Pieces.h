// Pieces for test designs.
#pragma once

#include <cstddef>

#include "model/Document.h"

namespace kizamo::test {

// A visible board with its minimum corner at (x, y, z).
inline WoodPiece Board(double x, double y, double z, double length, int orientation = 1) {
    return WoodPiece{.PosX = x,
                     .PosY = y,
                     .PosZ = z,
                     .Length = length,
                     .Orientation = orientation,
                     .Visible = true};
}

// Appends `piece` to the design's list; returns its number.
inline int AppendPiece(Document& doc, const WoodPiece& piece) {
    const int n = ++doc.PieceCount;
    doc.Pieces[std::size_t(n)] = piece;
    return n;
}

}  // namespace kizamo::test
