// The copy and move dialogs through their real boxes and buttons, opened as the toolbar opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "editing/CopyMoveDialog.h"
#include "editing/PieceCommands.h"
#include "support/ScriptedPrompter.h"

using namespace kizamo;

namespace {

struct CopyMoveWindows : ::testing::Test {
    Document doc;
    ScriptedPrompter prompter;

    void SetUp() override {
        doc.Catalogue[0] = {89, 38, 1880, 0, "2×4", "0"};
        doc.CatalogueCount = 1;
    }
    void TearDown() override { EXPECT_TRUE(prompter.allUsed()); }

    int add(double x, bool selected) {
        const int n = ++doc.PieceCount;
        doc.Pieces[n] = WoodPiece{.PosX = x,
                                  .PosY = 300,
                                  .PosZ = 50,
                                  .Length = 600,
                                  .Orientation = 1,
                                  .Visible = true,
                                  .Selected = selected};
        return n;
    }

    // The dialog blocks in its own loop; `steps` run inside it once it is shown.
    static void whileOpen(std::function<void(QDialog&)> steps) {
        QTimer::singleShot(0, [steps] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
    }
    // Answers the calculator that the next click opens: the expression, or cancel when empty.
    static void answerCalculator(const QString& title, const QString& expression) {
        QTimer::singleShot(0, [title, expression] {
            QWidget* calc = QApplication::activeModalWidget();
            ASSERT_NE(calc, nullptr);
            EXPECT_EQ(calc->windowTitle(), title);
            const char* button = expression.isEmpty() ? "CancelButton" : "OKButton";
            QTest::keyClicks(calc->findChild<QLineEdit*>("Text1"), expression);
            QTest::mouseClick(calc->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }
    template <typename T>
    static T* child(QDialog& dialog, const QString& name) {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QLineEdit* box(QDialog& dialog, DistanceBox which) {
        return child<QLineEdit>(dialog, QStringLiteral("Text1(%1)").arg(static_cast<int>(which)));
    }
    static void click(QDialog& dialog, const QString& name) {
        QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
};

TEST_F(CopyMoveWindows, CopyFourTimesWithADistanceFromTheCalculator) {
    add(100, true);
    add(5000, false);
    doc.CurrentPiece = 2;
    whileOpen([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "コピー");
        for (int i = 0; i < DistanceBoxCount; ++i)
            EXPECT_EQ(box(dialog, DistanceBox(i))->text(), "0") << i;
        EXPECT_EQ(child<QComboBox>(dialog, "Combo1")->currentText(), "1");
        EXPECT_FALSE(child<QCheckBox>(dialog, "Mukai_Check")->isChecked());

        // A cancelled calculator leaves the box alone; an accepted one fills it.
        answerCalculator("木材のコピー先の距離", "");
        click(dialog, "calc_btn(3)");
        EXPECT_EQ(box(dialog, DistanceBox::Right)->text(), "0");
        answerCalculator("木材のコピー先の距離", "150*2");
        click(dialog, "calc_btn(3)");
        EXPECT_EQ(box(dialog, DistanceBox::Right)->text(), "300");

        auto* count = child<QComboBox>(dialog, "Combo1");
        count->lineEdit()->clear();
        QTest::keyClicks(count->lineEdit(), "4");
        click(dialog, "Command1");
        EXPECT_FALSE(dialog.isVisible());
    });
    const CopyMoveOutcome outcome = RunRepeatCopy(nullptr, doc, prompter);

    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.copies, 4);
    ASSERT_EQ(doc.PieceCount, 6);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(doc.Pieces[2 + k].PosX, 100 + 300 * k) << k;
    EXPECT_EQ(doc.CurrentPiece, 2);
    EXPECT_TRUE(doc.ListEventsEnabled);
}

TEST_F(CopyMoveWindows, RefusedCopyKeepsTheDialogOpenAndCancelChangesNothing) {
    for (int n = 0; n < 298; ++n) add(n, n == 0);
    whileOpen([this](QDialog& dialog) {
        auto* count = child<QComboBox>(dialog, "Combo1");
        count->setCurrentText("3");
        prompter.answers = {Prompter::Answer::Ok};
        click(dialog, "Command1");
        EXPECT_EQ(prompter.messages, QStringList{TooManyPiecesMessage});
        EXPECT_TRUE(dialog.isVisible());

        // Facing makes one copy, so the count box has nothing to say.
        click(dialog, "Mukai_Check");
        EXPECT_FALSE(count->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    const CopyMoveOutcome outcome = RunRepeatCopy(nullptr, doc, prompter);
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(doc.PieceCount, 298);
}

TEST_F(CopyMoveWindows, MoveShiftsTheSelection) {
    add(100, true);
    add(200, false);
    whileOpen([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "一括移動");
        EXPECT_EQ(dialog.findChild<QComboBox*>(), nullptr);
        box(dialog, DistanceBox::Up)->setText("50");
        box(dialog, DistanceBox::Front)->setText("12.5");
        answerCalculator("木材の移動距離", "1800-150");
        click(dialog, "calc_btn(2)");
        click(dialog, "Command1");
    });
    const CopyMoveOutcome outcome = RunBulkMove(nullptr, doc, prompter);
    EXPECT_EQ(outcome.moved, 1);
    EXPECT_EQ(doc.Pieces[1].PosX, 100 - 1650);
    EXPECT_EQ(doc.Pieces[1].PosY, 250);
    EXPECT_EQ(doc.Pieces[1].PosZ, 62.5);
    EXPECT_EQ(doc.Pieces[2].PosX, 200);
}

}  // namespace
