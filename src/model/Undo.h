// Undo snapshots of the piece table: one taken before every change, restored one step at a time.
#pragma once

#include "model/Document.h"

namespace kizamo {

// Stores the piece table as the newest snapshot unless the current piece still equals its copy
// in the newest snapshot. Keeps at most MaxUndoLevels snapshots, dropping the oldest. A snapshot
// stored ends what could be stepped forward again.
void PushUndoSnapshot(Document& doc);

// Restores the newest snapshot (pieces, PieceCount, CurrentPiece) and drops it from UndoDepth,
// keeping the table it replaced for StepForward; false when no snapshot was stored, and nothing
// changed then.
bool StepBack(Document& doc);

// Brings back the table the last StepBack replaced, and the snapshot it restored counts again.
// Only while the pieces are still as that step back left them (in the whole millimetres the
// views round them to; the selection aside): a change without a snapshot in between, such as a
// move by the arrow keys or a material choice, ends the steps forward. False when there is
// nothing to step forward to, and nothing changed then.
bool StepForward(Document& doc);

// How many steps StepForward can still take.
int StepsForward(const Document& doc);

// Nothing can be stepped forward any more (a drawing started or loaded, a material removed).
void ForgetStepsForward(Document& doc);

}  // namespace kizamo
