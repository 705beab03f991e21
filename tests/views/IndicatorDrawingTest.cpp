// The views' overlay marks as drawn through the canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TwoByFourViews.h"
#include "views/IndicatorDrawing.h"
#include "views/OverallSizes.h"

using namespace kizamo;

namespace {

using Kind = CanvasCall::Kind;

struct Indicators : test::TwoByFourViews {
    // What a view shows, drawn afresh.
    RecordingCanvas drawn(ViewKind kind) {
        RecordingCanvas canvas;
        DrawIndicators(canvas, IndicatorMarksOf(state, kind));
        return canvas;
    }
};

TEST_F(Indicators, EachViewDrawsItsOwnSizeMarksAtItsScrollPosition) {
    doc.CurrentPiece = addPiece(750, 750, 800, 600);
    ShowOverallSizes(views);
    state.ScrollX = 700;
    state.ScrollY = 600;
    state.ScrollZ = 500;

    const RecordingCanvas front = drawn(ViewKind::Front);
    const auto lines = front.ofKind(Kind::Line);
    ASSERT_EQ(lines.size(), 6u);  // width and height, each a line and two ticks
    for (const CanvasCall& l : lines) {
        EXPECT_EQ(l.style, LineStyle::Dotted);
        EXPECT_EQ(l.colour, MarkColour);
    }
    // The width line from X 750 to 1350, 200 twips under the lower edge at Y 789.
    const double zoom = state.Front.Scale;
    EXPECT_EQ(lines[1].points[0], (CanvasPoint{50 * zoom, 189 * zoom + 200}));
    EXPECT_EQ(lines[1].points[1], (CanvasPoint{650 * zoom, 189 * zoom + 200}));
    ASSERT_EQ(front.texts(), (std::vector<QString>{"横幅最大=600mm", "高さ最大=39mm"}));
    // The width label is centred on the middle of the piece, a pixel to the right, and stands
    // on whole pixels.
    const CanvasCall width = front.ofKind(Kind::Text)[0];
    RecordingCanvas measure;
    const double middle = width.points[0].x + measure.textWidth(width.text, width.font) / 2;
    EXPECT_NEAR(middle, 350 * zoom + 15, 7.5);
    EXPECT_EQ(std::fmod(width.points[0].x, 15), 0);
    EXPECT_EQ(std::fmod(width.points[0].y, 15), 0);

    const RecordingCanvas top = drawn(ViewKind::Top);
    EXPECT_EQ(top.ofKind(Kind::Line).size(), 3u);
    EXPECT_EQ(top.texts(), std::vector<QString>{"奥行最大=89mm"});

    doc.PieceCount = doc.CurrentPiece = 0;
    ShowOverallSizes(views);
    EXPECT_TRUE(drawn(ViewKind::Front).calls.empty());
}

TEST_F(Indicators, GuidesShowOnceShownAndOnlyTheFrontHorizontalIsSolid) {
    ViewGuides& front = state.Guides.Front;
    front.Vertical = front.VerticalS = {100, 0, 100, 400};
    front.Horizontal = front.HorizontalS = {0, 50, 700, 50};
    state.Guides.Top = front;
    EXPECT_TRUE(drawn(ViewKind::Front).calls.empty());

    front.LinesShown = state.Guides.Top.LinesShown = true;
    front.LabelShown = true;
    front.LabelText = "X= 3  Y=4";
    const struct {
        ViewKind kind;
        std::vector<CanvasColour> colours;
        LineStyle horizontal;
        size_t texts;
    } cases[] = {
        {ViewKind::Front, {GuideOrange, GuideOrange, GuideBlue, MarkColour}, LineStyle::Solid, 1},
        {ViewKind::Top, {GuideOrange, GuideOrange, GuideBlue, GuideBlue}, LineStyle::Dotted, 0},
    };
    for (const auto& c : cases) {
        const RecordingCanvas canvas = drawn(c.kind);
        const auto lines = canvas.ofKind(Kind::Line);
        ASSERT_EQ(lines.size(), 4u);
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].colour, c.colours[i]) << i;
        EXPECT_EQ(lines[3].style, c.horizontal);
        EXPECT_EQ(canvas.texts().size(), c.texts);
    }
}

}  // namespace
