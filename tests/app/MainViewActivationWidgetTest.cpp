// Activating the main window: back from one of the program's own windows it shows the first
// guide message again; back from another application it leaves everything as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/HelpPanel.h"
#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

const QString FirstMessage = QStringLiteral("まず最初に[木を追加]で木を選択しましょう。");

class ActivationWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        open();
        ASSERT_NO_FATAL_FAILURE(show(QSize(1200, 800)));
        guide = get<HelpPanel>("HELP_Frame");
        ASSERT_NE(guide, nullptr);
        activate(window.get());
        guide->msg_set(2);
        ASSERT_NE(guide->bottomText(), FirstMessage);
    }
    // What the window system does when the user brings `target` to the front; nullptr is a
    // window of another application.
    static void activate(QWidget* target) {
        QApplication::setActiveWindow(target);
        QCoreApplication::processEvents();
    }
    HelpPanel* guide = nullptr;
};

TEST_F(ActivationWidgetTest, BackFromOwnWindowRefreshes) {
    QWidget sheet;
    sheet.show();
    activate(&sheet);
    activate(window.get());
    EXPECT_EQ(guide->bottomText(), FirstMessage);
}

TEST_F(ActivationWidgetTest, BackFromAnotherApplicationKeepsEverything) {
    activate(nullptr);
    activate(window.get());
    EXPECT_NE(guide->bottomText(), FirstMessage);
}

}  // namespace
