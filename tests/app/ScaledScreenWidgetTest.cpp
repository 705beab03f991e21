// The main window on a screen with two pixels to the unit (QT_SCALE_FACTOR=2, run by the test
// ScaledScreen): the 3D picture is rendered in the screen's pixels, picks there and is
// photographed whole, and the window's texts still fit their controls. Skipped on an unscaled
// screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "scene3d/Scene3DController.h"
#include "support/MainWindowHarness.h"
#include "views/ViewWidget.h"

using namespace kizamo;

namespace {

class ScaledScreen : public test::MainWindowHarness {
protected:
    void SetUp() override {
        if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
        MainWindowHarness::SetUp();
    }
    QWidget* area() { return get("Picture1"); }
    Scene3DController& controller() { return *window->findChild<Scene3DController*>(); }
};

// Three boards side by side, their wide faces to the viewer; board 1 is current.
TEST_F(ScaledScreen, The3DPictureHasTheScreensPixelsAndPicksThere) {
    const QString panel = QStringLiteral("0,600,6,#TRUE#,%1,0,0,0,0,0,0,0,0,0,0,0");
    test::WriteCp932Lines(inFolder("衝立.dtf"),
                          {"\"V10G\"", "[zairyo],1", "\"1×12\",0,20,300,1820,980", "[Sunposen],0",
                           "[data]", panel.arg(0), panel.arg(400), panel.arg(800)});
    open("衝立.dtf", StartKind::OpenDrawing);
    ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
    const RgbaImage& picture = controller().engine().picture();
    EXPECT_EQ(picture.width, 2 * area()->width());
    EXPECT_EQ(picture.height, 2 * area()->height());

    // The boards' middles along the picture's middle row, in the picture's pixels.
    const auto background = [&](int x, int y) {
        const uint32_t p = picture.pixels[size_t(y) * picture.width + x];
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return r > 215 && g > 215 && b > 215 && qAbs(r - b) < 8;
    };
    const int y = picture.height / 2;
    std::vector<int> middles;
    for (int x = 0, start = -1; x <= picture.width; ++x) {
        const bool on = x < picture.width && !background(x, y);
        if (on && start < 0) start = x;
        if (!on && start >= 0) {
            if (x - start > 20) middles.push_back((start + x) / 2);
            start = -1;
        }
    }
    ASSERT_EQ(middles.size(), 3u);
    // A click on the third board, in the view's units, picks the third board.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(middles[2] / 2, y / 2));
    EXPECT_EQ(doc().CurrentPiece, 3);
    // A photo keeps all of the picture.
    click("Command11");
    click("Command3(0)");
    const RgbaImage photo = ReadBmpFile(inFolder("衝立Img0.BMP")).image;
    EXPECT_EQ(photo.width, picture.width);
    EXPECT_EQ(photo.height, picture.height);
}

// No caption of a label, button or frame is cut off: the scaled screen's fonts measure a little
// differently from the unscaled one's.
TEST_F(ScaledScreen, CaptionsFitTheirControls) {
    writeCatalogue({test::OneByFour, test::TwoByFour});
    open();
    ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
    addPiece("1800");
    int measured = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->width() < 2) continue;
        QString text;
        int room = control->contentsRect().width();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->wordWrap() || label->text().contains('\n')) continue;
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
            room -= button->icon().isNull() ? 4 : button->iconSize().width() + 4;
            if (button->inherits("QCheckBox")) room -= 20;
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            text = frame->title();
        }
        if (text.isEmpty()) continue;
        ++measured;
        EXPECT_LE(control->fontMetrics().horizontalAdvance(text), room)
            << control->objectName().toStdString() << " " << text.toStdString();
    }
    EXPECT_GT(measured, 40);  // the left panel, the toolbar frame, the view and 3D controls
}

// The front and top views draw their grid and outlines in the screen's pixels, over the whole
// raster, not into the quarter that the view's units would cover.
TEST_F(ScaledScreen, ViewsDrawInTheScreensPixels) {
    writeCatalogue({test::OneByFour});
    open();
    ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
    addPiece("1800");
    for (const char* name : {"Picture6", "Picture5"}) {
        SCOPED_TRACE(name);
        auto* view = get<ViewWidget>(name);
        const QImage& raster = view->raster();
        EXPECT_EQ(raster.size(), view->size() * 2);
        EXPECT_EQ(raster.devicePixelRatio(), 2);
        // Grid lines cross the bottom right quarter.
        const int y = raster.height() - 3;
        int grid = 0;
        for (int x = raster.width() / 2; x < raster.width(); ++x)
            if (raster.pixel(x, y) == qRgb(155, 155, 155)) ++grid;
        EXPECT_GT(grid, 10);
    }
}

}  // namespace
