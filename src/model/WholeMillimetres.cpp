// Rounding the pieces' positions and lengths down to whole millimetres.
#include "model/WholeMillimetres.h"

#include <cmath>

namespace kizamo {

void RoundPiecesToWholeMillimetres(Document& doc) {
    for (int i = 1; i <= PiecesInTable(doc); ++i)
        RoundToWholeMillimetres(doc.Pieces[static_cast<size_t>(i)]);
}

void RoundToWholeMillimetres(WoodPiece& p) {
    if (p.Removed) p.Visible = false;
    p.PosX = std::floor(p.PosX);
    p.PosY = std::floor(p.PosY);
    p.PosZ = std::floor(p.PosZ);
    p.Length = std::floor(p.Length);
    if (p.Length < 0) p.Length = 0;
}

}  // namespace kizamo
