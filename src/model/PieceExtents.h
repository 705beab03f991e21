// Turns a piece into the sizes of its box in each view and the corner cut-backs each view draws.
#pragma once

#include <array>

#include "model/Document.h"

namespace kizamo {

struct PieceExtents {
    double TopHeight = 0;               // along Z
    double SideHeight = 0;              // along Y (same as FrontHeight)
    double FrontHeight = 0;             // along Y
    double TopWidth = 0;                // along X
    double SideWidth = 0;               // along Z (same as TopHeight)
    double FrontWidth = 0;              // along X (same as TopWidth)
    std::array<double, 9> CutZ{};       // top view
    std::array<double, 9> CutY{};       // 3D body
    std::array<double, 9> CutXTop{};    // top view
    std::array<double, 9> CutXFront{};  // front view
};

// Fills `extents` for piece `pieceNumber` lying in `orientation`. A negative Length is clamped to 0
// in the piece itself. For an orientation outside 1..6 only the cut arrays are cleared and the
// sizes stay as the caller had them.
void ComputePieceExtents(Document& doc, int pieceNumber, int orientation, PieceExtents& extents);

// The cut-backs of the ends of an upright piece (orientation 3 or 6) at the corners of its
// footprint, taken from CutY: [0..3] shorten its lower end, [4..7] its upper end, each at the
// footprint's corners left-back, left-front, right-front, right-back. All 0 for the other
// orientations, whose ends are cut along X or Z instead. The 3D body cuts upright ends with these;
// the front view keeps an upright piece a rectangle.
std::array<double, 8> UprightEndCuts(const PieceExtents& extents, int orientation);

// The extents of a piece in its own orientation.
PieceExtents ExtentsOf(Document& doc, int pieceNumber);
// The same extents for a drawing that must not change: a negative Length counts as 0 but stays
// in the record.
PieceExtents ExtentsOfUnchanged(const Document& doc, int pieceNumber);

// The box around pieces 1..PieceCount: the smallest corner coordinates (starting from 9999999)
// and the largest far sides (starting from 0), each piece in its own orientation.
struct PieceBounds {
    double MinX = 9999999, MinY = 9999999, MinZ = 9999999;
    double MaxX = 0, MaxY = 0, MaxZ = 0;
    double W() const { return MaxX - MinX; }
    double H() const { return MaxY - MinY; }
    double D() const { return MaxZ - MinZ; }
};
// A negative Length counts as 0 and stays in the record.
PieceBounds BoundsOfPieces(const Document& doc);

}  // namespace kizamo
