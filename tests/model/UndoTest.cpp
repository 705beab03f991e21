// Undo snapshots: the 20-level limit, skipped pushes, the empty first one, restored deletions;
// stepping forward again after steps back.
#include <gtest/gtest.h>

#include <memory>

#include "model/Undo.h"

using namespace kizamo;

namespace {

struct UndoFixture : ::testing::Test {
    std::unique_ptr<Document> doc = std::make_unique<Document>();

    void SetUp() override { doc->Pieces[0].PosX = doc->Pieces[0].PosY = doc->Pieces[0].PosZ = 800; }

    // A piece as the add command leaves it, told apart by its length.
    void AddPiece(double length) {
        PushUndoSnapshot(*doc);
        WoodPiece& p = doc->Pieces[++doc->PieceCount];
        p.Length = length;
        p.Orientation = 1;
        p.PosX = 10 * doc->PieceCount;
        p.Visible = true;
        doc->CurrentPiece = doc->PieceCount;
    }

    void ChangeLength(double length) {
        PushUndoSnapshot(*doc);
        doc->Pieces[doc->CurrentPiece].Length = length;
    }

    // Deletes the selected pieces, closing the gaps, the way the delete command does.
    void DeleteSelected() {
        PushUndoSnapshot(*doc);
        int kept = 0;
        for (int i = 1; i <= doc->PieceCount; ++i)
            if (!doc->Pieces[i].Selected) doc->Pieces[++kept] = doc->Pieces[i];
        doc->PieceCount = kept;
        doc->CurrentPiece = kept > 0 ? 1 : 0;
    }
};

TEST_F(UndoFixture, KeepsTwentyStepsAndTheTwentyFirstDoesNothing) {
    AddPiece(1000);
    doc->UndoDepth = 0;  // as right after opening a drawing with this piece
    PushUndoSnapshot(*doc);
    for (int change = 1; change <= 25; ++change) ChangeLength(1000 + change);
    EXPECT_EQ(doc->UndoDepth, 20);

    for (int step = 1; step <= 20; ++step) {
        ASSERT_TRUE(StepBack(*doc));
        // Step k restores the state before change 26-k: the length change 25-k left behind.
        EXPECT_EQ(doc->Pieces[1].Length, 1000 + 25 - step);
        EXPECT_EQ(doc->UndoDepth, 20 - step);
    }
    EXPECT_EQ(doc->Pieces[1].Length, 1005);  // the state before the sixth change

    const WoodPiece before = doc->Pieces[1];
    EXPECT_FALSE(StepBack(*doc));
    EXPECT_EQ(doc->UndoDepth, 0);
    EXPECT_EQ(doc->Pieces[1].Length, before.Length);
    EXPECT_EQ(doc->PieceCount, 1);
}

TEST_F(UndoFixture, PushStoresNothingWhileTheCurrentPieceIsUnchanged) {
    AddPiece(600);
    AddPiece(900);
    PushUndoSnapshot(*doc);  // the new piece 2 is not in the newest snapshot yet
    const int depth = doc->UndoDepth;
    EXPECT_EQ(depth, 3);
    PushUndoSnapshot(*doc);
    EXPECT_EQ(doc->UndoDepth, depth);

    // Only the compared fields count: a changed corner cut or current mark stores nothing.
    doc->Pieces[2].CornerCut[3] = 15;
    doc->Pieces[2].CurrentMark = true;
    PushUndoSnapshot(*doc);
    EXPECT_EQ(doc->UndoDepth, depth);

    // ...and a change of any other piece stores nothing either: only the current one is compared.
    doc->Pieces[1].Length = 1234;
    PushUndoSnapshot(*doc);
    EXPECT_EQ(doc->UndoDepth, depth);
}

TEST_F(UndoFixture, EveryComparedFieldCountsAsAChange) {
    AddPiece(600);
    PushUndoSnapshot(*doc);  // stores the piece as it is now
    void (*const changes[])(WoodPiece&) = {
        [](WoodPiece& p) { p.PosX += 1; },        [](WoodPiece& p) { p.PosY += 1; },
        [](WoodPiece& p) { p.PosZ += 1; },        [](WoodPiece& p) { p.Length += 1; },
        [](WoodPiece& p) { p.Orientation = 4; },  [](WoodPiece& p) { p.MaterialIndex = 2; },
        [](WoodPiece& p) { p.PartNumber = 7; },   [](WoodPiece& p) { p.Removed = true; },
        [](WoodPiece& p) { p.Selected = true; },  [](WoodPiece& p) { p.OverlapMark = 1; },
        [](WoodPiece& p) { p.TurnAngle = 90; },   [](WoodPiece& p) { p.SpareFlag = 1; },
        [](WoodPiece& p) { p.SpareValue = 0.5; }, [](WoodPiece& p) { p.Visible = false; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        const int depth = doc->UndoDepth;
        const WoodPiece stored = doc->Pieces[1];
        changes[i](doc->Pieces[1]);
        PushUndoSnapshot(*doc);
        EXPECT_EQ(doc->UndoDepth, std::min(depth + 1, 20));
        doc->Pieces[1] = stored;  // back to what the newest snapshot holds
        PushUndoSnapshot(*doc);
        // The newest snapshot holds the changed piece, so the restored one counts as a change too.
        EXPECT_EQ(doc->UndoDepth, std::min(depth + 2, 20));
    }
}

TEST_F(UndoFixture, SteppingBackPastTheFirstPieceGivesTheEmptyDrawing) {
    PushUndoSnapshot(*doc);  // the snapshot a new drawing takes at once
    EXPECT_EQ(doc->UndoDepth, 1);
    AddPiece(1800);
    EXPECT_EQ(doc->UndoDepth, 2);

    ASSERT_TRUE(StepBack(*doc));
    EXPECT_EQ(doc->PieceCount, 0);
    EXPECT_EQ(doc->CurrentPiece, 0);
    EXPECT_TRUE(doc->ListEventsEnabled);
    EXPECT_EQ(doc->Pieces[0].PosX, 800);  // the placement template is not part of a snapshot

    ASSERT_TRUE(StepBack(*doc));
    EXPECT_EQ(doc->PieceCount, 0);
    EXPECT_EQ(doc->UndoDepth, 0);
    EXPECT_FALSE(StepBack(*doc));
}

TEST_F(UndoFixture, DeletedPiecesComeBackInTheirSlots) {
    for (double length : {100, 200, 300, 400, 500}) AddPiece(length);
    doc->CurrentPiece = 4;
    for (int slot : {2, 3, 4}) doc->Pieces[slot].Selected = true;
    doc->ListEventsEnabled = false;
    DeleteSelected();
    ASSERT_EQ(doc->PieceCount, 2);
    ASSERT_EQ(doc->Pieces[2].Length, 500);

    ASSERT_TRUE(StepBack(*doc));
    EXPECT_EQ(doc->PieceCount, 5);
    EXPECT_EQ(doc->CurrentPiece, 4);
    EXPECT_TRUE(doc->ListEventsEnabled);
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(doc->Pieces[slot].Length, 100 * slot);
        EXPECT_EQ(doc->Pieces[slot].PosX, 10 * slot);
        EXPECT_EQ(doc->Pieces[slot].Selected, slot >= 2 && slot <= 4);
    }
}

TEST_F(UndoFixture, DroppingTheOldestKeepsEachLevelWhole) {
    // Levels of different sizes must move with their own counts and current pieces.
    for (int n = 1; n <= 22; ++n) AddPiece(n);
    EXPECT_EQ(doc->UndoDepth, 20);
    for (int step = 0; step < 20; ++step) {
        ASSERT_TRUE(StepBack(*doc));
        const int n = 21 - step;
        EXPECT_EQ(doc->PieceCount, n);
        EXPECT_EQ(doc->CurrentPiece, n);
        EXPECT_EQ(doc->Pieces[n].Length, n);
    }
    EXPECT_FALSE(StepBack(*doc));
}

// A copy of the whole undo store, to show that stepping forward leaves the snapshots alone.
struct UndoStoreCopy {
    std::unique_ptr<UndoStore> store;
    explicit UndoStoreCopy(const UndoStore& from) : store(std::make_unique<UndoStore>(from)) {}
    bool sameAs(const UndoStore& other) const {
        return store->UndoPieceCount == other.UndoPieceCount &&
               store->UndoCurrentPiece == other.UndoCurrentPiece &&
               store->UndoLevels == other.UndoLevels;
    }
};

TEST_F(UndoFixture, StepsForwardBringBackWhatTheStepsBackTook) {
    PushUndoSnapshot(*doc);
    AddPiece(600);
    AddPiece(900);
    ChangeLength(950);
    doc->Pieces[1].Selected = true;
    const int depth = doc->UndoDepth;
    const UndoStoreCopy snapshots(doc->Undo);
    EXPECT_EQ(StepsForward(*doc), 0);
    EXPECT_FALSE(StepForward(*doc));

    ASSERT_TRUE(StepBack(*doc));  // the length change
    ASSERT_TRUE(StepBack(*doc));  // the second piece
    EXPECT_EQ(doc->PieceCount, 1);
    EXPECT_EQ(StepsForward(*doc), 2);
    doc->Pieces[1].Selected = false;  // a selection is no change

    ASSERT_TRUE(StepForward(*doc));
    EXPECT_EQ(doc->PieceCount, 2);
    EXPECT_EQ(doc->Pieces[2].Length, 900);
    EXPECT_EQ(doc->UndoDepth, depth - 1);
    ASSERT_TRUE(StepForward(*doc));
    EXPECT_EQ(doc->Pieces[2].Length, 950);
    EXPECT_EQ(doc->CurrentPiece, 2);
    EXPECT_TRUE(doc->Pieces[1].Selected);  // the table as the first step back found it
    EXPECT_EQ(doc->UndoDepth, depth);
    EXPECT_FALSE(StepForward(*doc));
    EXPECT_TRUE(snapshots.sameAs(doc->Undo));

    // Stepping back again after the steps forward works as before.
    ASSERT_TRUE(StepBack(*doc));
    EXPECT_EQ(doc->Pieces[2].Length, 900);
    ASSERT_TRUE(StepForward(*doc));
    EXPECT_EQ(doc->Pieces[2].Length, 950);
    EXPECT_TRUE(snapshots.sameAs(doc->Undo));
}

// What happens between a step back and a step forward: a change, with or without a snapshot,
// ends the steps forward; the rounding of the next redraw and a changed selection do not.
TEST_F(UndoFixture, OnlyAnUnchangedDesignStepsForward) {
    struct Case {
        const char* what;
        void (*between)(UndoFixture&);
        bool stepsForward;
    };
    const Case cases[] = {
        {"nothing", [](UndoFixture&) {}, true},
        {"the redraw's rounding", [](UndoFixture& f) { f.doc->Pieces[1].PosX = 10; }, true},
        {"a changed selection",
         [](UndoFixture& f) {
             f.doc->Pieces[1].Selected = true;
             f.doc->CurrentPiece = 1;
         },
         true},
        {"a new length with its snapshot", [](UndoFixture& f) { f.ChangeLength(700); }, false},
        {"an arrow key's move", [](UndoFixture& f) { f.doc->Pieces[1].PosX += 1; }, false},
        {"a material choice", [](UndoFixture& f) { f.doc->Pieces[1].MaterialIndex = 3; }, false},
        {"a hidden piece", [](UndoFixture& f) { f.doc->Pieces[1].Visible = false; }, false},
        {"a new drawing", [](UndoFixture& f) { ForgetStepsForward(*f.doc); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc = std::make_unique<Document>();
        SetUp();
        PushUndoSnapshot(*doc);
        AddPiece(600);
        doc->Pieces[1].PosX = 10.6;  // as a calculation may leave it before the next redraw
        AddPiece(800);
        ChangeLength(850);
        ASSERT_TRUE(StepBack(*doc));
        ASSERT_TRUE(StepBack(*doc));
        c.between(*this);
        EXPECT_EQ(StepsForward(*doc), c.stepsForward ? 2 : 0);
        EXPECT_EQ(StepForward(*doc), c.stepsForward);
        EXPECT_EQ(doc->PieceCount, c.stepsForward ? 2 : 1);
        EXPECT_EQ(StepsForward(*doc), c.stepsForward ? 1 : 0);
    }
}

// A step back after a change without a snapshot starts the steps forward afresh from there.
TEST_F(UndoFixture, AStepBackAfterAnUnrecordedChangeStartsAfresh) {
    PushUndoSnapshot(*doc);
    AddPiece(600);
    ChangeLength(700);
    ChangeLength(800);
    ASSERT_TRUE(StepBack(*doc));
    doc->Pieces[1].PosZ += 1;  // an arrow key: no snapshot
    ASSERT_TRUE(StepBack(*doc));
    EXPECT_EQ(StepsForward(*doc), 1);
    ASSERT_TRUE(StepForward(*doc));
    EXPECT_EQ(doc->Pieces[1].Length, 700);
    EXPECT_EQ(doc->Pieces[1].PosZ, 1);
    EXPECT_FALSE(StepForward(*doc));
}

}  // namespace
