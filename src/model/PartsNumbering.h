// Parts numbering: the one output order of the pieces and the part numbers every sheet and the
// colour-coded displays use.
#pragma once

#include <QString>
#include <cstdint>

#include "model/Document.h"
#include "model/Settings.h"

namespace kizamo {

// Sorts the pieces in place, descending by material index and then by length, numbers the parts
// (pieces of the same material and exactly the same length share a number, counted from 1) into
// PartNumber and PartsTable, and keeps CurrentPiece on the same piece. With no pieces it changes
// nothing and answers false; the caller tells the user NothingToShowMessage. Rebuilding and
// recolouring the 3D scene afterwards is the caller's refresh.
bool SortAndNumberParts(Document& doc);
inline const QString NothingToShowMessage = QStringLiteral("表示するものがありません。");

// The colour-table row of a part: the part number itself up to 100, then rows 1, 2, ... again,
// so that no part of a large design is left without colour.
int PartColourRow(int partNumber);

// The colour a part's number and label are written in on its own background: the row's text
// colour, or black or white, whichever shows, when the row gives text and background the same
// colour (rows 22 to 100 are black on black, and the colour dialog allows it too).
uint32_t PartTextColour(const ColorRow& row);

}  // namespace kizamo
