// Box sizes and corner cut-backs of one piece, derived afresh on every call.
#include "model/PieceExtents.h"

#include <algorithm>

namespace kizamo {
namespace {

// Which corner cut-back each element of a view's cut array takes. The corners 1-4 of a member
// lie on one wide face and 5-8 on the other; the views and the 3D body agree on where they are.
using CutOrder = std::array<int, 9>;
// A view that faces the member's wide face: element k is corner k.
constexpr CutOrder kNatural = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// A view that faces the member's narrow face: the top view of orientations 4 and 5, the front
// view of orientation 3.
constexpr CutOrder kCrossed = {0, 5, 1, 4, 8, 6, 2, 3, 7};
// The front view of a member lying flat (orientation 1): its upper face holds corners 1-4, as
// the top view and the 3D body have them; the front view's first outline is the face towards
// the viewer (corners 2, 3, 6, 7), its second the back (1, 4, 5, 8).
constexpr CutOrder kFrontOfFlat = {0, 2, 6, 7, 3, 1, 5, 8, 4};

void copyCuts(const WoodPiece& piece, const CutOrder& order, std::array<double, 9>& cuts) {
    for (int k = 1; k <= 8; ++k) cuts[k] = piece.CornerCut[order[k]];
}

// The sizes and cut arrays of `piece` in `orientation`, its length taken as `length`.
void FillExtents(const Document& doc, const WoodPiece& piece, double length, int orientation,
                 PieceExtents& extents) {
    for (auto* cuts : {&extents.CutZ, &extents.CutY, &extents.CutXTop, &extents.CutXFront})
        for (int k = 1; k <= 8; ++k) (*cuts)[k] = 0;

    const ZairyoRecord& material = MaterialOf(doc, piece);
    const double L = length, W = material.Width, T = material.Thickness;

    auto setSizes = [&](double alongX, double alongY, double alongZ) {
        extents.TopWidth = extents.FrontWidth = alongX;
        extents.FrontHeight = extents.SideHeight = alongY;
        extents.TopHeight = extents.SideWidth = alongZ;
    };

    switch (orientation) {
        case 1:
            setSizes(L, T, W);
            copyCuts(piece, kNatural, extents.CutXTop);
            copyCuts(piece, kFrontOfFlat, extents.CutXFront);
            break;
        case 2:
            setSizes(W, T, L);
            copyCuts(piece, kNatural, extents.CutZ);
            break;
        case 3:
            setSizes(T, L, W);
            copyCuts(piece, kCrossed, extents.CutY);
            break;
        case 4:
            setSizes(L, W, T);
            copyCuts(piece, kCrossed, extents.CutXTop);
            copyCuts(piece, kNatural, extents.CutXFront);
            break;
        case 5:
            setSizes(T, W, L);
            copyCuts(piece, kCrossed, extents.CutZ);
            break;
        case 6:
            setSizes(W, L, T);
            copyCuts(piece, kNatural, extents.CutY);
            break;
        default:
            break;
    }
}

}  // namespace

void ComputePieceExtents(Document& doc, int pieceNumber, int orientation, PieceExtents& extents) {
    WoodPiece& piece = doc.Pieces.at(static_cast<size_t>(pieceNumber));
    if (piece.Length < 0) piece.Length = 0;
    FillExtents(doc, piece, piece.Length, orientation, extents);
}

std::array<double, 8> UprightEndCuts(const PieceExtents& e, int orientation) {
    const auto& y = e.CutY;
    if (orientation == 3) return {y[7], y[4], y[3], y[8], y[5], y[2], y[1], y[6]};
    if (orientation == 6) return {y[3], y[7], y[4], y[8], y[1], y[5], y[2], y[6]};
    return {};
}

PieceExtents ExtentsOf(Document& doc, int pieceNumber) {
    PieceExtents extents;
    ComputePieceExtents(doc, pieceNumber,
                        doc.Pieces.at(static_cast<size_t>(pieceNumber)).Orientation, extents);
    return extents;
}

PieceExtents ExtentsOfUnchanged(const Document& doc, int pieceNumber) {
    PieceExtents extents;
    const WoodPiece& piece = doc.Pieces.at(static_cast<size_t>(pieceNumber));
    FillExtents(doc, piece, piece.Length < 0 ? 0 : piece.Length, piece.Orientation, extents);
    return extents;
}

PieceBounds BoundsOfPieces(const Document& doc) {
    PieceBounds b;
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        const PieceExtents e = ExtentsOfUnchanged(doc, i);
        const WoodPiece& p = doc.Pieces[static_cast<size_t>(i)];
        b.MinX = std::min(b.MinX, p.PosX);
        b.MinY = std::min(b.MinY, p.PosY);
        b.MinZ = std::min(b.MinZ, p.PosZ);
        b.MaxX = std::max(b.MaxX, p.PosX + e.TopWidth);
        b.MaxY = std::max(b.MaxY, p.PosY + e.FrontHeight);
        b.MaxZ = std::max(b.MaxZ, p.PosZ + e.TopHeight);
    }
    return b;
}

}  // namespace kizamo
