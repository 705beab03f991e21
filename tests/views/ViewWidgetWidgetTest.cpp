// The views on screen: the raster keeps what is drawn until the grid clears it, lines land on
// whole pixels, the grain image covers its piece, and missing or broken pictures show nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "views/ViewPanes.h"
#include "views/ViewRedraw.h"
#include "views/ViewZoom.h"

using namespace kizamo;

namespace {

const QRgb Background = qRgb(128, 128, 128);
const QRgb White = qRgb(255, 255, 255);

// Both views at 400 × 300 pixels, zoom 8 (15 twips a pixel at 8 twips per mm: 1.875 mm a pixel).
struct Screen : ::testing::Test {
    Document doc;
    ViewState state;
    ColorTable colours{};
    ViewWidget front{ViewKind::Front};
    ViewWidget top{ViewKind::Top};
    ViewPanes panes{doc, state, colours, front, top};

    void SetUp() override {
        doc.Catalogue[0] = {89, 39, 1880, 0, "2×4", "0"};
        doc.CatalogueCount = 1;
        front.resize(400, 300);
        top.resize(400, 300);
        panes.takeSizes();
    }
    int add(double x, double y, double z, double length) {
        const int n = ++doc.PieceCount;
        doc.Pieces[n] = {};
        doc.Pieces[n].PosX = x;
        doc.Pieces[n].PosY = y;
        doc.Pieces[n].PosZ = z;
        doc.Pieces[n].Length = length;
        doc.Pieces[n].Orientation = 1;
        doc.Pieces[n].Visible = true;
        doc.CurrentPiece = n;
        return n;
    }
};

TEST_F(Screen, RasterKeepsMarkersUntilTheGridIsDrawnAgain) {
    add(150, 150, 150, 300);
    panes.run([](ViewContext& v) { RedrawViews(v); });
    // A marker drawn between redraws, as the corner catching does.
    panes.run([](ViewContext& v) {
        v.top.rectangle({30 * 15, 40 * 15}, {34 * 15, 44 * 15}, CanvasRgb(255, 0, 0), true);
    });
    EXPECT_EQ(top.raster().pixel(32, 42), qRgb(255, 0, 0));
    panes.run([](ViewContext& v) { DrawPiece(v, false); });
    EXPECT_EQ(top.raster().pixel(32, 42), qRgb(255, 0, 0));
    panes.run([](ViewContext& v) { DrawGrid(v); });
    EXPECT_EQ(top.raster().pixel(32, 42), Background);
}

TEST_F(Screen, LinesAreOnePixelWideAndFarLinesAreCutToTheView) {
    panes.run([](ViewContext& v) {
        v.front.clear(CanvasRgb(0, 0, 0));
        v.front.line({0, 150}, {1500, 150}, CanvasRgb(255, 255, 255));
        v.front.line({-1e12, 300}, {1e12, 300}, CanvasRgb(0, 255, 0));
        v.front.line({std::nan(""), 450}, {1500, 450}, CanvasRgb(0, 0, 255));
        const CanvasPoint far[] = {{-1e9, 600}, {1e9, 600}, {1e9, 1e9}};
        v.front.polyline(far, false, CanvasRgb(255, 0, 255));
        v.front.line({0, 750}, {1500, 750}, CanvasRgb(255, 255, 0), LineStyle::Dotted);
        v.front.line({1500, 900}, {0, 1050}, CanvasRgb(255, 255, 255));
    });
    const QImage& raster = front.raster();
    for (int x = 0; x <= 100; ++x) EXPECT_EQ(raster.pixel(x, 10), White) << x;
    EXPECT_EQ(raster.pixel(50, 9), qRgb(0, 0, 0));
    EXPECT_EQ(raster.pixel(50, 11), qRgb(0, 0, 0));
    EXPECT_EQ(raster.pixel(0, 20), qRgb(0, 255, 0));
    EXPECT_EQ(raster.pixel(399, 20), qRgb(0, 255, 0));
    EXPECT_EQ(raster.pixel(50, 30), qRgb(0, 0, 0));  // the line with no start is left out
    EXPECT_EQ(raster.pixel(200, 40), qRgb(255, 0, 255));
    int dots = 0;
    for (int x = 0; x <= 100; ++x) dots += raster.pixel(x, 50) == qRgb(255, 255, 0);
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 90);
    // A diagonal: one pixel in each column from (100, 60) to (0, 70), ends included.
    EXPECT_EQ(raster.pixel(100, 60), White);
    EXPECT_EQ(raster.pixel(0, 70), White);
    for (int x = 0; x <= 100; ++x) {
        int lit = 0;
        for (int y = 58; y <= 72; ++y) lit += raster.pixel(x, y) == White;
        EXPECT_EQ(lit, 1) << x;
    }
}

