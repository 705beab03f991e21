// Picking in the 3D area: what a pick at a pixel finds, and what a click and a Shift-click do to
// the marks, the colours, the selection and the current piece.
#include <gtest/gtest.h>

#include "scene3d/Picking3D.h"
#include "scene3d/Scene3DCommands.h"
#include "scene3d/SceneFixture.h"

using namespace kizamo;
using namespace kizamo::test;

namespace {

// Three panels side by side at size3d 30, 50 mm apart: piece 1 left, 2 middle, 3 right; piece 3
// is current. At 4 pixels a unit and 16 mm a unit, their middles are at x 73, 160 and 247.
struct Picking : SceneFixture {
    static constexpr int Left = 73, Middle = 160, Right = 247, Row = 120;

    void SetUp() override {
        SceneFixture::SetUp();
        addPanel(-350, 0, 0);
        addPanel(0, 0, 0);
        addPanel(350, 0, 0);
        show();
    }
    RmHandle picked(int x, int y) { return engine.Pick(x, y).PickedObject(0).lp(); }
    RmHandle mesh(int piece) const { return state.PieceMesh[std::size_t(piece)].lp(); }
    std::uint32_t mark(int piece) const { return state.PieceMesh[std::size_t(piece)].ItemData(); }
    RmColour red() const { return CreateColorRGBA(1, 0, 0, state.Transparency); }
    RmColour blue() const { return CreateColorRGBA(0, 0, 1, state.Transparency); }
    RmColour pale() const { return VBColorA(PaleWoodColour, state.Transparency); }
};

TEST_F(Picking, APickFindsTheBoardUnderThePixelOrNothing) {
    EXPECT_EQ(picked(Left, Row), mesh(1));
    EXPECT_EQ(picked(Middle, Row), mesh(2));
    EXPECT_EQ(picked(Right, Row), mesh(3));
    EXPECT_EQ(engine.Pick(Middle, 5).PickedCount(), 0);
    EXPECT_EQ(engine.Pick(-1, Row).PickedCount(), 0);
    EXPECT_EQ(engine.Pick(Middle, 100000).PickedCount(), 0);

    // Of two boards the front one, also when it is see-through; in wireframe the whole board.
    const int front = addPanel(0, 0, 300);
    RebuildScene(ctx, doc.PieceCount);
    EXPECT_EQ(picked(Middle, Row), mesh(front));
    SetTransparent(ctx, true);
    EXPECT_EQ(picked(Middle, Row), mesh(front));
    SetWireframe(ctx, true);
    EXPECT_EQ(picked(Middle, Row), mesh(front));
}

TEST_F(Picking, AClickMakesTheBoardCurrentAndRed) {
    doc.Pieces[1].Selected = true;
    ASSERT_TRUE(PickClick(ctx, Middle, Row));
    EXPECT_EQ(doc.CurrentPiece, 2);
    EXPECT_EQ(mark(2), 1u);
    EXPECT_EQ(faceColour(2), red());
    EXPECT_TRUE(doc.Pieces[2].Selected);
    EXPECT_FALSE(doc.Pieces[1].Selected);
    EXPECT_EQ(faceColour(1), pale());
    EXPECT_EQ(faceColour(3), red());  // the piece that was current keeps its look until rebuilt
}

TEST_F(Picking, AClickOnNothingChangesNothing) {
    doc.Pieces[1].Selected = true;
    EXPECT_FALSE(PickClick(ctx, Middle, 5));
    EXPECT_FALSE(ShiftPickClick(ctx, Middle, 5));
    EXPECT_EQ(doc.CurrentPiece, 3);
    EXPECT_TRUE(doc.Pieces[1].Selected);
    EXPECT_EQ(faceColour(1), VBColorA(WoodColour, 1));
}

TEST_F(Picking, ClickingTheCurrentBoardAgainKeepsItCurrent) {
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(PickClick(ctx, Right, Row));
        EXPECT_EQ(doc.CurrentPiece, 3);
        EXPECT_EQ(mark(3), 1u);
        RebuildScene(ctx, doc.PieceCount);  // as the views' re-centring does
        EXPECT_EQ(mark(3), 0u);
    }
}

TEST_F(Picking, ShiftClicksToggleTheSelectionAndKeepTheCurrentPiece) {
    doc.Pieces[1].Selected = true;  // chosen in the piece list, never marked in 3D
    ASSERT_TRUE(ShiftPickClick(ctx, Middle, Row));
    EXPECT_EQ(faceColour(2), blue());
    EXPECT_TRUE(doc.Pieces[2].Selected);
    EXPECT_FALSE(doc.Pieces[1].Selected);
    EXPECT_EQ(doc.CurrentPiece, 3);

    ASSERT_TRUE(ShiftPickClick(ctx, Middle, Row));
    EXPECT_EQ(faceColour(2), pale());
    EXPECT_FALSE(doc.Pieces[2].Selected);
    EXPECT_EQ(mark(2), 0u);
}

TEST_F(Picking, SelectPickedPieceMakesTheLastMarkedCurrent) {
    state.PieceMesh[1].SetItemData(1);
    state.PieceMesh[2].SetItemData(1);
    EXPECT_EQ(SelectPickedPiece(ctx), 2);
    EXPECT_TRUE(doc.Pieces[1].Selected);
    EXPECT_TRUE(doc.Pieces[2].Selected);
    EXPECT_FALSE(doc.Pieces[3].Selected);
}

TEST_F(Picking, SelectAllMarksEveryBoardBlue) {
    MarkAllPicked(ctx);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(mark(i), 1u) << i;
        EXPECT_EQ(faceColour(i), blue()) << i;
        EXPECT_TRUE(doc.Pieces[i].Selected) << i;
    }
}

TEST_F(Picking, ACheckMarkOfTheListRecoloursAroundTheCurrentPiece) {
    MarkAllPicked(ctx);
    doc.CurrentPiece = 2;
    RecolourSelection3D(ctx);
    EXPECT_EQ(mark(2), 0u);  // it was marked, so the flip unmarks it
    EXPECT_EQ(faceColour(2), red());
    EXPECT_EQ(faceColour(1), pale());
    EXPECT_EQ(mark(1), 0u);
    EXPECT_TRUE(doc.Pieces[2].Selected);

    doc.ListEventsEnabled = false;  // while the list is rebuilt, nothing
    doc.CurrentPiece = 1;
    RecolourSelection3D(ctx);
    EXPECT_EQ(faceColour(1), pale());
}

}  // namespace
