// Undo snapshots of the piece table: one taken before every change, restored one step at a time.
#pragma once

#include "model/Document.h"

namespace kizamo {

// Stores the piece table as the newest snapshot unless the current piece still equals its copy
// in the newest snapshot. Keeps at most MaxUndoLevels snapshots, dropping the oldest.
void PushUndoSnapshot(Document& doc);

// Restores the newest snapshot (pieces, PieceCount, CurrentPiece) and drops it from UndoDepth;
// false when no snapshot was stored, and nothing changed then.
bool StepBack(Document& doc);

}  // namespace kizamo
