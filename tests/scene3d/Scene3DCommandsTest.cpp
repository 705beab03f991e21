// The 3D panel's controls: the turn buttons with their immediate and timed turns and their
// directions, automatic turning, turning and displacing by dragging, the turn reset, the display
// options, the size bar, the colour-coded display and the overlap check button.
#include <gtest/gtest.h>

#include "scene3d/Scene3DCommands.h"
#include "scene3d/SceneFixture.h"

using namespace kizamo;
using namespace kizamo::test;

namespace {

// The side of the model facing the viewer, one unit in front of its middle.
constexpr RmVector NearSide{0, 0, -1};

struct Turning : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        addPanel(0, 0, 0);
        show();
    }
    // Where the near side has gone, relative to the model's middle.
    RmVector nearSide() const {
        const RmVector at = modelPoint(NearSide);
        return {at.x, at.y, at.z - ModelDistance};
    }
};

struct ButtonCase {
    TurnButton button;
    bool turnsAtOnce;
    RmVector nearSideGoes;  // the sign of the move of the near side
};

TEST_F(Turning, TurnButtonsTurnTheirWayAtOnceOrFromTheFirstTick) {
    const ButtonCase cases[] = {
        {TurnButton::Left, true, {-1, 0, 0}},
        {TurnButton::Right, false, {1, 0, 0}},
        {TurnButton::Up, true, {0, 1, 0}},
        {TurnButton::Down, true, {0, -1, 0}},
    };
    for (const ButtonCase& c : cases) {
        ResetTurning(ctx);
        const RgbaImage before = engine.Image();
        PressTurnButton(ctx, c.button);
        EXPECT_TRUE(state.TurnTimerOn);
        EXPECT_EQ(engine.picture().pixels != before.pixels, c.turnsAtOnce);
        if (!c.turnsAtOnce) TurnTimerTick(ctx);
        const RmVector moved = nearSide();
        EXPECT_NEAR(moved.x, 0.1 * c.nearSideGoes.x, 0.01);
        EXPECT_NEAR(moved.y, 0.1 * c.nearSideGoes.y, 0.01);
        ReleaseTurnButton(ctx);
        EXPECT_FALSE(state.TurnTimerOn);
        // The rotation stays: every further tick turns the same way.
        TurnTimerTick(ctx);
        EXPECT_NEAR(nearSide().x, std::sin(0.2) * c.nearSideGoes.x, 0.01);
        EXPECT_NEAR(nearSide().y, std::sin(0.2) * c.nearSideGoes.y, 0.01);
    }
}

TEST_F(Turning, AutomaticTurningKeepsTheTimerOnAfterARelease) {
    SetAutoTurn(ctx, true);
    EXPECT_TRUE(state.TurnTimerOn);
    PressTurnButton(ctx, TurnButton::Up);
    ReleaseTurnButton(ctx);
    EXPECT_TRUE(state.TurnTimerOn);
    SetAutoTurn(ctx, false);
    EXPECT_FALSE(state.TurnTimerOn);
}

TEST_F(Turning, WithoutPiecesAPressTicksAndStartsTheTimerButSetsNoTurn) {
    doc.PieceCount = 0;
    ASSERT_TRUE(Init3DView(ctx));
    int draws = 0;
    engine.setOnDrawn([&] { ++draws; });
    PressTurnButton(ctx, TurnButton::Left);
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(state.TurnTimerOn);
    TurnTimerTick(ctx);
    EXPECT_NEAR(nearSide().x, 0, 1e-6);
}

TEST_F(Turning, DraggingTurnsTheNearSideWithThePointer) {
    PressIn3DView(ctx, 100.4, 99.6);
    EXPECT_EQ(state.PressX, 100);
    EXPECT_EQ(state.PressY, 100);
    DragTurn(ctx, 120, 100);  // right
    EXPECT_GT(nearSide().x, 0.04);
    EXPECT_NEAR(nearSide().y, 0, 1e-4);
    ResetTurning(ctx);
    PressIn3DView(ctx, 100, 100);
    DragTurn(ctx, 100, 130);  // down
    EXPECT_LT(nearSide().y, -0.04);
    // The drag's rotation stays set, so the timer goes on turning that way.
    const float before = nearSide().y;
    TurnTimerTick(ctx);
    EXPECT_LT(nearSide().y, before - 0.04);
}

TEST_F(Turning, AStillDragTurnsNothingAndXZeroCountsAsOne) {
    PressIn3DView(ctx, 50, 50);
    const RgbaImage before = engine.Image();
    DragTurn(ctx, 50, 50);
    EXPECT_EQ(engine.picture().pixels, before.pixels);
    PressIn3DView(ctx, 1, 50);
    DragTurn(ctx, 0, 50);
    EXPECT_EQ(state.LastX, 1);
    EXPECT_EQ(engine.picture().pixels, before.pixels);
}

