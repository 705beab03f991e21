// The piece list in the main window: lines after copy and delete, choosing a line, check marks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

class PieceListWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        writeCatalogue({test::OneByFour, test::TwoByFour});
        open();
        list = get<QListWidget>("List1");
        for (int n = 1; n <= 5; ++n) addPiece(QString::number(n * 100));
    }
    QStringList lines() const { return listLines(); }

    QListWidget* list = nullptr;
};

TEST_F(PieceListWidgetTest, DeletingRenumbersTheLinesAndKeepsCheckMarks) {
    list->item(2)->setCheckState(Qt::Unchecked);  // hides piece 3
    EXPECT_FALSE(doc().Pieces[3].Visible);
    doc().Pieces[2].Selected = doc().Pieces[4].Selected = true;
    doc().Pieces[5].Selected = false;
    click("Command2(2)");
    EXPECT_EQ(lines(), (QStringList{"1{ 1×4 } L=100", "2{ 1×4 } L=300", "3{ 1×4 } L=500"}));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(doc().CurrentPiece, 3);
}

// With every piece deleted there is nothing to copy, and no line may appear for it.
TEST_F(PieceListWidgetTest, CopyAfterDeletingEveryPieceAddsNoLine) {
    click("Command2(7)");
    click("Command2(2)");
    ASSERT_EQ(doc().PieceCount, 0);
    const QString depth = get<QLabel>("Label32")->text();
    click("Command2(1)");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(doc().PieceCount, 0);
    EXPECT_EQ(get<QLabel>("Label32")->text(), depth);
}

TEST_F(PieceListWidgetTest, CopyAppendsItsLineWithoutTheLeadingSpace) {
    click("Command2(1)");
    EXPECT_EQ(lines().last(), "6{ 1×4 } L=500");
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(list->item(0)->text(), "1{ 1×4 } L= 100");
}

TEST_F(PieceListWidgetTest, ClickingALineMakesItsPieceCurrentAndAloneSelected) {
    doc().Pieces[5].MaterialIndex = 1;
    doc().Pieces[2].Selected = true;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());  // already current
    EXPECT_TRUE(doc().Pieces[2].Selected);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(doc().CurrentPiece, 2);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(doc().Pieces[n].Selected, n == 2) << n;
}

// The hidden material box may already show the clicked piece's material while the visible box and
// the size labels show another; the click must still bring them to the piece.
TEST_F(PieceListWidgetTest, ClickingALineBringsTheMaterialBoxesToItsPiece) {
    auto* combo1 = get<QComboBox>("Combo1");
    combo1->setCurrentIndex(1);  // piece 5, the only one selected, becomes a 2×4
    ASSERT_EQ(get<QComboBox>("Combo2")->currentIndex(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(doc().CurrentPiece, 1);
    EXPECT_EQ(combo1->currentIndex(), 0);
    EXPECT_EQ(get<QLabel>("Label9")->text(), "19");

    combo1->setCurrentIndex(1);  // and choosing the 2×4 for it now changes it
    EXPECT_EQ(doc().Pieces[1].MaterialIndex, 1);
    EXPECT_EQ(lines().first(), "1{ 2×4 } L= 100");
}

TEST_F(PieceListWidgetTest, AfterSelectAllAMaterialChangeReachesEveryPiece) {
    click("Command2(7)");
    get<QComboBox>("Combo1")->setCurrentIndex(1);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(doc().Pieces[n].MaterialIndex, 1) << n;
    EXPECT_EQ(lines().first(), "1{ 2×4 } L= 100");
}

}  // namespace
