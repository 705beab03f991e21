// What the 3D panel's controls do: the four turn buttons and the turning timer, automatic turning,
// turning and displacing by dragging in the 3D area, the turn reset, the display options, the size
// bar and the overlap check button. The windows call these and show the result; the timer's
// running state is Scene3DState::TurnTimerOn.
#pragma once

#include <functional>

#include "scene3d/Scene3D.h"

namespace kizamo {

// Command5 "左回転", Command6 "右回転", Command33 "上回転", Command34 "下回転".
enum class TurnButton { Left, Right, Up, Down };

// The axis a turn button turns the model about.
RmVector TurnAxis(TurnButton button);

// Sets the button's rotation (unless there are no pieces), turns one tick at once (except for
// "右回転", which first turns on the timer's tick) and starts the timer.
void PressTurnButton(Scene3DContext& ctx, TurnButton button);
// The timer keeps running only while "自動回転" is on.
void ReleaseTurnButton(Scene3DContext& ctx);
// A click sets the button's rotation again.
void ClickTurnButton(Scene3DContext& ctx, TurnButton button);
// Timer1: one tick, the model turns by its rotation and is drawn. Nothing without a device.
void TurnTimerTick(Scene3DContext& ctx);
// "自動回転": the timer runs while it is on.
void SetAutoTurn(Scene3DContext& ctx, bool on);

// A mouse button went down in the 3D area at (x, y) pixels: the start of a drag.
void PressIn3DView(Scene3DContext& ctx, double x, double y);
// A move with the left button held: the model turns about the axis across the move, one tick.
void DragTurn(Scene3DContext& ctx, double x, double y);
// A move with the right button held (no Shift): the current piece is shown moved along X by as
// many millimetres as the pointer moved pixels from the press; the design is not changed.
void DragDisplace(Scene3DContext& ctx, double x);

// "回転ﾘｾｯﾄ" (Command7): the model returns to its start orientation.
void ResetTurning(Scene3DContext& ctx);
// "ﾜｲﾔｰﾌﾚｰﾑ": outlines when on, solid faces when off.
void SetWireframe(Scene3DContext& ctx, bool on);
// "透過": every piece at alpha 0.6 when on.
void SetTransparent(Scene3DContext& ctx, bool on);
// "注視点": the view centres on the current piece when on.
void SetFocusPoint(Scene3DContext& ctx, bool on);
// The size bar size3d.
void SetSize3d(Scene3DContext& ctx, int value);
// "色分表示". On: `numberParts` numbers the parts (re-sorting the pieces), and when it did, the
// scene shows the part colours. Off: the usual colours come back. Returns whether the parts were
// numbered, for the windows to refresh the piece list.
bool SetColourCoded(Scene3DContext& ctx, bool on,
                    const std::function<bool(Document&)>& numberParts);

// The overlap check button Command13: checks, tells the result, and shows marked pieces with the
// net texture.
void RunOverlapCheckCommand(Scene3DContext& ctx);

// The 3D area got a new size: the device follows and draws.
void Resize3DView(Scene3DContext& ctx, int width, int height);

}  // namespace kizamo
