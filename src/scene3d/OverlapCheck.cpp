// Every ordered pair of pieces is compared, at most 300 × 299 pairs.
#include "scene3d/OverlapCheck.h"

namespace kizamo {

int CheckOverlaps(Document& doc) {
    const int count = PiecesInTable(doc);
    for (int i = 1; i <= count; ++i) doc.Pieces[i].OverlapMark = NotOverlapping;
    int result = NotOverlapping;
    for (int i = 1; i <= count; ++i) {
        WoodPiece& a = doc.Pieces[i];
        for (int j = 1; j <= count; ++j) {
            if (j == i) continue;
            const WoodPiece& b = doc.Pieces[j];
            if (a.PosX == b.PosX && a.PosY == b.PosY && a.PosZ == b.PosZ &&
                a.Orientation == b.Orientation) {
                a.OverlapMark = result = SamePlaceAsAnother;
            }
            // A piece of length 0 is told as such even when it also has a twin.
            if (a.Length == 0) a.OverlapMark = result = ZeroLength;
        }
    }
    return result;
}

}  // namespace kizamo
