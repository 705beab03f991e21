// The overlap check: pieces at the very same place and orientation as another, and pieces of
// length 0, which the views cannot tell apart, get a mark that the 3D view shows as a net.
#pragma once

#include "model/Document.h"

namespace kizamo {

enum OverlapMarkValue { NotOverlapping = 0, SamePlaceAsAnother = 1, ZeroLength = 2 };

// Marks every piece 1..PieceCount in its OverlapMark; returns 0 when none was marked, else the
// last mark written. Positions and orientations are compared exactly.
int CheckOverlaps(Document& doc);

}  // namespace kizamo
