// The pointer over the main window's controls: the operation guide, the piece list's width and
// leaving the enlarged 3D view.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/HelpPanel.h"
#include "support/MainWindowHarness.h"
#include "views/ViewWidget.h"

using namespace kizamo;

namespace {

class HoverWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        open().resize(1200, 800);
        panel = get<HelpPanel>("HELP_Frame");
        ASSERT_NE(panel, nullptr);
    }
    HelpPanel* panel = nullptr;
};

TEST_F(HoverWidgetTest, EachControlShowsItsMessageAndOthersKeepTheLastOne) {
    hover("Picture5");
    EXPECT_EQ(panel->bottomText(),
              "真上から見た図です。\n[Shiftキ－]を押しながら[方向キー]"
              "を押すと、\n寸法指定で移動出来ます。");
    EXPECT_EQ(panel->leftText(), "図面を拡大します。");
    EXPECT_EQ(panel->rightText(), "図面を縮小します。");

    hover("save_btn");
    EXPECT_EQ(panel->bottomText(), "図面を保管します。");
    EXPECT_EQ(panel->leftText(), "");
    hover("Command2(7)");  // "全て選択" has no message of its own
    EXPECT_EQ(panel->bottomText(), "図面を保管します。");

    hover("Command2(3)");
    EXPECT_EQ(panel->leftText(), "[クリック]するごとに、木の向きが変わります。");
}

TEST_F(HoverWidgetTest, ThePieceImageReplacesTheViewsMessage) {
    hover("Picture5");
    hover(get("Picture5")->findChild<GrainImage*>());
    EXPECT_EQ(panel->bottomText(), "");  // message 2 has no bottom line
    EXPECT_EQ(panel->rightText(), "[右クリック]は使えません。");
}

TEST_F(HoverWidgetTest, PieceListWidensAndTheViewsNarrowItAgain) {
    auto* list = get<QListWidget>("List1");
    hover("List1");
    EXPECT_EQ(list->width(), 200);  // 3000 twips
    EXPECT_EQ(panel->bottomText(), "使用している木材の一覧表です。");
    hover("Picture6");
    EXPECT_EQ(list->width(), 125);  // 1875 twips
}

TEST_F(HoverWidgetTest, TouchingThePieceListLeavesTheEnlarged3DView) {
    QTest::mouseClick(get<QPushButton>("Command15"), Qt::LeftButton);
    ASSERT_EQ(window->layoutState(), LayoutState::ThreeDEnlarged);
    hover("List1");
    EXPECT_EQ(window->layoutState(), LayoutState::Standard);
    EXPECT_EQ(get<QPushButton>("Command15")->text(), "拡大表示");
}

}  // namespace
