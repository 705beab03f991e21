// Choosing pieces by clicking them in the 3D area. Each piece mesh carries a pick mark (its item
// data, 0 or 1) that a rebuild clears; the selection follows the marks.
#pragma once

#include "scene3d/Scene3D.h"

namespace kizamo {

// A left click without modifiers at (x, y) pixels. Nothing hit: nothing changes and the result
// is false. Else the clicked piece is marked red (or unmarked), every other piece but the current
// one unmarked, and SelectPickedPiece runs; the result is true and the caller re-centres the
// views on the current piece (which also rebuilds the scene).
bool PickClick(Scene3DContext& ctx, int x, int y);
// A left click with only Shift: the clicked piece is marked blue or unmarked, then the selection
// follows the marks. True when something was hit; the caller redraws the views.
bool ShiftPickClick(Scene3DContext& ctx, int x, int y);
// Selected = the piece's mesh is marked, for every piece with a mesh.
void SyncPickedSelection(Scene3DContext& ctx);
// The marked pieces become the selection and the last of them the current piece; returns the
// current piece afterwards.
int SelectPickedPiece(Scene3DContext& ctx);
// Select all: every mesh marked and blue, every piece selected; draws.
void MarkAllPicked(Scene3DContext& ctx);
// A check mark of the piece list changed: the current piece's mark flips and it turns red and
// selected, every other mesh unmarked and pale; draws. Nothing while the list is being rebuilt.
void RecolourSelection3D(Scene3DContext& ctx);

}  // namespace kizamo
