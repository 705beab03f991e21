// Finding one's way as a desktop user expects: the wheel over the views, Home for the whole
// design, Ctrl+Y after undo, the window's keys in a length box once its typing is applied, and
// the length box's warning for a piece longer than its stock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "model/PieceExtents.h"
#include "support/MainWindowHarness.h"
#include "views/ViewNavigation.h"

using namespace kizamo;

namespace {

class NavigationWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        writeCatalogue({test::OneByFour, test::TwoByFour, test::TwoBySix});
        open();
        ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // A wheel turn over `view` at `at`: eighths of a degree, or pixels from a touchpad.
    static void turn(QWidget* view, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = {},
                     QPoint pixels = {}) {
        QWheelEvent event(at, view->mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &event);
    }
    void press(QWidget* focus, int key, Qt::KeyboardModifiers modifiers = {}) {
        focus->setFocus();
        QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
    }
    int bar(const char* name) { return get<QScrollBar>(name)->value(); }
    int zoom() { return ZoomTable[static_cast<size_t>(bar("size"))]; }
    // The design millimetre at pixel `px` of a view across (X) or down (Y or Z).
    double across(int px) { return bar("DispSC") + px * 15.0 / zoom(); }
    double down(const char* scrollBar, int px) { return bar(scrollBar) + px * 15.0 / zoom(); }
    // True when both views show every piece whole, with the overall-size indicators beyond.
    bool showsWholeDesign() {
        const PieceBounds b = BoundsOfPieces(doc());
        const QWidget* front = get("Picture6");
        const QWidget* top = get("Picture5");
        const auto within = [](double lo, double hi, double room, int from, int px, int zoom) {
            return from <= lo && hi + room / zoom <= from + px * 15.0 / zoom;
        };
        return within(b.MinX, b.MaxX, FitRoomRight, bar("DispSC"), top->width(), zoom()) &&
               within(b.MinY, b.MaxY, FitRoomBelowFront, bar("DispSCY"), front->height(),
                      zoom()) &&
               within(b.MinZ, b.MaxZ, FitRoomBelowTop, bar("DispSCZ"), top->height(), zoom());
    }
};

