// The dimension drawing's arithmetic: bounds, view origins, the shown area with its scroll ranges
// and the snap points.
#include <gtest/gtest.h>

#include <vector>

#include "output/dimensions/DimensionLayout.h"
#include "support/ShelfDesign.h"

using namespace kizamo;

namespace {

PieceBounds Bounds(double w, double h, double d) {
    PieceBounds b;
    b.MinX = b.MinY = b.MinZ = 0;
    b.MaxX = w;
    b.MaxY = h;
    b.MaxZ = d;
    return b;
}

TEST(DimensionLayout, BoundsAndViewOriginsOfTheShelf) {
    test::ShelfDesign shelf;
    shelf.doc->Pieces[1].PosX = -10;  // the left side sticks out 10 mm
    const PieceBounds b = BoundsOfPieces(*shelf.doc);
    EXPECT_EQ(b.MinX, -10);
    EXPECT_EQ(b.MaxX, 438);
    EXPECT_EQ(b.MinY, 0);
    EXPECT_EQ(b.MaxY, 600);
    EXPECT_EQ(b.MinZ, 0);
    EXPECT_EQ(b.MaxZ, 140);

    struct Case {
        int view;
        double oh, ov;
    };
    // W 448, D 140: front (MinX - 600, MinY - 1200 - D), top (MinX - 600, MinZ - 480),
    // side (MinZ - 1200 - W, MinY - 1200 - D).
    const Case cases[] = {{1, -610, -1340}, {2, -610, -480}, {3, -1648, -1340}};
    for (const Case& c : cases) {
        const std::optional<ViewOrigin> o = ViewOriginOf(b, c.view);
        ASSERT_TRUE(o) << c.view;
        EXPECT_EQ(o->oh, c.oh) << c.view;
        EXPECT_EQ(o->ov, c.ov) << c.view;
    }
    for (int bad : {0, 4, -1}) EXPECT_FALSE(ViewOriginOf(b, bad)) << bad;
}

TEST(DimensionLayout, ShownAreaAndScrollRangesFollowZoomAndAreaShape) {
    struct Case {
        PieceBounds bounds;
        double areaW, areaH;
        int zoom;
        double width, height;
        DimensionScrollRange x, y;
    };
    // W x 1.4 > H: E = W + D = 578. Across, the area shows E2 = 963 and a margin of 1200 / 0.6,
    // so that a millimetre is as long across as down: 15000 / 9000 = 9782.36 / 5870.16.
    const PieceBounds shelf = Bounds(438, 600, 140);
    const Case cases[] = {
        {shelf, 15000, 9000, 10, 9782.36, 5870.16, {4891, 326, 489}, {2935, 196, 294}},
        {shelf, 15000, 9000, 40, 315.56, 189.36, {158, 11, 16}, {95, 6, 10}},            // k = 1
        {shelf, 15000, 9000, 2, 12306.84, 7385.04, {6153, 410, 615}, {3693, 246, 369}},  // k = 39
        // Taller than wide: E = H + D = 2100 on a square area.
        {Bounds(300, 1800, 300),
         12000,
         12000,
         10,
         11532,
         11532,
         {5766, 384, 577},
         {5766, 384, 577}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.areaW << "x" << c.areaH);
        const DimensionAreaSize size = ComputeDimensionAreaSize(c.bounds, c.areaW, c.areaH, c.zoom);
        EXPECT_NEAR(size.Width, c.width, 1e-9);
        EXPECT_NEAR(size.Height, c.height, 1e-9);
        EXPECT_EQ(size.BarX.Max, c.x.Max);
        EXPECT_EQ(size.BarX.SmallStep, c.x.SmallStep);
        EXPECT_EQ(size.BarX.LargeStep, c.x.LargeStep);
        EXPECT_EQ(size.BarY.Max, c.y.Max);
        EXPECT_EQ(size.BarY.SmallStep, c.y.SmallStep);
        EXPECT_EQ(size.BarY.LargeStep, c.y.LargeStep);
    }
}

TEST(DimensionLayout, ViewportStartsAtTenTimesTheScrollValues) {
    const DimensionAreaSize size = ComputeDimensionAreaSize(Bounds(438, 600, 140), 15000, 9000, 10);
    const DimensionViewport vp = ViewportAt(size, 15000, 9000, 30, 45);
    EXPECT_EQ(vp.Left, 300);
    EXPECT_EQ(vp.Top, 450);
    EXPECT_DOUBLE_EQ(vp.uAt(15000), 300 + size.Width);
    EXPECT_DOUBLE_EQ(vp.vAt(0), 450);
    EXPECT_DOUBLE_EQ(vp.LabelWidth(), 480 * size.Width / 15000);
    EXPECT_DOUBLE_EQ(vp.LabelHeight(), 195 * size.Height / 9000);
}

TEST(DimensionLayout, SnapPointsInOrderWithoutRepeatsWithinAView) {
    test::ShelfDesign shelf;
    Document& doc = *shelf.doc;
    doc.PieceCount = 1;              // the left side (orientation 3: 19 x 600 x 140) ...
    shelf.add(19, 0, 0, 400, 1);     // ... the top board on it (400 x 19 x 140) ...
    shelf.add(500, 100, 0, 300, 5);  // ... and a board on edge running front-back (19 x 140 x 300)
    const std::vector<SnapPoint> expected = {
        // left side: front, top, side
        {0, 0, 1},
        {0, 600, 1},
        {19, 0, 1},
        {19, 600, 1},
        {19, 0, 2},
        {0, 0, 2},
        {0, 140, 2},
        {19, 140, 2},
        {140, 0, 3},
        {0, 0, 3},
        {0, 600, 3},
        {140, 600, 3},
        // top board: its corners shared with the side are left out
        {19, 19, 1},
        {419, 0, 1},
        {419, 19, 1},
        {419, 0, 2},
        {419, 140, 2},
        {0, 19, 3},
        {140, 19, 3},
        // the board on edge
        {500, 100, 1},
        {500, 240, 1},
        {519, 100, 1},
        {519, 240, 1},
        {519, 0, 2},
        {500, 0, 2},
        {500, 300, 2},
        {519, 300, 2},
        {300, 100, 3},
        {0, 100, 3},
        {0, 240, 3},
        {300, 240, 3},
    };
    EXPECT_EQ(CollectSnapPoints(doc), expected);
}

}  // namespace
