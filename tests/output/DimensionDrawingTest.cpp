// The screen drawing of the dimension drawing through the recording canvas: the dimension-line
// rule, what a redraw draws with and without auxiliary lines, and the areas a click can hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "output/dimensions/DimensionDrawing.h"
#include "support/ShelfDesign.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;

namespace {

using Kind = CanvasCall::Kind;

struct Stroke {
    CanvasPoint from, to;
    CanvasColour colour;
    bool operator==(const Stroke&) const = default;
};

std::vector<Stroke> Strokes(const RecordingCanvas& canvas) {
    std::vector<Stroke> found;
    for (const CanvasCall& call : canvas.ofKind(Kind::Line))
        found.push_back({call.points[0], call.points[1], call.colour});
    return found;
}

CanvasPoint Turned(CanvasPoint p) {
    return {p.y, p.x};
}

bool SameStrokes(std::vector<Stroke> a, std::vector<Stroke> b) {
    const auto key = [](const Stroke& s) {
        return std::tuple(s.from.x, s.from.y, s.to.x, s.to.y, s.colour);
    };
    const auto less = [&](const Stroke& l, const Stroke& r) { return key(l) < key(r); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

TEST(DrawDimensionLine, ArrowheadsInsideOrOutsideByLengthOnBothAxes) {
    struct Case {
        double length;
        double arrow;   // how far the arrowheads reach from their end, inwards (+) or outwards (-)
        bool extended;  // the line reaches 20 units past both ends
    };
    const Case cases[] = {{12, -10, true}, {15, -10, true}, {16, 5, false},  {18, 6, false},
                          {20, 7, false},  {21, 10, false}, {100, 10, false}};
    const CanvasColour magenta = DimensionLineColour;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CanvasPoint s{100, 50}, e{100 + c.length, 50}, a{100, 80}, b{100 + c.length, 90};
        RecordingCanvas horizontal;
        DrawDimensionLine(horizontal, a, b, s, e, DimensionAxis::X, magenta);

        std::vector<Stroke> expected = {
            {s, e, magenta}, {{s.x, a.y}, s, CanvasBlack}, {{e.x, b.y}, e, CanvasBlack}};
        if (c.extended) expected.push_back({{s.x - 20, s.y}, {e.x + 20, e.y}, magenta});
        for (double side : {-3.0, 3.0}) {
            expected.push_back({{s.x + c.arrow, s.y + side}, s, magenta});
            expected.push_back({{e.x - c.arrow, s.y + side}, e, magenta});
        }
        EXPECT_TRUE(SameStrokes(Strokes(horizontal), expected));

        // A vertical line is the same drawing turned by a quarter.
        RecordingCanvas vertical;
        DrawDimensionLine(vertical, Turned(a), Turned(b), Turned(s), Turned(e), DimensionAxis::Y,
                          magenta);
        std::vector<Stroke> turnedBack;
        for (const Stroke& st : Strokes(vertical))
            turnedBack.push_back({Turned(st.from), Turned(st.to), st.colour});
        EXPECT_TRUE(SameStrokes(turnedBack, expected));
    }
}

TEST(DrawDimensionLine, EachExtensionLineReachesItsOwnCornerWhenPickedRightToLeft) {
    RecordingCanvas canvas;
    // First pick on the right at height 80, second on the left at height 90.
    DrawDimensionLine(canvas, {200, 80}, {100, 90}, {200, 50}, {100, 50}, DimensionAxis::X,
                      DimensionLineColour);
    std::vector<Stroke> black;
    for (const Stroke& s : Strokes(canvas))
        if (s.colour == CanvasBlack) black.push_back(s);
    EXPECT_TRUE(SameStrokes(
        black, {{{100, 90}, {100, 50}, CanvasBlack}, {{200, 80}, {200, 50}, CanvasBlack}}));
}

// The shelf on an area of 1000 x 600 pixels at the opening zoom, scrolled to the top left.
struct ShelfScreen : ::testing::Test {
    test::ShelfDesign shelf;
    Document& doc = *shelf.doc;
    DimensionScreen screen;
    RecordingCanvas canvas{15000, 9000};

    void SetUp() override {
        screen.Bounds = BoundsOfPieces(doc);
        const DimensionAreaSize size = ComputeDimensionAreaSize(screen.Bounds, 15000, 9000, 10);
        screen.Viewport = ViewportAt(size, 15000, 9000, 0, 0);
    }
    SunpoLine& addLine(const SunpoLine& line) {
        doc.Sunpo[++doc.SunpoCount] = line;
        return doc.Sunpo[doc.SunpoCount];
    }
    std::vector<CanvasCall> calls(Kind kind, auto&& pick) const {
        std::vector<CanvasCall> found;
        for (const CanvasCall& c : canvas.ofKind(kind))
            if (pick(c)) found.push_back(c);
        return found;
    }
};

TEST_F(ShelfScreen, AuxiliaryLinesOnlyWhileTheBoxIsOff) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        canvas.calls.clear();
        screen.HideAuxiliaryLines = hide;
        const DrawnDimensionDrawing drawn = RedrawDimensionDrawing(doc, screen, canvas);
        ASSERT_TRUE(drawn.Drawn);
        const auto dotted = calls(Kind::Line, [](const CanvasCall& c) {
            return c.style == LineStyle::Dotted && c.colour == CanvasBlack && c.lineWidth == 1;
        });
        // Each distinct line once: the shelf's edges give 6 in the top view (4 across, 2 down),
        // 10 in the front view and 8 in the side view.
        EXPECT_EQ(dotted.size(), hide ? 0u : 24u);
        // Outlines: three black rectangles of width 2 a piece; markers: one filled square each.
        EXPECT_EQ(calls(Kind::Rectangle,
                        [](const CanvasCall& c) { return !c.filled && c.lineWidth == 2; })
                      .size(),
                  15u);
        EXPECT_EQ(calls(Kind::Rectangle, [](const CanvasCall& c) { return c.filled; }).size(),
                  drawn.Markers.size());
        EXPECT_FALSE(drawn.Markers.empty());
    }
    // The front view's outline of the left side lies at its origin.
    const auto left = canvas.ofKind(Kind::Rectangle)[0];
    EXPECT_EQ(left.points[0], (CanvasPoint{600, 1340}));
    EXPECT_EQ(left.points[1], (CanvasPoint{619, 1940}));
}