TEST_F(Turning, RightDragShowsTheCurrentPieceMovedWithoutMovingIt) {
    addPanel(0, 0, -500);  // behind the first one
    doc.CurrentPiece = 1;
    RebuildScene(ctx, doc.PieceCount);
    const RgbaImage before = engine.Image();
    auto apart = [&] {
        RmVector a, b;
        state.PieceMesh[1].GetVertex(0, a);
        state.PieceMesh[2].GetVertex(0, b);
        return (a.x - b.x) / SizeFactor(state.Size3d);
    };
    EXPECT_NEAR(apart(), 0, 1e-3);
    PressIn3DView(ctx, 100, 100);
    DragDisplace(ctx, 400);  // 300 pixels to the right: shown 300 mm to the right
    EXPECT_NEAR(apart(), 300, 1e-2);
    EXPECT_NE(engine.picture().pixels, before.pixels);
    EXPECT_EQ(doc.Pieces[1].PosX, 0);
}

TEST_F(Turning, ResetBringsBackTheStartAndASolidModel) {
    const RgbaImage start = engine.Image();
    PressTurnButton(ctx, TurnButton::Up);
    SetWireframe(ctx, true);
    ResetTurning(ctx);
    EXPECT_EQ(engine.picture().pixels, start.pixels);
    EXPECT_TRUE(state.Wireframe);
    EXPECT_EQ(engine.Quality(), QualityLitSolid);
    // After a reset the model turns left on ticks.
    TurnTimerTick(ctx);
    EXPECT_LT(nearSide().x, -0.05);
}

TEST_F(Turning, SizeBarScalesTheBoards) {
    SetSize3d(ctx, 60);
    RmVector corner;
    state.PieceMesh[1].GetVertex(6, corner);
    EXPECT_NEAR(corner.x, 150.0 / 8, 1e-3);
    SetSize3d(ctx, 1);
    state.PieceMesh[1].GetVertex(6, corner);
    EXPECT_NEAR(corner.x, 150.0 / 480, 1e-5);
}

TEST_F(Turning, ColourCodedDisplayNumbersThenColoursAtFullOpacity) {
    colours[1].ColorBack = 0x000000FF;
    colours[2].ColorBack = 0x0000FF00;
    addPanel(400, 0, 0);
    SetTransparent(ctx, true);
    EXPECT_EQ(faceColour(1), VBColorA(WoodColour, 0.6));

    // A numbering that refuses (no pieces, say) leaves the scene alone.
    EXPECT_FALSE(SetColourCoded(ctx, true, [](Document&) { return false; }));
    EXPECT_EQ(state.Transparency, 0.6);

    auto numberParts = [](Document& d) {
        for (int i = 1; i <= d.PieceCount; ++i) d.Pieces[i].PartNumber = i;
        return true;
    };
    EXPECT_TRUE(SetColourCoded(ctx, true, numberParts));
    EXPECT_EQ(state.Transparency, 1);
    EXPECT_TRUE(state.Transparent);
    EXPECT_EQ(faceColour(1), VBColorA(0x000000FF, 1));
    EXPECT_EQ(faceColour(2), VBColorA(0x0000FF00, 1));

    SetColourCoded(ctx, false, numberParts);
    EXPECT_EQ(faceColour(1), VBColorA(WoodColour, 1));
    EXPECT_EQ(faceColour(2), CreateColorRGBA(1, 0, 0, 1));
}

TEST_F(Turning, OverlapCheckButtonTellsAndShowsTheNet) {
    const QString found = "重複した木材はが見つかりました。重複木材は網目で表示されます。";
    const QString none = "重複した木材は見つかりませんでした。";
    prompter.answers.assign(3, Prompter::Answer::Ok);
    RunOverlapCheckCommand(ctx);  // one panel
    const RmHandle wood = faceTexture(1);
    addPanel(0, 0, 0);
    RunOverlapCheckCommand(ctx);
    EXPECT_NE(faceTexture(1), wood);
    EXPECT_EQ(faceTexture(1), faceTexture(2));
    doc.Pieces[2].PosX = 500;
    RunOverlapCheckCommand(ctx);
    EXPECT_EQ(prompter.messages, (QStringList{none, found, none}));
}

TEST_F(Turning, ResizingRedrawsAtTheNewSize) {
    Resize3DView(ctx, 200, 100);
    EXPECT_EQ(engine.picture().width, 200);
    EXPECT_EQ(engine.picture().height, 100);
    EXPECT_NE(pixel(100, 50), Background);
    Resize3DView(ctx, 0, 0);
    EXPECT_TRUE(engine.picture().isNull());
    EXPECT_EQ(engine.Pick(0, 0).PickedCount(), 0);
}

}  // namespace
