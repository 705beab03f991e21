// Choosing, copying and deleting pieces as the piece list does it.
#include <gtest/gtest.h>

#include "editing/PieceCommands.h"
#include "editing/PieceListCommands.h"
#include "model/Undo.h"

using namespace kizamo;

namespace {

// Five pieces of lengths 100..500, piece 5 current.
struct FivePieces : ::testing::Test {
    Document doc;
    void SetUp() override {
        doc.Catalogue[0].Name = "2×4";
        doc.CatalogueCount = 1;
        PushUndoSnapshot(doc);
        for (int n = 1; n <= 5; ++n) AddPiece(doc, 0, n * 100);
    }
    void select(std::initializer_list<int> pieces) {
        for (int n = 1; n <= doc.PieceCount; ++n) doc.Pieces[n].Selected = false;
        for (int n : pieces) doc.Pieces[n].Selected = true;
    }
};

TEST_F(FivePieces, DeletingClosesUpInOrderAndMakesTheLastCurrent) {
    doc.Pieces[3].Visible = false;
    select({2, 4});
    DeleteSelectedPieces(doc);
    ASSERT_EQ(doc.PieceCount, 3);
    EXPECT_EQ(doc.Pieces[1].Length, 100);
    EXPECT_EQ(doc.Pieces[2].Length, 300);
    EXPECT_FALSE(doc.Pieces[2].Visible);  // the hidden piece stays hidden
    EXPECT_EQ(doc.Pieces[3].Length, 500);
    EXPECT_EQ(doc.CurrentPiece, 3);
    EXPECT_TRUE(doc.Pieces[3].Selected);

    StepBack(doc);  // the deleted pieces come back in their old slots
    EXPECT_EQ(doc.PieceCount, 5);
    EXPECT_EQ(doc.Pieces[4].Length, 400);
    EXPECT_EQ(doc.CurrentPiece, 5);
}

TEST_F(FivePieces, DeletingEverythingLeavesNoCurrentPiece) {
    SelectAllPieces(doc);
    DeleteSelectedPieces(doc);
    EXPECT_EQ(doc.PieceCount, 0);
    EXPECT_EQ(doc.CurrentPiece, 0);
}

TEST_F(FivePieces, CopyLiesOnItsSourceAndTakesOverTheSelection) {
    doc.Pieces[5].CornerCut[2] = 12;
    doc.Pieces[5].Visible = false;
    ASSERT_EQ(CopyPieceInPlace(doc).refusal, "");
    const WoodPiece& copy = doc.Pieces[6];
    EXPECT_EQ(doc.CurrentPiece, 6);
    EXPECT_EQ(
        std::tie(copy.PosX, copy.PosY, copy.PosZ, copy.Length),
        std::tie(doc.Pieces[5].PosX, doc.Pieces[5].PosY, doc.Pieces[5].PosZ, doc.Pieces[5].Length));
    EXPECT_EQ(copy.CornerCut[2], 12);
    EXPECT_TRUE(copy.Visible);
    EXPECT_FALSE(doc.Pieces[5].Selected);

    DeleteSelectedPieces(doc);  // only the copy was selected
    EXPECT_EQ(doc.PieceCount, 5);
    EXPECT_EQ(doc.Pieces[5].CornerCut[2], 12);
}

TEST_F(FivePieces, CopyIsRefusedWhenTheTableIsFull) {
    doc.PieceCount = MaxPieces;
    EXPECT_EQ(CopyPieceInPlace(doc).refusal, TooManyPiecesMessage);
    EXPECT_EQ(doc.PieceCount, MaxPieces);
}

// After every piece was deleted there is nothing to copy: no line to append, no snapshot.
TEST_F(FivePieces, CopyWithoutACurrentPieceAsksOnlyToHideTheGhosts) {
    SelectAllPieces(doc);
    DeleteSelectedPieces(doc);
    const int depth = doc.UndoDepth;
    const CommandResult copied = CopyPieceInPlace(doc);
    EXPECT_EQ(copied.refusal, "");
    EXPECT_EQ(copied.refresh, Refresh{.HideMoveGhosts = true});
    EXPECT_EQ(doc.PieceCount, 0);
    EXPECT_EQ(doc.UndoDepth, depth);
}

TEST_F(FivePieces, ChoosingTheCurrentPieceChangesNothing) {
    select({2, 5});
    EXPECT_FALSE(SelectPieceFromList(doc, 4));
    EXPECT_TRUE(doc.Pieces[2].Selected);
    doc.ListEventsEnabled = false;  // while the list is rebuilt its clicks do nothing
    EXPECT_FALSE(SelectPieceFromList(doc, 2));
    doc.ListEventsEnabled = true;
    EXPECT_TRUE(SelectPieceFromList(doc, 2));
    EXPECT_EQ(doc.CurrentPiece, 3);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(doc.Pieces[n].Selected, n == 3) << n;
}

TEST_F(FivePieces, OnlyACheckMarkThatDiffersFromThePieceCounts) {
    EXPECT_FALSE(SetPieceVisible(doc, 1, true));  // a rewritten line reports its unchanged mark
    EXPECT_EQ(SetPieceVisible(doc, 1, false).Views, ViewsRedraw::CurrentPiece);
    EXPECT_FALSE(doc.Pieces[2].Visible);
    doc.ListEventsEnabled = false;
    EXPECT_FALSE(SetPieceVisible(doc, 1, true));
    EXPECT_FALSE(doc.Pieces[2].Visible);
    doc.ListEventsEnabled = true;
    EXPECT_FALSE(SetPieceVisible(doc, 5, false));  // no line 5 for five pieces
    EXPECT_FALSE(SetPieceVisible(doc, -1, false));
}

}  // namespace
