// The whole millimetres the views keep the pieces in: the first drawing of a piece rounds every
// piece, and a drawing read without a window is rounded the same way, so that both show one plan.
#pragma once

#include "model/Document.h"

namespace kizamo {

// Rounds PosX, PosY, PosZ and Length of every piece down to whole millimetres in the records
// themselves (599.9 becomes 599), a length below zero becoming 0 as the extents function makes it
// once the piece is drawn; a removed piece is made invisible.
void RoundPiecesToWholeMillimetres(Document& doc);
// The same for one piece.
void RoundToWholeMillimetres(WoodPiece& piece);

}  // namespace kizamo
