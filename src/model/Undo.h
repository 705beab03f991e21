// Undo snapshots of the piece table: one taken before every change, restored one step at a time.
#pragma once

#include "model/Document.h"

namespace kizamo {

// Stores the piece table as the newest snapshot unless the current piece still equals its copy
// in the newest snapshot. Keeps at most MaxUndoLevels snapshots, dropping the oldest.
void PushUndoSnapshot(Document& doc);

// What a step back did, so the views can add or remove the images of the slots that
// appeared or went away (slots newPieceCount+1..oldPieceCount or oldPieceCount+1..newPieceCount).
struct StepBackResult {
    bool stepped = false;  // false when no snapshot was stored; nothing changed then
    int oldPieceCount = 0;
    int newPieceCount = 0;
    explicit operator bool() const { return stepped; }
};

// Restores the newest snapshot (pieces, PieceCount, CurrentPiece) and drops it from UndoDepth.
StepBackResult StepBack(Document& doc);

}  // namespace kizamo
