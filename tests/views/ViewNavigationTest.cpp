// The wheel and the Home key in the views: scroll steps with their carried fractions, zoom steps,
// zooming about the pointer and the zoom that shows the whole design.
#include <gtest/gtest.h>

#include "model/PieceExtents.h"
#include "support/TwoByFourViews.h"
#include "views/ViewGeometry.h"
#include "views/ViewNavigation.h"

using namespace kizamo;

namespace {

struct NavigatedViews : test::TwoByFourViews {
    void zoomTo(int position) {
        state.ZoomPosition = position;
        ASSERT_TRUE(ApplyZoom(views, false));
    }
    // True when ApplyZoom at the current settings shows every piece in both views, with the
    // overall-size indicators beyond the far sides.
    bool showsWholeDesign() const {
        const PieceBounds b = BoundsOfPieces(doc);
        const double z = state.Zoom;
        return state.ScrollX <= b.MinX &&
               b.MaxX + FitRoomRight / z <= state.ScrollX + state.Top.VisibleWidth &&
               state.ScrollY <= b.MinY &&
               b.MaxY + FitRoomBelowFront / z <= state.ScrollY + state.Front.VisibleHeight &&
               state.ScrollZ <= b.MinZ &&
               b.MaxZ + FitRoomBelowTop / z <= state.ScrollZ + state.Top.VisibleHeight;
    }
};

TEST(WheelSteps, ScrollByScreenPixelsAndCarryTheFractions) {
    double carry = 0;
    // A notch down at zoom 8: 60 pixels are 112.5 mm; the half millimetre waits.
    EXPECT_EQ(WheelScrollMillimetres(-WheelNotchPixels, 8, carry), 112);
    EXPECT_DOUBLE_EQ(carry, 0.5);
    EXPECT_EQ(WheelScrollMillimetres(-WheelNotchPixels, 8, carry), 113);
    EXPECT_DOUBLE_EQ(carry, 0);
    // Upwards the offset falls; at zoom 80 a pixel is 0.1875 mm, so a touchpad's single pixels
    // add up to what one larger move gives.
    int sum = 0;
    for (int i = 0; i < 32; ++i) sum += WheelScrollMillimetres(1, 80, carry);
    EXPECT_EQ(sum, -6);
    EXPECT_EQ(WheelScrollMillimetres(1, 0, carry), 0);

    double zoomCarry = 0;
    const struct {
        double delta;
        bool pixels;
        int steps;
    } cases[] = {{120, false, 1}, {60, false, 0}, {60, false, 1}, {-240, false, -2},
                 {-50, false, 0}, {50, false, 0}, {40, true, 0},  {30, true, 1}};
    for (const auto& c : cases) EXPECT_EQ(WheelZoomSteps(c.delta, c.pixels, zoomCarry), c.steps);
}

// The design point under the pointer stays there (to the whole millimetre ApplyZoom scrolls by),
// in either view, zooming in or out, wherever the scroll range lets it; the other view keeps its
// middle.
TEST_F(NavigatedViews, CtrlWheelZoomsAboutThePointer) {
    addPiece(1000, 1000, 1000, 2000);
    doc.CurrentPiece = 1;
    const struct {
        ViewKind kind;
        int from, steps;
        double pointerX, pointerY;  // twips from the view's top-left
    } cases[] = {
        {ViewKind::Top, 3, 1, 200 * 15, 100 * 15},   {ViewKind::Top, 5, -2, 100 * 15, 100 * 15},
        {ViewKind::Front, 3, 3, 350 * 15, 225 * 15}, {ViewKind::Front, 6, -1, 10 * 15, 440 * 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.from << " " << c.steps);
        state.ViewCentreX = state.ViewCentreY = state.ViewCentreZ = 1500;
        zoomTo(c.from);
        const double x = TwipsToViewX(state, c.kind, c.pointerX);
        const double v = TwipsToViewV(state, c.kind, c.pointerY);
        const ViewKind other = c.kind == ViewKind::Top ? ViewKind::Front : ViewKind::Top;
        const double otherMiddle = TwipsToViewV(state, other, 225 * 15);

        const std::optional<int> to = ZoomAboutPointer(state, c.kind, c.pointerX, c.pointerY,
                                                       c.steps);
        ASSERT_EQ(to, c.from + c.steps);
        zoomTo(*to);
        const double mmPerPixel = 15.0 / state.Zoom;
        EXPECT_NEAR(TwipsToViewX(state, c.kind, c.pointerX), x, 1 + mmPerPixel);
        EXPECT_NEAR(TwipsToViewV(state, c.kind, c.pointerY), v, 1 + mmPerPixel);
        EXPECT_NEAR(TwipsToViewV(state, other, 225 * 15), otherMiddle, 1 + mmPerPixel);
    }
    // At either end of the table nothing changes.
    zoomTo(10);
    const double centre = state.ViewCentreX;
    EXPECT_EQ(ZoomAboutPointer(state, ViewKind::Top, 0, 0, 1), std::nullopt);
    zoomTo(0);
    EXPECT_EQ(ZoomAboutPointer(state, ViewKind::Front, 0, 0, -3), std::nullopt);
    EXPECT_EQ(state.ViewCentreX, centre);
}

// The largest position at which the whole design shows with its overall-size lines, and no
// larger: checked by running ApplyZoom at the position found and at the one above.
TEST_F(NavigatedViews, HomeFindsTheLargestZoomShowingTheWholeDesign) {
    const struct {
        const char* what;
        std::vector<std::array<double, 4>> pieces;  // x, y, z, length
        int expected;
        bool whole;  // whether it shows whole at that position
    } cases[] = {
        {"one short piece", {{750, 750, 800, 300}}, 4, true},
        // 2610 mm across fit the 2625 mm of zoom 4, but the size indicators would not.
        {"a cupboard",
         {{500, 100, 300, 1800}, {500, 1000, 300, 1800}, {2200, 100, 300, 910}},
         1,
         true},
        {"pieces wider than the smallest zoom shows",
         {{100, 100, 100, 600}, {7000, 3000, 2000, 1820}},
         0,
         false},
        {"pieces far apart", {{100, 100, 100, 600}, {4000, 3000, 2000, 1820}}, 0, true},
        {"a piece before zero, which no scroll shows", {{-500, 100, 100, 600}}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.PieceCount = 0;
        for (const auto& [x, y, z, length] : c.pieces) doc.CurrentPiece = addPiece(x, y, z, length);
        state.ViewCentreX = state.ViewCentreY = state.ViewCentreZ = 0;
        const std::optional<int> position = FitDesignZoom(state, doc);
        ASSERT_TRUE(position);
        EXPECT_EQ(*position, c.expected);
        zoomTo(*position);
        EXPECT_EQ(showsWholeDesign(), c.whole);
        if (c.whole && *position < 10) {
            zoomTo(*position + 1);
            EXPECT_FALSE(showsWholeDesign());
        }
    }
}

TEST_F(NavigatedViews, HomeLeavesTheStripOfAnEnlargedLayoutAsideAndNeedsPieces) {
    EXPECT_EQ(FitDesignZoom(state, doc), std::nullopt);
    doc.CurrentPiece = addPiece(500, 100, 300, 600, 3);  // upright: 600 mm high, 39 deep
    SetViewSizes(state, 700 * 15, 60 * 15, 700 * 15, 400 * 15);  // the top view enlarged
    const int both = FitDesignZoom(state, doc).value();
    state.Layout = LayoutState::TopEnlarged;
    EXPECT_GT(FitDesignZoom(state, doc).value(), both);
    EXPECT_EQ(state.ViewCentreY, 400);  // the middle of the design
}

}  // namespace