TEST_F(ShelfScreen, DeletedAndDamagedLinesShowNeitherLineNorLabel) {
    // The overall width in the front view, its line placed above the shelf.
    const SunpoLine width{.LineKind = 3,
                          .LineX1 = 0,
                          .LineY1 = -100,
                          .LineX2 = 438,
                          .LineY2 = -100,
                          .AnchorX1 = 0,
                          .AnchorY1 = 0,
                          .AnchorX2 = 438,
                          .AnchorY2 = 0,
                          .Measure = 438,
                          .LabelX = 150,
                          .LabelY = -100,
                          .Axis = QStringLiteral("X"),
                          .View = 1};
    addLine(width);
    SunpoLine deleted = width;
    deleted.Measure = 0;
    addLine(deleted);
    SunpoLine noView = width;
    noView.View = 7;
    addLine(noView);
    SunpoLine noAxis = width;
    noAxis.Axis = QStringLiteral("Z");
    addLine(noAxis);
    screen.HideAuxiliaryLines = true;

    const DrawnDimensionDrawing drawn = RedrawDimensionDrawing(doc, screen, canvas);
    EXPECT_EQ(canvas.texts(), std::vector<QString>{QStringLiteral("438")});
    const auto magenta =
        calls(Kind::Line, [](const CanvasCall& c) { return c.colour == DimensionLineColour; });
    ASSERT_EQ(magenta.size(), 5u);  // the line and four arrow strokes
    // Front origin (-600, -1340): the line lies 120 above its stored height.
    EXPECT_EQ(magenta[0].points[0], (CanvasPoint{600, -100 + 1340 - 120}));
    EXPECT_EQ(magenta[0].points[1], (CanvasPoint{1038, -100 + 1340 - 120}));

    ASSERT_EQ(drawn.Labels.size(), 1u);
    const HitArea& label = drawn.Labels[0];
    const double lh = screen.Viewport.LabelHeight();
    EXPECT_EQ(label.Number, 1);
    EXPECT_DOUBLE_EQ(label.Left, 150 + 600);
    EXPECT_DOUBLE_EQ(label.Top, -100 + 1340 - 120 - lh);
    EXPECT_DOUBLE_EQ(label.Right - label.Left, screen.Viewport.LabelWidth());
    EXPECT_EQ(drawn.labelAt(label.Left + 1, label.Top + 1), 1);
    EXPECT_EQ(canvas.ofKind(Kind::Text)[0].points[0], (CanvasPoint{label.Left, label.Top}));
    EXPECT_EQ(canvas.ofKind(Kind::Text)[0].font.points, 8);  // legible at the start zoom

    screen.HiddenLabel = 1;  // while the line is being placed again
    canvas.calls.clear();
    EXPECT_TRUE(RedrawDimensionDrawing(doc, screen, canvas).Labels.empty());
    EXPECT_TRUE(canvas.texts().empty());
}

TEST_F(ShelfScreen, MarkersSitOnTheirSnapPointsAtAFixedScreenSize) {
    screen.RaisedMarkers[0] = 3;
    const DrawnDimensionDrawing drawn = RedrawDimensionDrawing(doc, screen, canvas);
    ASSERT_EQ(drawn.Markers.size(), drawn.SnapPoints.size());  // all of the shelf is in view
    const double halfW = 52.5 * screen.Viewport.unitsPerTwipX();
    for (const HitArea& m : drawn.Markers) {
        const SnapPoint& p = drawn.SnapPoints[size_t(m.Number - 1)];
        const ViewOrigin o = *ViewOriginOf(screen.Bounds, p.View);
        EXPECT_DOUBLE_EQ((m.Left + m.Right) / 2, p.H - o.oh);
        EXPECT_DOUBLE_EQ((m.Top + m.Bottom) / 2, p.V - o.ov);
        EXPECT_NEAR(m.Right - m.Left, 2 * halfW, 1e-9);
    }
    // The raised marker is drawn in its own colour, with a light and a dark edge.
    const auto fills = calls(Kind::Rectangle, [](const CanvasCall& c) { return c.filled; });
    EXPECT_NE(fills[2].colour, fills[0].colour);
    EXPECT_EQ(fills[0].colour, fills[1].colour);
    EXPECT_EQ(drawn.markerAt(0, 0), 0);

    // Scrolled far away, nothing can be hit.
    screen.Viewport.Left = 50000;
    const DrawnDimensionDrawing away = RedrawDimensionDrawing(doc, screen, canvas);
    EXPECT_TRUE(away.Markers.empty());
    EXPECT_EQ(away.SnapPoints.size(), drawn.SnapPoints.size());
}

TEST_F(ShelfScreen, AnEmptyDesignDrawsNothing) {
    doc.PieceCount = 0;
    EXPECT_FALSE(RedrawDimensionDrawing(doc, screen, canvas).Drawn);
    EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
