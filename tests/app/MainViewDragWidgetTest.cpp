// Dragging the current piece in the real main window with mouse events: the zone under the
// pointer, a move snapped to the grid, stretches held at 30 mm and at the stock length, and keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "support/MainWindowHarness.h"
#include "views/ViewWidget.h"

using namespace kizamo;

namespace {

class DragWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        writeCatalogue({"\"2×4\",0,39,89,1880,0"});
        open();
        ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
        addPiece("600");
        top = get("Picture5");
        image = top->findChild<GrainImage*>();
        ASSERT_TRUE(image && image->isVisible());
    }
    WoodPiece& piece() { return doc().Pieces[1]; }
    QString coordinateLabel() { return get<QLabel>("xy")->text(); }

    // Presses at `from` on the top view's piece image, moves by `by` pixels and releases.
    void drag(QPoint from, QPoint by) {
        QTest::mouseMove(image, from);
        QTest::mousePress(image, Qt::LeftButton, {}, from);
        QTest::mouseMove(image, from + by / 2);
        QTest::mouseMove(image, from + by);
        QTest::mouseRelease(image, Qt::LeftButton, {}, from + by);
    }

    QWidget* top = nullptr;
    GrainImage* image = nullptr;
};

TEST_F(DragWidgetTest, TheZoneUnderThePointerIsNamed) {
    const int middle = image->height() / 2;
    QTest::mouseMove(image, QPoint(image->width() / 2, middle));
    EXPECT_EQ(coordinateLabel(), "ここは移動");
    QTest::mouseMove(image, QPoint(image->width() - 5, middle));  // end zones are 28 mm
    EXPECT_EQ(coordinateLabel(), "ここは右->");
    QTest::mouseMove(image, QPoint(4, middle));
    EXPECT_EQ(coordinateLabel(), "ここは左<-");
}

TEST_F(DragWidgetTest, AMoveLandsOnTheGridWhenSnappingIsOn) {
    get<QCheckBox>("Grid_Check")->setChecked(true);
    const double startZ = piece().PosZ;
    drag(QPoint(image->width() / 2, image->height() / 2), QPoint(81, 0));  // about 152 mm
    EXPECT_EQ(piece().PosX, 900);  // 750 + 151.875 = 901.875, down to the 50 mm grid
    EXPECT_EQ(piece().PosZ, startZ);
    EXPECT_EQ(piece().Length, 600);
}

TEST_F(DragWidgetTest, StretchingStopsAtTheStockLengthAndAtThirtyMillimetres) {
    const int middle = image->height() / 2;
    drag(QPoint(image->width() - 3, middle), QPoint(800, 0));
    EXPECT_EQ(piece().Length, 1880);
    EXPECT_EQ(piece().PosX, 750);

    drag(QPoint(image->width() - 3, middle), QPoint(-image->width() - 100, 0));
    EXPECT_EQ(piece().Length, 30);
}

TEST_F(DragWidgetTest, ArrowKeysMoveTheSelectedPieceByOneMillimetre) {
    QTest::mouseMove(top, QPoint(5, top->height() - 5));  // the background takes the focus
    ASSERT_TRUE(top->hasFocus());
    const double x = piece().PosX;
    QTest::keyClick(top, Qt::Key_Right);
    QTest::keyClick(top, Qt::Key_Right);
    EXPECT_EQ(piece().PosX, x + 2);
    QTest::keyClick(top, Qt::Key_Space);
    EXPECT_EQ(piece().Orientation, 2);
}

TEST_F(DragWidgetTest, ABackgroundClickZoomsIn) {
    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(top->width() - 10, top->height() - 10));
    EXPECT_EQ(get<QScrollBar>("size")->value(), 4);
    QTest::mouseClick(top, Qt::RightButton, {}, QPoint(top->width() - 10, top->height() - 10));
    EXPECT_EQ(get<QScrollBar>("size")->value(), 3);
}

}  // namespace
