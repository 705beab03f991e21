// Parts numbering: the one output order of the pieces and the part numbers every sheet and the
// colour-coded displays use.
#pragma once

#include "model/Document.h"

namespace kizamo {

// Sorts the pieces in place, descending by material index and then by length, numbers the parts
// (pieces of the same material and exactly the same length share a number, counted from 1) into
// PartNumber and PartsTable, and keeps CurrentPiece on the same piece. With no pieces it changes
// nothing and answers false; the caller tells the user "表示するものがありません。". Rebuilding
// and recolouring the 3D scene afterwards is the caller's refresh.
bool SortAndNumberParts(Document& doc);

// The colour-table row of a part: the part number itself up to 100, then rows 1, 2, ... again,
// so that no part of a large design is left without colour.
int PartColourRow(int partNumber);

}  // namespace kizamo
