// The piece list in the main window: lines after copy and delete, choosing a line, check marks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/MainView.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

class PieceListWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.AppFolder = dir.path();
        test::WriteCp932Lines(dir.filePath("Zairyo.dat"),
                              {"\"1×4\",0,19,89,1880,0", "\"2×4\",1,39,89,1880,0"});
        view = std::make_unique<MainView>(
            session, prompter, MainViewRequest{"棚.dtf", "棚.dtf", StartKind::NewDrawing});
        list = view->findChild<QListWidget*>("List1");
        for (int n = 1; n <= 5; ++n) add(QString::number(n * 100));
    }
    void add(const QString& length) {
        QTest::mouseClick(view->findChild<QToolButton*>("Command26"), Qt::LeftButton);
        auto* text1 = view->findChild<QLineEdit*>("Text1");
        text1->setText(length);
        QTest::keyClick(text1, Qt::Key_Return);
    }
    void click(const char* name) {
        QTest::mouseClick(view->findChild<QToolButton*>(name), Qt::LeftButton);
    }
    QStringList lines() const {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    Document& doc() { return view->document(); }

    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
    std::unique_ptr<MainView> view;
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

TEST_F(PieceListWidgetTest, AfterSelectAllAMaterialChangeReachesEveryPiece) {
    click("Command2(7)");
    view->findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(doc().Pieces[n].MaterialIndex, 1) << n;
    EXPECT_EQ(lines().first(), "1{ 2×4 } L= 100");
}

}  // namespace