TEST_F(NavigationWidgetTest, WheelScrollsThroughTheScrollBars) {
    for (int n = 0; n < 3; ++n) addPiece("1800");
    QWidget* front = get("Picture6");
    QWidget* top = get("Picture5");
    const QPoint middle(200, 100);
    const int y = bar("DispSCY"), x = bar("DispSC"), z = bar("DispSCZ");

    // A notch down moves the front view's picture up: its offset grows by 60 pixels' worth.
    turn(front, middle, {0, -120});
    EXPECT_EQ(bar("DispSCY"), y + 112);  // 60 px at 15/8 mm per pixel, the half mm carried
    EXPECT_EQ(bar("DispSC"), x);
    EXPECT_EQ(bar("DispSCZ"), z);
    // Shift turns it across both views; a touchpad's pixels scroll the top view's depth.
    turn(front, middle, {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(bar("DispSC"), x + 112);
    turn(top, middle, {}, {}, {0, -16});
    EXPECT_EQ(bar("DispSCZ"), z + 30);
    turn(top, middle, {}, {}, {-8, 0});
    EXPECT_EQ(bar("DispSC"), x + 112 + 15);
    // Over the current piece's picture the wheel scrolls its view as well.
    turn(get("PieceImage_T"), {5, 5}, {0, -120});
    EXPECT_EQ(bar("DispSCZ"), z + 30 + 112);

    // Far up the scroll bar's range holds: no offset below its minimum.
    for (int n = 0; n < 50; ++n) turn(front, middle, {0, 120});
    EXPECT_EQ(bar("DispSCY"), get<QScrollBar>("DispSCY")->minimum());
    EXPECT_EQ(zoom(), 8);
}

TEST_F(NavigationWidgetTest, CtrlWheelZoomsAboutThePointer) {
    for (int n = 0; n < 3; ++n) addPiece("1800");
    QWidget* top = get("Picture5");
    QWidget* front = get("Picture6");
    const QPoint at(300, 150);
    for (const auto& [view, depthBar, angle, pixels, position] :
         {std::tuple{top, "DispSCZ", QPoint(0, 120), QPoint(), 4},
          std::tuple{front, "DispSCY", QPoint(0, 240), QPoint(), 6},
          std::tuple{top, "DispSCZ", QPoint(), QPoint(0, -80), 5}}) {
        SCOPED_TRACE(position);
        const double x = across(at.x()), v = down(depthBar, at.y());
        turn(view, at, angle, Qt::ControlModifier, pixels);
        EXPECT_EQ(bar("size"), position);
        EXPECT_NEAR(across(at.x()), x, 1 + 15.0 / zoom());
        EXPECT_NEAR(down(depthBar, at.y()), v, 1 + 15.0 / zoom());
    }
}

TEST_F(NavigationWidgetTest, HomeZoomsToTheWholeDesign) {
    addPiece("1800");
    addPiece("900", 2);
    doc().Pieces[2].PosX = 2500;  // far to the right, out of sight at a large zoom
    get<QScrollBar>("size")->setValue(10);
    ASSERT_FALSE(showsWholeDesign());

    press(get("Picture5"), Qt::Key_Home);
    EXPECT_LT(bar("size"), 10);
    EXPECT_TRUE(showsWholeDesign());
    // The largest such zoom: one step more loses a part of the design.
    const int fitted = bar("size");
    get<QScrollBar>("size")->setValue(fitted + 1);
    EXPECT_FALSE(showsWholeDesign());

    // In a length box Home moves the cursor, as it always did.
    auto* text2 = get<QLineEdit>("Text2");
    text2->setCursorPosition(2);
    press(text2, Qt::Key_Home);
    EXPECT_EQ(text2->cursorPosition(), 0);
    EXPECT_EQ(bar("size"), fitted + 1);
    // In the piece list Home goes to the first line.
    auto* list = get<QListWidget>("List1");
    list->setCurrentRow(1);
    press(list, Qt::Key_Home);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(bar("size"), fitted + 1);
    EXPECT_NE(get("Frame10")->toolTip().indexOf("Home"), -1);
    // The button beside the zoom bar does what Home does.
    click("FitDesign");
    EXPECT_EQ(bar("size"), fitted);
    EXPECT_TRUE(showsWholeDesign());
}

TEST_F(NavigationWidgetTest, CtrlYRedoesUntilTheNextChange) {
    addPiece("600");
    addPiece("700");
    typeLength("750");
    auto* counter = get<QLabel>("Label32");
    auto* forward = get<QLabel>("RedoSteps");
    const QString depth = counter->text();
    QWidget* list = get("List1");
    EXPECT_TRUE(forward->isHidden());

    press(list, Qt::Key_Z, Qt::ControlModifier);
    press(list, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(doc().PieceCount, 1);
    EXPECT_TRUE(forward->isVisible());
    EXPECT_NE(forward->text().indexOf("2"), -1);

    press(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc().PieceCount, 2);
    EXPECT_EQ(doc().Pieces[2].Length, 700);
    press(get("Picture5"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc().Pieces[2].Length, 750);
    EXPECT_EQ(listLines().size(), 2);
    EXPECT_EQ(counter->text(), depth);
    EXPECT_TRUE(forward->isHidden());

    // After a step back, a change ends the steps forward.
    press(list, Qt::Key_Z, Qt::ControlModifier);
    typeLength("800");
    EXPECT_TRUE(forward->isHidden());
    press(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc().Pieces[2].Length, 800);
}

// Enter applies the typing; from then on Ctrl+Z in the box undoes the change to the pieces,
// Ctrl+Y redoes it and Ctrl+S saves, the focus staying in the box.
TEST_F(NavigationWidgetTest, WindowKeysReachThroughALengthBoxOnceItsTypingIsApplied) {
    addPiece("600");
    auto* text2 = get<QLineEdit>("Text2");
    text2->setFocus();
    text2->selectAll();
    QTest::keyClicks(text2, "450");
    QTest::keyClick(text2, Qt::Key_Return);
    ASSERT_EQ(doc().Pieces[1].Length, 450);

    press(text2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc().Pieces[1].Length, 600);
    EXPECT_EQ(text2->text(), "600");
    EXPECT_TRUE(text2->hasFocus());
    press(text2, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc().Pieces[1].Length, 450);

    prompter.answers = {Prompter::Answer::No};
    press(text2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompter.messages, QStringList{test::SaveQuestion});

    // Typing not yet applied keeps the box's own undo.
    QTest::keyClicks(text2, "9");
    press(text2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text2->text(), "450");
    EXPECT_EQ(doc().Pieces[1].Length, 450);
}

TEST_F(NavigationWidgetTest, LengthBoxWarnsOfAPieceLongerThanItsStock) {
    addPiece("600");  // 1×4, stock 1880
    auto* text2 = get<QLineEdit>("Text2");
    const QString hint = text2->toolTip();
    const QColor plain = text2->palette().color(QPalette::Base);

    typeLength("6780");
    EXPECT_EQ(doc().Pieces[1].Length, 6780);  // nothing refused
    EXPECT_EQ(text2->toolTip(),
              "定尺 1880mm より長い木材です。材料取りでは定尺超過になります。");
    EXPECT_NE(text2->palette().color(QPalette::Base), plain);

    // A material with a longer stock: the stock length follows the material.
    get<QComboBox>("Combo1")->setCurrentIndex(2);  // 2×6, stock 3650
    EXPECT_EQ(text2->toolTip(),
              "定尺 3650mm より長い木材です。材料取りでは定尺超過になります。");
    // Exactly the stock length is no warning; the next piece is judged on its own.
    typeLength("3650");
    EXPECT_EQ(text2->toolTip(), hint);
    EXPECT_EQ(text2->palette().color(QPalette::Base), plain);
    typeLength("3651");
    addPiece("900");
    EXPECT_EQ(text2->toolTip(), hint);
    click("Command2(4)");  // back to the long piece as the current one
    EXPECT_NE(text2->toolTip(), hint);
}

}  // namespace
