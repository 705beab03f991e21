// Repeat copy and bulk move: the offsets typed into the direction boxes and where pieces land.
#include <gtest/gtest.h>

#include <vector>

#include "editing/CopyMoveCommands.h"
#include "editing/PieceCommands.h"
#include "model/Undo.h"

using namespace kizamo;

namespace {

TEST(DistanceBoxes, NetOffsetsPerAxis) {
    const struct {
        const char* what;
        DistanceTexts texts;  // up, down, left, right, back, front
        ShiftOffsets expected;
    } cases[] = {
        {"all zero", {"0", "0", "0", "0", "0", "0"}, {0, 0, 0}},
        {"both boxes of an axis", {"0", "0", "100", "300", "0", "0"}, {200, 0, 0}},
        {"up is towards smaller Y", {"50", "0", "0", "0", "0", "0"}, {0, -50, 0}},
        {"down minus up", {"20", "70", "0", "0", "0", "0"}, {0, 50, 0}},
        {"back and front", {"0", "0", "0", "0", "30", "12.5"}, {0, 0, -17.5}},
        {"decimals", {"0", "0", "0", "0.25", "0", "0"}, {0.25, 0, 0}},
        {"leading number with a unit", {"0", "0", "0", "19mm", "0", "0"}, {19, 0, 0}},
        {"text that starts with no number", {"abc", "mm5", "", "x1", "0", "0"}, {0, 0, 0}},
        {"negative typed value is used as typed", {"0", "0", "-20", "0", "0", "0"}, {20, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(OffsetsFromBoxes(c.texts), c.expected) << c.what;
}

// A drawing of one material, 89 wide and 38 thick; orientation 3 stands a piece upright with its
// thickness along X.
struct CopyAndMove : ::testing::Test {
    Document doc;
    void SetUp() override {
        doc.Catalogue[0] = {89, 38, 1880, 0, "2×4", "0"};
        doc.CatalogueCount = 1;
    }
    int add(double x, double y, double z, bool selected, int orientation = 3, double length = 600) {
        const int n = ++doc.PieceCount;
        doc.Pieces[n] = WoodPiece{.PosX = x,
                                  .PosY = y,
                                  .PosZ = z,
                                  .Length = length,
                                  .Orientation = orientation,
                                  .Visible = true,
                                  .Selected = selected};
        doc.CurrentPiece = n;
        return n;
    }
    std::vector<std::array<double, 3>> positionsFrom(int first) const {
        std::vector<std::array<double, 3>> out;
        for (int n = first; n <= doc.PieceCount; ++n)
            out.push_back({doc.Pieces[n].PosX, doc.Pieces[n].PosY, doc.Pieces[n].PosZ});
        return out;
    }
};

TEST_F(CopyAndMove, WhereCopiesLand) {
    struct Source {
        double x;
        bool selected;
    };
    const struct {
        const char* what;
        std::vector<Source> sources;  // at Y 100, Z 200, upright
        ShiftOffsets offsets;
        double count;
        bool facing;
        std::vector<std::array<double, 3>> expected;
    } cases[] = {
        {"three repetitions to the right",
         {{100, true}},
         {700, 0, 0},
         3,
         false,
         {{800, 100, 200}, {1500, 100, 200}, {2200, 100, 200}}},
        {"numbered repetition by repetition, unselected pieces left out",
         {{100, true}, {200, false}, {300, true}},
         {1000, -10, 5},
         2,
         false,
         {{1100, 90, 205}, {1300, 90, 205}, {2100, 80, 210}, {2300, 80, 210}}},
        {"2.5 makes two repetitions",
         {{100, true}},
         {50, 0, 0},
         2.5,
         false,
         {{150, 100, 200}, {200, 100, 200}}},
        {"a count below one makes none", {{100, true}}, {50, 0, 0}, 0.9, false, {}},
        {"facing, right 900", {{100, true}}, {900, 0, 0}, 1, true, {{962, 100, 200}}},
        {"facing, left 900", {{1000, true}}, {-900, 0, 0}, 1, true, {{138, 100, 200}}},
        {"facing mirrors the group",
         {{100, true}, {300, true}},
         {900, 0, 0},
         1,
         true,
         {{962, 100, 200}, {762, 100, 200}}},
        {"facing is made once whatever the count",
         {{100, true}},
         {900, 0, 0},
         3,
         true,
         {{962, 100, 200}}},
        {"facing up mirrors on Y about the top",
         {{100, true}},
         {0, -200, 0},
         1,
         true,
         {{100, 500, 200}}},
        {"facing with no offset copies in place",
         {{100, true}},
         {0, 0, 0},
         1,
         true,
         {{100, 100, 200}}},
    };
    for (const auto& c : cases) {
        doc.PieceCount = 0;
        for (const Source& s : c.sources) add(s.x, 100, 200, s.selected);
        const int before = doc.PieceCount;
        const RepeatCopyResult result = RepeatCopy(doc, c.offsets, c.count, c.facing);
        EXPECT_EQ(result.refusal, "") << c.what;
        EXPECT_EQ(result.copies, static_cast<int>(c.expected.size())) << c.what;
        EXPECT_EQ(positionsFrom(before + 1), c.expected) << c.what;
        if (!c.expected.empty()) {
            EXPECT_EQ(result.firstCopy, before + 1) << c.what;
        }
    }
}

TEST_F(CopyAndMove, CopiesAreUnselectedSquareEndedAndCarryNothingOfTheirSlot) {
    const int source = add(100, 0, 0, true, 2, 450);
    doc.Pieces[source].CornerCut[3] = 15;
    doc.Pieces[source].PartNumber = 4;
    doc.Pieces[source].Visible = false;
    // A slot freed by an earlier delete still holds its old record.
    doc.Pieces[2].CornerCut[1] = 9;
    doc.Pieces[2].PartNumber = 7;
    doc.Pieces[2].TurnAngle = 90;

    ASSERT_EQ(RepeatCopy(doc, {10, 0, 0}, 1, false).copies, 1);
    const WoodPiece& copy = doc.Pieces[2];
    EXPECT_EQ(copy.Orientation, 2);
    EXPECT_EQ(copy.Length, 450);
    EXPECT_EQ(copy.MaterialIndex, 0);
    EXPECT_TRUE(copy.Visible);
    EXPECT_FALSE(copy.Selected);
    EXPECT_FALSE(copy.Removed);
    EXPECT_EQ(copy.CornerCut, (std::array<double, 9>{}));
    EXPECT_EQ(copy.PartNumber, 0);
    EXPECT_EQ(copy.TurnAngle, 0);
    EXPECT_TRUE(doc.Pieces[source].Selected);
}

TEST_F(CopyAndMove, CopiesThatWouldPassThreeHundredPiecesAreRefusedWhole) {
    for (int n = 0; n < 294; ++n) add(n, 0, 0, n < 2);
    PushUndoSnapshot(doc);
    const int depth = doc.UndoDepth;

    EXPECT_EQ(RepeatCopy(doc, {10, 0, 0}, 4, false).refusal, TooManyPiecesMessage);
    EXPECT_EQ(RepeatCopy(doc, {10, 0, 0}, 1e12, false).refusal, TooManyPiecesMessage);
    EXPECT_EQ(doc.PieceCount, 294);
    EXPECT_EQ(doc.UndoDepth, depth);

    const RepeatCopyResult fits = RepeatCopy(doc, {10, 0, 0}, 3, false);
    EXPECT_EQ(fits.refusal, "");
    EXPECT_EQ(doc.PieceCount, MaxPieces);
    EXPECT_EQ(doc.Pieces[MaxPieces].PosX, 1 + 30);
}

TEST_F(CopyAndMove, NothingSelectedCopiesNothingWhateverTheCount) {
    add(100, 0, 0, false);
    const RepeatCopyResult result = RepeatCopy(doc, {10, 0, 0}, 1e12, false);
    EXPECT_EQ(result.refusal, "");
    EXPECT_EQ(result.copies, 0);
    EXPECT_EQ(doc.PieceCount, 1);
}

TEST_F(CopyAndMove, MoveShiftsOnlyTheSelectionAndStepsBack) {
    add(100, 300, 50, true);
    add(200, 300, 50, false);
    add(300, 300, 50, true);
    PushUndoSnapshot(doc);

    EXPECT_EQ(MoveSelection(doc, {0.5, -50, 12}), 2);
    EXPECT_EQ(positionsFrom(1), (std::vector<std::array<double, 3>>{
                                    {100.5, 250, 62}, {200, 300, 50}, {300.5, 250, 62}}));

    ASSERT_TRUE(StepBack(doc));
    EXPECT_EQ(doc.Pieces[1].PosY, 300);
    EXPECT_EQ(doc.Pieces[3].PosX, 300);
}

TEST_F(CopyAndMove, CopyStepsBackToTheTableBeforeIt) {
    add(100, 0, 0, true);
    PushUndoSnapshot(doc);
    RepeatCopy(doc, {100, 0, 0}, 4, false);
    ASSERT_EQ(doc.PieceCount, 5);
    ASSERT_TRUE(StepBack(doc));
    EXPECT_EQ(doc.PieceCount, 1);
}

}  // namespace
