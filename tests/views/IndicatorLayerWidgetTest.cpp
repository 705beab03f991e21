// The overlay marks on screen: painted over the raster at the view's scale, never into it, and
// never in the way of the pointer.
#include <gtest/gtest.h>

#include "views/IndicatorLayer.h"
#include "views/OverallSizes.h"
#include "views/ViewKeys.h"
#include "views/ViewPanes.h"

using namespace kizamo;

namespace {

// Both views at 400 × 300 pixels, zoom 8, one 300 mm 2×4 along X at (150, 150, 150).
struct Overlay : ::testing::Test {
    Document doc;
    ViewState state;
    ColorTable colours{};
    ViewWidget front{ViewKind::Front};
    ViewWidget top{ViewKind::Top};
    ViewPanes panes{doc, state, colours, front, top};

    void SetUp() override {
        doc.Catalogue[0] = {89, 39, 1880, 0, "2×4", "0"};
        doc.CatalogueCount = 1;
        doc.PieceCount = doc.CurrentPiece = 1;
        doc.Pieces[1] = WoodPiece{.PosX = 150,
                                  .PosY = 150,
                                  .PosZ = 150,
                                  .Length = 300,
                                  .Orientation = 1,
                                  .Visible = true};
        front.resize(400, 300);
        top.resize(400, 300);
        panes.takeSizes();
        panes.showOverallSizes = ShowOverallSizes;
    }
    // Pixels of a row between two columns that have colour `c`.
    static int countInRow(const QImage& image, int y, int from, int to, QRgb c) {
        int n = 0;
        for (int x = from; x <= to; ++x) n += image.pixel(x, y) == c;
        return n;
    }
    static int countInColumn(const QImage& image, int x, int from, int to, QRgb c) {
        int n = 0;
        for (int y = from; y <= to; ++y) n += image.pixel(x, y) == c;
        return n;
    }
};

TEST_F(Overlay, WidthLineIsDottedBelowThePieceAndStaysOutOfTheRaster) {
    panes.run([](ViewContext& v) { RedrawViews(v); });
    // Lower edge Y 189 mm plus 200 twips: 189 × 8 + 200 = 1712 twips, pixel row 114; the line
    // runs from X 150 to 450 mm, pixels 80 to 240.
    const QImage shown = front.grab().toImage();
    const QRgb black = qRgb(0, 0, 0);
    const int dots = countInRow(shown, 114, 82, 238, black);
    EXPECT_GT(dots, 40);
    EXPECT_LT(dots, 157);  // dotted, not solid
    EXPECT_EQ(countInRow(shown, 100, 82, 238, black), 0);
    EXPECT_EQ(countInRow(front.raster(), 114, 82, 238, black), 0);

    // Without pieces the marks go away with the next redraw.
    doc.PieceCount = doc.CurrentPiece = 0;
    panes.run([](ViewContext& v) { RedrawViews(v); });
    EXPECT_EQ(countInRow(front.grab().toImage(), 114, 82, 238, black), 0);
}

TEST_F(Overlay, MeasuringCrossIsPaintedWhereThePointerLeftItAndLetsClicksThrough) {
    state.SnapToGrid = true;
    panes.run([](ViewContext& v) {
        // X 123 snaps to 100 mm: 800 twips, pixel column 53 (the scroll position is 0).
        ViewBackgroundMove(v, ViewKind::Top, 123, 77, Qt::LeftButton, true, true);
    });
    const QImage shown = top.grab().toImage();
    const int blueOrOrange = countInColumn(shown, 53, 0, 299, qRgb(0, 0, 255)) +
                             countInColumn(shown, 53, 0, 299, qRgb(255, 128, 0));
    EXPECT_GT(blueOrOrange, 50);
    EXPECT_EQ(countInColumn(top.raster(), 53, 0, 299, qRgb(0, 0, 255)), 0);
    EXPECT_EQ(top.childAt(53, 20), nullptr);
    EXPECT_NE(top.indicators(), nullptr);
    EXPECT_EQ(top.indicators()->size(), top.size());
}

}  // namespace
