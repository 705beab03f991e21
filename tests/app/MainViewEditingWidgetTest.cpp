// Adding pieces through the add panel and editing them through the editing panel and toolbar,
// driven through the real controls of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editing/PieceCommands.h"
#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

class EditingWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        writeCatalogue({test::OneByFour, test::TwoByFour, test::TwoBySix});
        open();
    }
    void add(int material, const QString& length) { addPiece(length, material); }
    // The calculator blocks in its own loop; the keys are queued to run inside it.
    void answerCalculator(const QString& expression) {
        QTimer::singleShot(0, [expression] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            EXPECT_EQ(modal->windowTitle(), "木材の長さ");
            QTest::keyClicks(modal->findChild<QLineEdit*>("Text1"), expression);
            QTest::mouseClick(modal->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            if (modal->isVisible()) modal->close();
        });
    }
};

TEST_F(EditingWidgetTest, TheFirstPieceEnablesTheToolbarAndTheEditPanel) {
    EXPECT_TRUE(get<QGroupBox>("Frame6")->isHidden());
    click("Command26");
    EXPECT_FALSE(get<QGroupBox>("Frame6")->isHidden());
    EXPECT_FALSE(get("Picture6")->isEnabled());  // the views ignore the mouse while it is open
    EXPECT_EQ(get<QListWidget>("List3")->count(), 3);

    add(1, "600");
    EXPECT_TRUE(get<QGroupBox>("Frame6")->isHidden());
    EXPECT_TRUE(get("Picture6")->isEnabled());
    EXPECT_TRUE(get("Frame7")->isEnabled());
    EXPECT_TRUE(get("Frame8")->isEnabled());
    EXPECT_TRUE(get("Command2(1)")->isEnabled());
    EXPECT_EQ(listLines(), QStringList{"1{ 2×4 } L= 600"});
    EXPECT_EQ(get<QListWidget>("List1")->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(get<QComboBox>("Combo1")->currentIndex(), 1);
    EXPECT_EQ(get<QLabel>("Label9")->text(), "39");
    EXPECT_EQ(get<QLabel>("Label10")->text(), "89");
    EXPECT_EQ(get<QLabel>("Label12")->text(), "1880");
    EXPECT_EQ(doc().PieceCount, 1);
    EXPECT_EQ(doc().Pieces[1].PosX, 750);
    EXPECT_EQ(get<QLabel>("Label32")->text(), "2");
}

TEST_F(EditingWidgetTest, SizeLabelsShowTheChosenMaterialFromTheStart) {
    EXPECT_EQ(get<QLabel>("Label9")->text(), "19");
    EXPECT_EQ(get<QLabel>("Label10")->text(), "89");
    EXPECT_EQ(get<QLabel>("Label12")->text(), "1880");
    add(0, "600");  // the same material as before: the labels stay right
    EXPECT_EQ(get<QLabel>("Label9")->text(), "19");
}

TEST_F(EditingWidgetTest, CancelClosesThePanelAndChangesNothing) {
    click("Command26");
    get<QLineEdit>("Text1")->setText("900");
    click("cancel_btn");
    EXPECT_TRUE(get<QGroupBox>("Frame6")->isHidden());
    EXPECT_TRUE(get("Picture6")->isEnabled());
    EXPECT_EQ(doc().PieceCount, 0);
    EXPECT_EQ(get<QLineEdit>("Text1")->text(), "900");  // the text survives to the next opening
}

TEST_F(EditingWidgetTest, LengthTextThatIsNoNumberAddsAZeroLengthPiece) {
    add(0, "abc");
    EXPECT_EQ(listLines(), QStringList{"1{ 1×4 } L= 0"});
    EXPECT_EQ(doc().Pieces[1].Length, 0);
}

TEST_F(EditingWidgetTest, TheCalculatorAddsAtOnce) {
    click("Command26");
    get<QListWidget>("List3")->setCurrentRow(2);
    answerCalculator("1800-150");
    click("Command1");
    EXPECT_EQ(doc().PieceCount, 1);
    EXPECT_EQ(doc().Pieces[1].Length, 1650);
    EXPECT_EQ(get<QLineEdit>("Text1")->text(), "1650");
    EXPECT_EQ(listLines(), QStringList{"1{ 2×6 } L= 1650"});
}

TEST_F(EditingWidgetTest, AddingIsRefusedWithAMessageWhenTheTableIsFull) {
    doc().PieceCount = doc().CurrentPiece = MaxPieces;
    prompter.answers.push_back(Prompter::Answer::Ok);
    add(0, "600");
    EXPECT_EQ(prompter.messages, QStringList{TooManyPiecesMessage});
    EXPECT_EQ(doc().PieceCount, MaxPieces);
}

// A default catalogue that cannot be read is told, and a new drawing takes the built-in materials
// instead, so that pieces can be added all the same.
TEST_F(EditingWidgetTest, AnUnreadableCatalogueIsToldAndTheBuiltInMaterialsServe) {
    writeCatalogue({"\"壊れ\",0,19"});  // a record cut short
    prompter.answers = {Prompter::Answer::Ok};
    open();
    EXPECT_EQ(prompter.messages, QStringList{UnreadableDefaultCatalogueMessage()});
    CatalogueTable builtIn{};
    int builtInCount = 0;
    SetBuiltInCatalogue(builtIn, builtInCount);
    ASSERT_GT(builtInCount, 0);
    EXPECT_EQ(get<QListWidget>("List3")->count(), builtInCount);
    EXPECT_EQ(get<QListWidget>("List3")->item(0)->text(), builtIn[0].Name);
    add(0, "600");
    EXPECT_EQ(doc().PieceCount, 1);
}

TEST_F(EditingWidgetTest, TypedLengthGoesToEverySelectedPieceAndUndoBringsItBack) {
    add(1, "600");
    add(1, "700");
    add(1, "800");
    selectOnly({1, 2, 3});
    typeLength("450");
    EXPECT_EQ(listLines(), (QStringList{"1{ 2×4 } L= 450", "2{ 2×4 } L= 450", "3{ 2×4 } L= 450"}));
    click("Command2(4)");
    EXPECT_EQ(listLines(), (QStringList{"1{ 2×4 } L= 600", "2{ 2×4 } L= 700", "3{ 2×4 } L= 800"}));
}

TEST_F(EditingWidgetTest, MinusTenOnAShortPieceKeepsItsLengthAndShowsZero) {
    add(0, "8");
    get<QLineEdit>("Text2")->setText("8");
    click("Command12(3)");
    EXPECT_EQ(get<QLineEdit>("Text2")->text(), "0");
    EXPECT_EQ(doc().Pieces[1].Length, 8);
    click("Command12(2)");
    EXPECT_EQ(get<QLineEdit>("Text2")->text(), "10");
    EXPECT_EQ(doc().Pieces[1].Length, 18);
}

TEST_F(EditingWidgetTest, MaterialChoiceChangesTheSelectedPiecesAndTheSizeLabels) {
    add(0, "600");
    add(0, "600");
    add(0, "600");
    selectOnly({1, 3});
    get<QComboBox>("Combo1")->setCurrentIndex(2);
    EXPECT_EQ(listLines(), (QStringList{"1{ 2×6 } L= 600", "2{ 1×4 } L= 600", "3{ 2×6 } L= 600"}));
    EXPECT_EQ(get<QLabel>("Label9")->text(), "39");
    EXPECT_EQ(get<QLabel>("Label10")->text(), "129");
    EXPECT_EQ(get<QLabel>("Label12")->text(), "3650");
}

// A new piece's material goes to every piece that is still selected, whatever the material box
// showed before: the box's handler runs on the program's choice, changed or not.
TEST_F(EditingWidgetTest, AddingGivesItsMaterialToThePiecesStillSelected) {
    for (const int shownBefore : {2, 1}) {
        SCOPED_TRACE(shownBefore);
        open();
        add(0, "600");
        add(0, "700");
        selectOnly({1, 2});
        auto* combo1 = get<QComboBox>("Combo1");
        {
            const QSignalBlocker quiet(combo1);
            combo1->setCurrentIndex(shownBefore);
        }
        add(2, "800");
        // Piece 2 was current, so adding deselected it; piece 1 stayed selected.
        EXPECT_EQ(doc().Pieces[1].MaterialIndex, 2);
        EXPECT_EQ(doc().Pieces[2].MaterialIndex, 0);
        EXPECT_EQ(doc().Pieces[3].MaterialIndex, 2);
        EXPECT_EQ(listLines(),
                  (QStringList{"1{ 2×6 } L= 600", "2{ 1×4 } L= 700", "3{ 2×6 } L= 800"}));
        EXPECT_EQ(get<QLabel>("Label10")->text(), "129");
    }
}

TEST_F(EditingWidgetTest, HiddenMaterialBoxFollowsTheCurrentPiece) {
    add(0, "600");
    get<QComboBox>("Combo2")->setCurrentIndex(1);
    EXPECT_EQ(doc().Pieces[1].MaterialIndex, 1);
    EXPECT_EQ(get<QComboBox>("Combo1")->currentIndex(), 1);
    EXPECT_EQ(listLines(), QStringList{"1{ 2×4 } L= 600"});
}

TEST_F(EditingWidgetTest, RotateTurnsTheCurrentPieceAndUndoTurnsItBack) {
    add(1, "600");
    click("Command2(3)");
    EXPECT_EQ(doc().Pieces[1].Orientation, 2);
    click("Command2(4)");
    EXPECT_EQ(doc().Pieces[1].Orientation, 1);
}

// Stepping back, or deleting the current piece, makes another piece current: the editing frame
// shows that piece's material and sizes and gives the material to no piece.
TEST_F(EditingWidgetTest, UndoAndDeleteShowTheMaterialOfThePieceTheyMakeCurrent) {
    for (const char* command : {"Command2(4)", "Command2(2)"}) {
        SCOPED_TRACE(command);
        open();
        add(1, "900");
        add(2, "600");
        if (QString(command) == "Command2(4)") selectOnly({1, 2});
        click(command);  // the 2×6 goes; the 2×4 is current
        ASSERT_EQ(doc().PieceCount, 1);
        ASSERT_EQ(doc().CurrentPiece, 1);
        EXPECT_EQ(doc().Pieces[1].MaterialIndex, 1);
        EXPECT_EQ(get<QComboBox>("Combo1")->currentIndex(), 1);
        EXPECT_EQ(get<QComboBox>("Combo2")->currentIndex(), 1);
        EXPECT_EQ(get<QLabel>("Label9")->text(), "39");
        EXPECT_EQ(get<QLabel>("Label10")->text(), "89");

        // Choosing the material shown before now changes the piece.
        get<QComboBox>("Combo1")->setCurrentIndex(2);
        EXPECT_EQ(doc().Pieces[1].MaterialIndex, 2);
    }
}

TEST_F(EditingWidgetTest, UndoKeepsTwentyStepsAndReturnsToTheEmptyDrawing) {
    add(1, "600");
    for (int i = 0; i < 25; ++i) typeLength(QString::number(100 + i));
    EXPECT_EQ(get<QLabel>("Label32")->text(), "20");
    for (int i = 0; i < 20; ++i) click("Command2(4)");
    EXPECT_EQ(get<QLabel>("Label32")->text(), "0");
    EXPECT_EQ(doc().Pieces[1].Length, 104);  // the state before the sixth change
    click("Command2(4)");
    EXPECT_EQ(doc().Pieces[1].Length, 104);

    // A fresh window: stepping back past its first piece empties the list again.
    open();
    add(1, "600");
    click("Command2(4)");
    EXPECT_EQ(doc().PieceCount, 0);
    EXPECT_EQ(doc().CurrentPiece, 0);
    EXPECT_TRUE(listLines().isEmpty());
}

TEST_F(EditingWidgetTest, EnterWithShiftDoesNotConfirm) {
    click("Command26");
    QTest::keyClick(get<QLineEdit>("Text1"), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(doc().PieceCount, 0);
    EXPECT_FALSE(get<QGroupBox>("Frame6")->isHidden());
}

}  // namespace
