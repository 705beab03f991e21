// Checks the main window's layout table for every layout state and the enlarge buttons' toggling.
#include <gtest/gtest.h>

#include "app/MainLayout.h"

using namespace kizamo;

namespace {

// A 1600 x 900 pixel client area in a window 10 pixels wider, DispSC 17 pixels high.
MainLayoutInput Window(LayoutState state) {
    return {24000, 13500, 24150, 255, state};
}

struct StateCase {
    LayoutState state;
    int viewWidth, topHeight, frontHeight, width3D;
};

}  // namespace

TEST(MainLayoutTest, SizesForEachState) {
    // AW = 24000 - 1980 - 300 = 21720, AH = 13500 - 255 - 660 = 12585, q() rounds down to 15.
    const StateCase cases[] = {
        {LayoutState::Standard, 10860, 6285, 6285, 10860},
        {LayoutState::ThreeDEnlarged, 3255, 2505, 10065, 18465},
        {LayoutState::FrontEnlarged, 18105, 1875, 10695, 3615},
        {LayoutState::TopEnlarged, 18105, 10695, 1875, 3615},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const MainLayout l = ComputeMainLayout(Window(c.state));
        EXPECT_EQ(l.ViewWidth, c.viewWidth);
        EXPECT_EQ(l.TopViewHeight, c.topHeight);
        EXPECT_EQ(l.FrontViewHeight, c.frontHeight);
        EXPECT_EQ(l.Picture1.Width, c.width3D);

        // The pieces fit together the same way in every state.
        EXPECT_EQ(l.Picture6, (TwipRect{1980, 660, c.viewWidth, c.frontHeight}));
        EXPECT_EQ(l.DispSC, (TwipRect{1980, 660 + c.frontHeight, c.viewWidth, 255}));
        EXPECT_EQ(l.Picture5,
                  (TwipRect{1980, 660 + c.frontHeight + 255, c.viewWidth, c.topHeight}));
        EXPECT_EQ(l.DispSCY, (TwipRect{1980 + c.viewWidth, 660, 300, c.frontHeight}));
        EXPECT_EQ(l.DispSCZ, (TwipRect{1980 + c.viewWidth, l.Picture5.Top, 300, c.topHeight}));
        EXPECT_EQ(l.Picture1, (TwipRect{2280 + c.viewWidth, 660, c.width3D, c.frontHeight}));
        EXPECT_EQ(l.DimensionPanel,
                  (TwipRect{10, 660, 1980 + c.viewWidth + c.width3D, c.topHeight + c.frontHeight}));
    }
}

TEST(MainLayoutTest, PanelsAndButtonsInTheStandardLayout) {
    const MainLayout l = ComputeMainLayout(Window(LayoutState::Standard));
    // The panels under the 3D area: as wide as it, left-aligned, stacked without gaps.
    EXPECT_EQ(l.Controls3D, (TwipRect{13140, 6945, 10860, layout::Controls3DHeight}));
    EXPECT_EQ(l.Frame3.Top, l.Controls3D.bottom());
    EXPECT_EQ(l.HELP_Frame.Top, l.Frame3.bottom());
    EXPECT_EQ(l.HELP_Frame.Left, 13140);
    EXPECT_EQ(l.HELP_Frame.Width, 10860);

    const int h = layout::EnlargeButtonHeight;
    const int w = layout::EnlargeButtonWidth;
    EXPECT_EQ(l.Command15, (TwipRect{13140, 6945 - h, w, h}));      // bottom on the front view's
    EXPECT_EQ(l.Command30, (TwipRect{12840 - w, 6945 - h, w, h}));  // front view's corner
    EXPECT_EQ(l.Command38.right(), l.Command30.Left);
    EXPECT_EQ(l.Command38.Top, l.Command30.Top);
    EXPECT_EQ(l.Command31, (TwipRect{12840 - w, 7200, w, h}));  // top view's top-right corner
    EXPECT_EQ(l.HistoryButtonTop, layout::PieceList.bottom() + 20);
}

TEST(MainLayoutTest, TooNarrowForThe3DViewLeavesItOneTwip) {
    // FW - view width - 1980 - 600 must exceed 200: 10000 - 7500 - 2580 = -80 does not.
    MainLayout l = ComputeMainLayout({10000, 9000, 10000, 255, LayoutState::FrontEnlarged});
    EXPECT_EQ(l.ViewWidth, 7500);
    EXPECT_EQ(l.Picture1.Width, 1);
    EXPECT_EQ(l.HELP_Frame.Width, 1);
    // Room of exactly 200 twips is still too little; 215 is enough.
    l = ComputeMainLayout({11120, 9000, 11120, 255, LayoutState::FrontEnlarged});
    EXPECT_EQ(l.ViewWidth, 8340);  // 11120 - 8340 - 2580 = 200
    EXPECT_EQ(l.Picture1.Width, 1);
    l = ComputeMainLayout({11180, 9000, 11180, 255, LayoutState::FrontEnlarged});
    EXPECT_EQ(l.ViewWidth, 8385);      // 11180 - 8385 - 2580 = 215
    EXPECT_EQ(l.Picture1.Width, 510);  // q(11180 - 2280 - 8385)
}

TEST(MainLayoutTest, RoundsDownToWholePixels) {
    EXPECT_EQ(WholePixelTwips(29.9), 15);
    EXPECT_EQ(WholePixelTwips(30), 30);
    EXPECT_EQ(WholePixelTwips(-1), -15);
}

TEST(MainLayoutTest, EnlargeButtonsToggleTheirPane) {
    using S = LayoutState;
    EXPECT_EQ(ToggledLayout(S::Standard, S::FrontEnlarged), S::FrontEnlarged);
    EXPECT_EQ(ToggledLayout(S::FrontEnlarged, S::FrontEnlarged), S::Standard);
    EXPECT_EQ(ToggledLayout(S::TopEnlarged, S::ThreeDEnlarged), S::ThreeDEnlarged);
    EXPECT_EQ(EnlargeButtonCaption(S::FrontEnlarged, S::FrontEnlarged), "元に戻す");
    EXPECT_EQ(EnlargeButtonCaption(S::FrontEnlarged, S::TopEnlarged), "拡大表示");
    EXPECT_EQ(EnlargeButtonCaption(S::Standard, S::ThreeDEnlarged), "拡大表示");
}