TEST_F(Screen, GrainImageCoversThePiecesBoxAndTheTitleFollowsTheScroll) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(qRgb(200, 0, 0));
    panes.setGrainPictures({red, red, red});
    // 600 mm along X at zoom 8: 4800 twips, 320 pixels; 30 mm in from the left is 16 pixels.
    const int n = add(750, 750, 800, 600);
    state.ScrollX = 720;
    state.ScrollZ = 780;
    state.ScrollY = 700;
    panes.run([](ViewContext& v) { RedrawViews(v); });

    EXPECT_TRUE(top.pieceImage()->isVisibleTo(&top));
    EXPECT_EQ(top.pieceImage()->geometry(), QRect(16, 11, 320, 47));  // 89 mm: 47.47 pixels
    const QImage shot = top.grab().toImage();
    EXPECT_EQ(shot.pixel(top.pieceImage()->geometry().center()), qRgb(200, 0, 0));
    // The outline's far edges show beside the image.
    const QRect image = top.pieceImage()->geometry();
    EXPECT_EQ(shot.pixel(image.right() + 1, image.center().y()), White);
    EXPECT_EQ(shot.pixel(image.center().x(), image.bottom() + 1), White);
    EXPECT_EQ(top.title()->text(), "上から見た図");
    EXPECT_EQ(top.title()->pos(), QPoint(0, 0));

    doc.Pieces[n].Visible = false;
    panes.run([](ViewContext& v) { DrawPiece(v, true); });
    EXPECT_FALSE(top.pieceImage()->isVisibleTo(&top));
}

TEST_F(Screen, MissingOrBrokenGrainFilesShowNoImage) {
    QTemporaryDir dir;
    QFile broken(dir.filePath("mokume_X.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM\x10\x00 not really a bitmap");
    broken.close();
    const GrainPictures pictures = LoadGrainPictures(dir.path());
    EXPECT_TRUE(pictures.X.isNull());
    EXPECT_TRUE(pictures.Y.isNull());

    panes.setGrainPictures(pictures);
    add(40, 40, 40, 150);
    panes.run([](ViewContext& v) { RedrawViews(v); });
    // The image is still there to be grabbed, but lets the raster show through.
    ASSERT_TRUE(top.pieceImage()->isVisibleTo(&top));
    const QRect image = top.pieceImage()->geometry();
    const QImage shot = top.grab().toImage();
    EXPECT_EQ(shot.pixel(image.center()), top.raster().pixel(image.center()));
}

TEST_F(Screen, LengthOfTheCurrentPieceGoesToTheLengthBoxesOnce) {
    QStringList written;
    panes.lengthWritten = [&](const QString& text) { written << text; };
    add(0, 0, 0, 450.8);
    panes.run([](ViewContext& v) { RedrawViews(v); });
    panes.run([](ViewContext& v) { DrawGrid(v); });
    EXPECT_EQ(written, QStringList{"450"});
}

TEST_F(Screen, ResizingKeepsTheDrawingAndTheStateFollowsTheNewSize) {
    panes.run([](ViewContext& v) { v.top.clear(CanvasRgb(0, 0, 0)); });
    top.resize(500, 350);
    EXPECT_EQ(top.raster().size(), QSize(500, 350));
    EXPECT_EQ(top.raster().pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(top.raster().pixel(450, 320), Background);
    panes.takeSizes();
    EXPECT_EQ(state.Top.WidthTwips, 500 * 15);
    EXPECT_DOUBLE_EQ(state.Top.VisibleHeight, 350 * 15 / 8.0);
}

}  // namespace
