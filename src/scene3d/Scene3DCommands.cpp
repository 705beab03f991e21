// The 3D panel's controls as functions over the scene.
#include "scene3d/Scene3DCommands.h"

#include <algorithm>
#include <cmath>

#include "model/Prompter.h"
#include "model/Rounding.h"
#include "scene3d/OverlapCheck.h"

namespace kizamo {

namespace {

void SetModelRotation(Scene3DContext& ctx, TurnButton button) {
    if (ctx.doc.PieceCount <= 0) return;
    const RmVector axis = TurnAxis(button);
    ctx.state.ModelFrame.SetRotation(axis.x, axis.y, axis.z, ButtonTurnStep);
}

}  // namespace

RmVector TurnAxis(TurnButton button) {
    switch (button) {
        case TurnButton::Left:
            return {0, 1, 0};
        case TurnButton::Right:
            return {0, -1, 0};
        case TurnButton::Up:
            return {1, 0, 0};
        case TurnButton::Down:
            return {-1, 0, 0};
    }
    return {};
}

void PressTurnButton(Scene3DContext& ctx, TurnButton button) {
    SetModelRotation(ctx, button);
    if (button != TurnButton::Right) ctx.engine.Tick(1.0);
    ctx.state.TurnTimerOn = true;
}

void ReleaseTurnButton(Scene3DContext& ctx) {
    ctx.state.TurnTimerOn = ctx.state.AutoTurn;
}

void ClickTurnButton(Scene3DContext& ctx, TurnButton button) {
    SetModelRotation(ctx, button);
}

void TurnTimerTick(Scene3DContext& ctx) {
    ctx.engine.Tick(1.0);
}

void SetAutoTurn(Scene3DContext& ctx, bool on) {
    ctx.state.AutoTurn = on;
    ctx.state.TurnTimerOn = on;
}

void PressIn3DView(Scene3DContext& ctx, double x, double y) {
    ctx.state.PressX = ctx.state.LastX = RoundHalfEven(x);
    ctx.state.PressY = ctx.state.LastY = RoundHalfEven(y);
}

void DragTurn(Scene3DContext& ctx, double x, double y) {
    Scene3DState& s = ctx.state;
    if (x == 0) x = 1;
    // Dragging right turns the near side right, dragging down turns it down. A move without
    // displacement gives a zero axis, which turns nothing.
    const float ax = float((s.LastY - y) / 10), ay = float((s.LastX - x) / 10);
    s.ModelFrame.SetRotation(ax, ay, 0, DragTurnStep);
    ctx.engine.Tick(1.0);
    s.LastX = RoundHalfEven(x);
    s.LastY = RoundHalfEven(y);
}

void DragDisplace(Scene3DContext& ctx, double x) {
    WoodPiece* current = PieceAt(ctx.doc, ctx.doc.CurrentPiece);
    if (!current) return;
    const double kept = current->PosX;
    current->PosX = kept + (x - ctx.state.PressX);
    RebuildAndDraw(ctx);
    current->PosX = kept;
}

void ResetTurning(Scene3DContext& ctx) {
    Reset3DView(ctx);
    Draw(ctx);
    RebuildScene(ctx, ctx.doc.PieceCount);
}

void SetWireframe(Scene3DContext& ctx, bool on) {
    ctx.state.Wireframe = on;
    if (!ctx.engine.Initialized()) return;
    ctx.engine.SetQuality(on ? QualityUnlitWireframe : QualityLitSolid);
    Draw(ctx);
}

void SetTransparent(Scene3DContext& ctx, bool on) {
    ctx.state.Transparent = on;
    ctx.state.Transparency = on ? TransparentAlpha : 1.0;
    RebuildAndDraw(ctx);
}

void SetFocusPoint(Scene3DContext& ctx, bool on) {
    ctx.state.FocusPoint = on;
    Reset3DView(ctx);
}

void SetSize3d(Scene3DContext& ctx, int value) {
    ctx.state.Size3d = std::clamp(value, Size3dMinimum, Size3dMaximum);
    RebuildAndDraw(ctx);
}

bool SetColourCoded(Scene3DContext& ctx, bool on,
                    const std::function<bool(Document&)>& numberParts) {
    ctx.state.ColourCoded = on;
    if (!on) {
        RebuildAndDraw(ctx);
        return false;
    }
    if (!numberParts || !numberParts(ctx.doc)) return false;
    ShowPartColours(ctx);
    return true;
}

void RunOverlapCheckCommand(Scene3DContext& ctx) {
    if (CheckOverlaps(ctx.doc) != 0) {
        ctx.prompter.message(
            QStringLiteral("重複した木材はが見つかりました。重複木材は網目で表示されます。"));
        RebuildAndDraw(ctx);
    } else {
        ctx.prompter.message(QStringLiteral("重複した木材は見つかりませんでした。"));
    }
}

void Resize3DView(Scene3DContext& ctx, int width, int height) {
    ctx.state.Window = {std::max(0, width), std::max(0, height)};
    if (ctx.engine.Resize(ctx.state.Window)) Draw(ctx);
}

}  // namespace kizamo
