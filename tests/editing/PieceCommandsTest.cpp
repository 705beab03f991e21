// Adding pieces and editing the selection, as the model sees it.
#include <gtest/gtest.h>

#include "editing/PieceCommands.h"
#include "model/PieceExtents.h"
#include "model/Undo.h"

using namespace kizamo;

namespace {

// A new drawing with three materials, as the main window sets it up.
struct NewDrawing : ::testing::Test {
    Document doc;
    void SetUp() override {
        const char* names[] = {"1×4", "2×4", "2×6"};
        const double widths[] = {89, 89, 129};
        const double thicknesses[] = {19, 39, 39};
        for (int i = 0; i < 3; ++i) {
            doc.Catalogue[i].Name = names[i];
            doc.Catalogue[i].Width = widths[i];
            doc.Catalogue[i].Thickness = thicknesses[i];
            doc.Catalogue[i].MaxLength = 1880;
        }
        doc.CatalogueCount = 3;
        doc.Pieces[0].PosX = doc.Pieces[0].PosY = doc.Pieces[0].PosZ = 800;
        PushUndoSnapshot(doc);
    }
    void selectOnly(std::initializer_list<int> pieces) {
        for (int n = 1; n <= doc.PieceCount; ++n) doc.Pieces[n].Selected = false;
        for (int n : pieces) doc.Pieces[n].Selected = true;
    }
};

TEST_F(NewDrawing, PiecesFormAStaircaseFromTheTemplateSlot) {
    ASSERT_EQ(AddPiece(doc, 1, 600).refusal, "");
    ASSERT_EQ(AddPiece(doc, 0, 450).refusal, "");
    EXPECT_EQ(doc.PieceCount, 2);
    EXPECT_EQ(doc.CurrentPiece, 2);
    const WoodPiece& first = doc.Pieces[1];
    EXPECT_EQ(std::tie(first.PosX, first.PosY, first.PosZ), std::make_tuple(750.0, 750.0, 800.0));
    const WoodPiece& second = doc.Pieces[2];
    EXPECT_EQ(std::tie(second.PosX, second.PosY, second.PosZ),
              std::make_tuple(700.0, 700.0, 800.0));
    EXPECT_EQ(second.Orientation, 1);
    EXPECT_EQ(second.MaterialIndex, 0);
    EXPECT_TRUE(second.Visible);
    EXPECT_FALSE(first.Selected);  // the previous current piece gives up its selection
    EXPECT_TRUE(second.Selected);
}

TEST_F(NewDrawing, AddingKeepsOtherSelectedPiecesAndCopiesCornerCutsFromTheSlotBefore) {
    AddPiece(doc, 1, 600);
    AddPiece(doc, 1, 600);
    selectOnly({1, 2});
    doc.Pieces[2].CornerCut[3] = 15;
    doc.Pieces[3].PartNumber = 9;  // a field the command does not name keeps what the slot held
    AddPiece(doc, 2, 300);
    EXPECT_TRUE(doc.Pieces[1].Selected);
    EXPECT_FALSE(doc.Pieces[2].Selected);
    EXPECT_EQ(doc.Pieces[3].CornerCut[3], 15);
    EXPECT_EQ(doc.Pieces[3].PartNumber, 9);
}

TEST_F(NewDrawing, AddingIsRefusedWhenTheTableIsFullOrThereIsNoMaterial) {
    doc.PieceCount = MaxPieces;
    doc.CurrentPiece = MaxPieces;
    EXPECT_EQ(AddPiece(doc, 0, 600).refusal, TooManyPiecesMessage);
    EXPECT_EQ(doc.PieceCount, MaxPieces);

    Document empty;
    EXPECT_EQ(AddPiece(empty, 0, 600).refusal, NoMaterialMessage);
    EXPECT_EQ(empty.PieceCount, 0);
    EXPECT_EQ(empty.UndoDepth, 0);
}

TEST_F(NewDrawing, MaterialChoiceChangesEverySelectedPieceAndSyncOnlyTheCurrent) {
    for (int i = 0; i < 3; ++i) AddPiece(doc, 0, 600);
    selectOnly({1, 3});
    EXPECT_TRUE(ApplyMaterialChoice(doc, 2));
    EXPECT_EQ(doc.Pieces[1].MaterialIndex, 2);
    EXPECT_EQ(doc.Pieces[2].MaterialIndex, 0);
    EXPECT_EQ(doc.Pieces[3].MaterialIndex, 2);
    EXPECT_FALSE(SyncCurrentMaterial(doc, 2));  // the current piece has it already

    EXPECT_TRUE(SyncCurrentMaterial(doc, 1));
    EXPECT_EQ(doc.Pieces[3].MaterialIndex, 1);
    EXPECT_EQ(doc.Pieces[1].MaterialIndex, 2);
}

TEST_F(NewDrawing, TypedLengthGoesToEverySelectedPieceAndOneUndoBringsTheOldBack) {
    for (int i = 0; i < 3; ++i) AddPiece(doc, 1, 600 + i);
    selectOnly({1, 2, 3});
    ApplyLengthText(doc, "450");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(doc.Pieces[n].Length, 450);
    StepBack(doc);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(doc.Pieces[n].Length, 600 + n - 1);
}

TEST_F(NewDrawing, TypedLengthReadsAfterALeadingZero) {
    AddPiece(doc, 1, 600);
    const std::pair<const char*, double> cases[] = {
        {"-300", 0}, {"", 0}, {".5", 0.5}, {"19mm", 19}};
    for (const auto& [text, length] : cases) {
        ApplyLengthText(doc, text);
        EXPECT_EQ(doc.Pieces[1].Length, length) << text;
    }
}

TEST_F(NewDrawing, LengthStepsKeepPiecesAboveZeroWhileTheTextFollowsTheStep) {
    AddPiece(doc, 1, 8);
    EXPECT_EQ(StepLength(doc, "8", -10).text, "0");
    EXPECT_EQ(doc.Pieces[1].Length, 8);
    EXPECT_EQ(StepLength(doc, "8", 10).text, "18");
    EXPECT_EQ(doc.Pieces[1].Length, 18);
    EXPECT_EQ(StepLength(doc, "abc", 1).text, "1");
    EXPECT_EQ(doc.Pieces[1].Length, 19);
}

TEST_F(NewDrawing, RotationTurnsOnlyTheCurrentPieceAboutItsMinimumCorner) {
    AddPiece(doc, 1, 600);
    AddPiece(doc, 1, 600);
    selectOnly({1, 2});
    doc.Pieces[2].PosX = doc.Pieces[2].PosY = doc.Pieces[2].PosZ = 100;
    RotatePiece(doc);
    EXPECT_EQ(doc.Pieces[1].Orientation, 1);
    EXPECT_EQ(doc.Pieces[2].Orientation, 2);
    const PieceExtents e = ExtentsOf(doc, 2);
    EXPECT_EQ(std::make_tuple(e.TopWidth, e.FrontHeight, e.TopHeight),
              std::make_tuple(89.0, 39.0, 600.0));
    EXPECT_EQ(doc.Pieces[2].PosX, 100);

    for (int turn = 0; turn < 5; ++turn) RotatePiece(doc);
    EXPECT_EQ(doc.Pieces[2].Orientation, 1);
    doc.Pieces[2].Orientation = 9;  // only a damaged file gives this; rotating starts over
    RotatePiece(doc);
    EXPECT_EQ(doc.Pieces[2].Orientation, 1);
}

// Only the current piece counts, only beyond its own material's stock, and a material without a
// stock length warns of nothing.
TEST_F(NewDrawing, APieceLongerThanItsStockIsNamedWithThatStock) {
    EXPECT_EQ(StockLengthExceeded(doc), std::nullopt);  // no piece yet
    doc.Catalogue[2].MaxLength = 3650;
    doc.Catalogue[1].MaxLength = 0;
    const struct {
        int material;
        double length;
        std::optional<double> stock;
    } cases[] = {{0, 1880, std::nullopt}, {0, 1880.5, 1880}, {2, 3000, std::nullopt},
                 {2, 6780, 3650},         {1, 6780, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        AddPiece(doc, c.material, c.length);
        EXPECT_EQ(StockLengthExceeded(doc), c.stock);
    }
    doc.CurrentPiece = 2;
    EXPECT_EQ(StockLengthExceeded(doc), 1880);
    EXPECT_EQ(LongerThanStockMessage(1880),
              "定尺 1880mm より長い木材です。材料取りでは定尺超過になります。");
}

}  // namespace
