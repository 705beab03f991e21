// The pointer over the main window's controls: the operation guide, the piece list's width and
// leaving the enlarged 3D view.
#include <gtest/gtest.h>

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/HelpPanel.h"
#include "app/MainView.h"
#include "support/ScriptedPrompter.h"
#include "views/ViewWidget.h"

using namespace kizamo;

namespace {

class HoverWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.AppFolder = dir.path();
        view = std::make_unique<MainView>(
            session, prompter, MainViewRequest{"棚.dtf", "棚.dtf", StartKind::NewDrawing});
        view->resize(1200, 800);
        panel = view->findChild<HelpPanel*>("HELP_Frame");
        ASSERT_NE(panel, nullptr);
    }
    void enter(const QString& name) {
        QWidget* control = view->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        QEvent event(QEvent::Enter);
        QCoreApplication::sendEvent(control, &event);
    }

    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
    std::unique_ptr<MainView> view;
    HelpPanel* panel = nullptr;
};

TEST_F(HoverWidgetTest, EachControlShowsItsMessageAndOthersKeepTheLastOne) {
    enter("Picture5");
    EXPECT_EQ(panel->bottomText(),
              "真上から見た図です。\n[Shiftキ－]を押しながら[方向キー]"
              "を押すと、\n寸法指定で移動出来ます。");
    EXPECT_EQ(panel->leftText(), "図面を拡大します。");
    EXPECT_EQ(panel->rightText(), "図面を縮小します。");

    enter("save_btn");
    EXPECT_EQ(panel->bottomText(), "図面を保管します。");
    EXPECT_EQ(panel->leftText(), "");
    enter("Command2(7)");  // "全て選択" has no message of its own
    EXPECT_EQ(panel->bottomText(), "図面を保管します。");

    enter("Command2(3)");
    EXPECT_EQ(panel->leftText(), "[クリック]するごとに、木の向きが変わります。");
}

TEST_F(HoverWidgetTest, ThePieceImageReplacesTheViewsMessage) {
    enter("Picture5");
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(view->findChild<QWidget*>("Picture5")->findChild<GrainImage*>(),
                                &event);
    EXPECT_EQ(panel->bottomText(), "");  // message 2 has no bottom line
    EXPECT_EQ(panel->rightText(), "[右クリック]は使えません。");
}

TEST_F(HoverWidgetTest, PieceListWidensAndTheViewsNarrowItAgain) {
    auto* list = view->findChild<QListWidget*>("List1");
    enter("List1");
    EXPECT_EQ(list->width(), 200);  // 3000 twips
    EXPECT_EQ(panel->bottomText(), "使用している木材の一覧表です。");
    enter("Picture6");
    EXPECT_EQ(list->width(), 125);  // 1875 twips
}

TEST_F(HoverWidgetTest, TouchingThePieceListLeavesTheEnlarged3DView) {
    QTest::mouseClick(view->findChild<QPushButton*>("Command15"), Qt::LeftButton);
    ASSERT_EQ(view->layoutState(), LayoutState::ThreeDEnlarged);
    enter("List1");
    EXPECT_EQ(view->layoutState(), LayoutState::Standard);
    EXPECT_EQ(view->findChild<QPushButton*>("Command15")->text(), "拡大表示");
}

}  // namespace
