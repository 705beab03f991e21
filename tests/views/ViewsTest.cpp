// The front and top views as drawing calls: grid, outlines, images, rounding, zoom and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/TwoByFourViews.h"
#include "support/RecordingCanvas.h"
#include "views/ViewGeometry.h"
#include "views/ViewRedraw.h"
#include "views/ViewZoom.h"

using namespace kizamo;

namespace {

using Kind = CanvasCall::Kind;
using Points = std::vector<CanvasPoint>;

// Two views of 700 × 450 pixels over a drawing of 2×4 pieces, at zoom 8 and a 50 mm grid.
struct Views : test::TwoByFourViews {
    int add(double x, double y, double z, double length, int orientation = 1) {
        return doc.CurrentPiece = addPiece(x, y, z, length, orientation);
    }
    void forget() {
        front.calls.clear();
        top.calls.clear();
    }
    // The closed outlines drawn into a canvas, in millimetres of the view (scroll and zoom undone).
    std::vector<Points> outlines(const RecordingCanvas& canvas, ViewKind kind) const {
        std::vector<Points> found;
        for (const CanvasCall& call : canvas.ofKind(Kind::Polyline)) {
            Points mm;
            for (CanvasPoint p : call.points)
                mm.push_back({TwipsToViewX(state, kind, p.x), TwipsToViewV(state, kind, p.y)});
            found.push_back(mm);
        }
        return found;
    }
};

TEST(GridHosei, SnapsDownToTheGridOrRoundsHalvesUp) {
    ViewState s;
    s.GridSize = 50;
    struct Case {
        bool snap;
        double v, expected;
    };
    const Case cases[] = {
        {true, 149, 100}, {true, -12, -50},  {true, 150, 150},  {true, 0, 0},
        {false, 2.5, 3},  {false, -2.5, -2}, {false, 12.7, 13}, {false, -0.6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.snap << " " << c.v);
        s.SnapToGrid = c.snap;
        EXPECT_EQ(grid_hosei(s, c.v), c.expected);
    }
}

TEST(GridSizeText, LeadingNumberRoundedToEvenAndZeroMeansFifty) {
    const std::pair<const char*, int> cases[] = {
        {"19mm", 19}, {"50", 50},   {"abc", 50},  {"", 50},     {"0", 50},
        {"7", 7},     {"12.5", 12}, {"13.5", 14}, {"-20", -20}, {"99999", 32767}};
    for (const auto& [text, size] : cases) EXPECT_EQ(GridSizeFromText(QString(text)), size) << text;
}

TEST(GrainTable, PictureFollowsTheAxisTheMemberRunsAlong) {
    const GrainBitmap X = GrainBitmap::X, Y = GrainBitmap::Y, Z = GrainBitmap::Z;
    const GrainBitmap top[] = {X, Y, Z, X, Y, Z};
    const GrainBitmap frontView[] = {X, Z, Y, X, Z, Y};
    for (int o = 1; o <= 6; ++o) {
        EXPECT_EQ(GrainFor(ViewKind::Top, o), top[o - 1]) << o;
        EXPECT_EQ(GrainFor(ViewKind::Front, o), frontView[o - 1]) << o;
    }
    EXPECT_EQ(GrainFor(ViewKind::Top, 0), GrainBitmap::None);
    EXPECT_EQ(GrainFor(ViewKind::Front, 7), GrainBitmap::None);
}

TEST_F(Views, ZoomScalesMillimetresToTwips) {
    state.ScrollX = 100;
    state.ScrollZ = 200;
    add(750, 750, 800, 600);
    for (auto [position, zoom] : {std::pair{3, 8}, std::pair{10, 80}}) {
        state.ZoomPosition = position;
        ASSERT_TRUE(ApplyZoom(views, false));
        EXPECT_EQ(state.Zoom, zoom);
        const PieceImage& image = state.Top.Image;
        EXPECT_EQ(image.WidthTwips, 600 * zoom);
        EXPECT_EQ(image.HeightTwips, 89 * zoom);
        EXPECT_EQ(image.LeftTwips, (750 - state.ScrollX) * zoom);
        EXPECT_EQ(image.TopTwips, (800 - state.ScrollZ) * zoom);
        EXPECT_DOUBLE_EQ(state.Top.VisibleWidth, 700.0 * 15 / zoom);
    }
}

TEST_F(Views, DrawingAPieceRoundsEveryRecordDownToWholeMillimetres) {
    add(12.7, -0.5, 599.9, 599.9);
    add(100.2, 0, 0, -40);
    const int current = add(-3.25, 7.999, 1, 300.5);
    DrawPiece(views, false);
    const WoodPiece& a = doc.Pieces[1];
    EXPECT_EQ(a.PosX, 12);
    EXPECT_EQ(a.PosY, -1);
    EXPECT_EQ(a.PosZ, 599);
    EXPECT_EQ(a.Length, 599);
    EXPECT_EQ(doc.Pieces[2].PosX, 100);
    EXPECT_EQ(doc.Pieces[current].PosX, -4);
    EXPECT_EQ(doc.Pieces[current].PosY, 7);
    EXPECT_EQ(state.LengthText, "300");
    EXPECT_TRUE(state.LengthTextWritten);

    // A negative length reads 0 once it is the current piece's turn.
    doc.CurrentPiece = 2;
    DrawPiece(views, false);
    EXPECT_EQ(doc.Pieces[2].Length, 0);
    EXPECT_EQ(state.LengthText, "0");
}

TEST_F(Views, NothingHappensWhileThePieceListIsRebuilt) {
    add(12.7, 0, 0, 600);
    doc.ListEventsEnabled = false;
    DrawPiece(views, true);
    RedrawViews(views);
    EXPECT_EQ(doc.Pieces[1].PosX, 12.7);
    EXPECT_TRUE(front.ofKind(Kind::Polyline).empty());
    EXPECT_FALSE(state.Top.Image.Shown);
    // The full redraw still clears and draws the grid.
    EXPECT_EQ(top.ofKind(Kind::Clear).size(), 1u);
}

TEST_F(Views, RemovedPiecesAreNotDrawnAndLoseTheirCheckMark) {
    add(0, 0, 0, 600);
    const int removed = add(0, 100, 100, 600);
    add(0, 200, 200, 600);
    doc.Pieces[removed].Removed = true;
    doc.CurrentPiece = 1;
    RedrawViews(views);
    EXPECT_FALSE(doc.Pieces[removed].Visible);
    // Two pieces, each drawn as two quadrilaterals; the current one twice.
    EXPECT_EQ(top.ofKind(Kind::Polyline).size(), 6u);

    doc.CurrentPiece = removed;
    forget();
    DrawPiece(views, false);
    EXPECT_TRUE(top.calls.empty());
    EXPECT_FALSE(state.Front.Image.Shown);
    EXPECT_FALSE(state.Top.Image.Shown);
}

TEST_F(Views, OutlinesFollowTheCornerCutsInBothViews) {
    const int n = add(100, 200, 300, 600, 1);
    for (int k = 1; k <= 8; ++k) doc.Pieces[n].CornerCut[k] = 10 * k;
    state.ScrollX = 40;
    state.ScrollY = 60;
    state.ScrollZ = 80;
    DrawPiece(views, false);
    // Along X: the top view faces the wide face, with corners 1-4 on its upper face; the front
    // view shows that face along its upper edge, the front corners first, then the back ones.
    const std::vector<Points> topExpected = {
        {{110, 300}, {660, 300}, {670, 389}, {120, 389}},
        {{150, 300}, {620, 300}, {630, 389}, {160, 389}},
    };
    const std::vector<Points> frontExpected = {
        {{120, 200}, {670, 200}, {630, 239}, {160, 239}},
        {{110, 200}, {660, 200}, {620, 239}, {150, 239}},
    };
    EXPECT_EQ(outlines(top, ViewKind::Top), topExpected);
    EXPECT_EQ(outlines(front, ViewKind::Front), frontExpected);
    for (const CanvasCall& call : top.ofKind(Kind::Polyline)) EXPECT_TRUE(call.closed);

    // Along Z the top view cuts along Z and the front view, looking along the length, shows none.
    doc.Pieces[n].Orientation = 2;
    forget();
    DrawPiece(views, false);
    const std::vector<Points> alongZ = {
        {{100, 320}, {189, 310}, {189, 860}, {100, 870}},
        {{100, 360}, {189, 350}, {189, 820}, {100, 830}},
    };
    EXPECT_EQ(outlines(top, ViewKind::Top), alongZ);
    const Points plainFront = {{100, 200}, {189, 200}, {189, 239}, {100, 239}};
    EXPECT_EQ(outlines(front, ViewKind::Front), (std::vector<Points>{plainFront, plainFront}));

    // Upright: the front view stays a plain rectangle even with cut ends; the top view, looking
    // along the length, shows the plain footprint.
    doc.Pieces[n].Orientation = 3;
    forget();
    DrawPiece(views, false);
    const Points upright = {{100, 200}, {139, 200}, {139, 800}, {100, 800}};
    EXPECT_EQ(outlines(front, ViewKind::Front), (std::vector<Points>{upright, upright}));
    const Points footprint = {{100, 300}, {139, 300}, {139, 389}, {100, 389}};
    EXPECT_EQ(outlines(top, ViewKind::Top), (std::vector<Points>{footprint, footprint}));
}

TEST_F(Views, SelectedPieceIsFramedOnlyWhileNoDragZoneIsSet) {
    const int n = add(100, 200, 300, 600);
    doc.Pieces[n].Selected = true;
    DrawPiece(views, false);
    ASSERT_EQ(top.calls.size(), 1u);
    const CanvasCall& frame = top.calls[0];
    EXPECT_EQ(frame.kind, Kind::Rectangle);
    EXPECT_FALSE(frame.filled);
    EXPECT_EQ(frame.points, (Points{ToTwips(state, ViewKind::Top, 100, 300),
                                    ToTwips(state, ViewKind::Top, 700, 389)}));
    ASSERT_EQ(front.calls.size(), 1u);
    EXPECT_EQ(front.calls[0].points[1], ToTwips(state, ViewKind::Front, 700, 239));

    for (DragZone zone : {DragZone::RightEnd, DragZone::LeftEnd, DragZone::LowerEnd,
                          DragZone::UpperEnd, DragZone::Middle}) {
        state.DragZone = zone;
        forget();
        DrawPiece(views, false);
        EXPECT_TRUE(top.calls.empty());
        EXPECT_TRUE(front.calls.empty());
        EXPECT_TRUE(state.Top.Image.Shown);  // the image is still placed
    }
}

TEST_F(Views, ColourCodedOutlinesTakeThePartNumbersRow) {
    colours[3].ColorBack = CanvasRgb(10, 20, 30);
    colours[0].ColorBack = CanvasRgb(1, 2, 3);
    const int n = add(0, 0, 0, 600);
    struct Case {
        bool coded;
        int part;
        CanvasColour expected;
    };
    const Case cases[] = {{false, 3, OutlineColour},
                          {true, 3, CanvasRgb(10, 20, 30)},
                          {true, 0, CanvasRgb(1, 2, 3)},
                          {true, 150, OutlineColour}};
    for (const Case& c : cases) {
        state.ColourCoded = c.coded;
        doc.Pieces[n].PartNumber = c.part;
        forget();
        DrawPiece(views, false);
        for (const CanvasCall& call : top.calls) EXPECT_EQ(call.colour, c.expected) << c.part;
        for (const CanvasCall& call : front.calls) EXPECT_EQ(call.colour, c.expected) << c.part;
    }
}

TEST_F(Views, CurrentPieceImagesTakeTheGrainOfItsOrientation) {
    add(0, 0, 0, 600, 1);
    const int n = add(100, 200, 300, 600, 5);
    RedrawViews(views);
    for (ViewKind kind : {ViewKind::Front, ViewKind::Top}) {
        const PieceImage& image = state.pane(kind).Image;
        EXPECT_EQ(image.Piece, n);
        EXPECT_TRUE(image.Shown);
        EXPECT_EQ(image.Bitmap, GrainFor(kind, 5));
    }
    // Orientation 5: 39 wide, 89 high in the front view; 39 × 600 in the top view.
    EXPECT_EQ(state.Front.Image.Left, 100);
    EXPECT_EQ(state.Front.Image.Top, 200);
    EXPECT_EQ(state.Front.Image.Height, 89);
    EXPECT_EQ(state.Top.Image.Top, 300);
    EXPECT_EQ(state.Top.Image.Height, 600);

    // An unchecked piece keeps its outline but hides its grain.
    doc.Pieces[n].Visible = false;
    forget();
    DrawPiece(views, false);
    EXPECT_FALSE(state.Top.Image.Shown);
    EXPECT_FALSE(top.ofKind(Kind::Polyline).empty());

    // The list choosing another piece moves the grain there.
    doc.CurrentPiece = 1;
    RedrawViews(views);
    EXPECT_EQ(state.Top.Image.Piece, 1);
    EXPECT_EQ(state.Top.Image.Bitmap, GrainBitmap::X);
}

TEST_F(Views, RedrawDrawsEveryPieceAndTheCurrentOneLast) {
    add(0, 0, 0, 600);
    add(1000, 0, 0, 600);
    add(2000, 0, 0, 600);
    doc.CurrentPiece = 2;
    int overallSizesRuns = 0;
    views.showOverallSizes = [&](ViewContext&) { ++overallSizesRuns; };
    RedrawViews(views);
    const std::vector<Points> drawn = outlines(top, ViewKind::Top);
    ASSERT_EQ(drawn.size(), 8u);
    const double lefts[] = {0, 0, 1000, 1000, 2000, 2000, 1000, 1000};
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i][0].x, lefts[i]) << i;
    EXPECT_EQ(doc.CurrentPiece, 2);
    EXPECT_EQ(top.calls.front().kind, Kind::Clear);
    EXPECT_EQ(overallSizesRuns, 1);
}

TEST_F(Views, TitlesSitAtTheVisibleLeftEdgeOrAtZeroWithoutPieces) {
    state.ScrollX = 300;
    RedrawViews(views);
    EXPECT_EQ(state.Top.TitleLeftTwips, -300 * 8);
    EXPECT_EQ(state.Front.Title, "前から見た図");
    EXPECT_EQ(state.Top.Title, "上から見た図");
    add(750, 750, 800, 600);
    RedrawViews(views);
    EXPECT_EQ(state.Top.TitleLeftTwips, 0);
    EXPECT_EQ(state.Front.TitleLeftTwips, 0);
}

TEST_F(Views, GridRunsFromZeroToTheVisibleEdges) {
    // 100 × 60 mm visible at zoom 8, scrolled so that only part of the grid shows.
    SetViewSizes(state, 800, 480, 800, 480);
    state.ScrollX = 30;
    state.ScrollY = 45;
    state.ScrollZ = 10;
    DrawGrid(views);
    for (ViewKind kind : {ViewKind::Front, ViewKind::Top}) {
        const RecordingCanvas& canvas = kind == ViewKind::Front ? front : top;
        const double vScroll = state.verticalScroll(kind);
        std::vector<double> across, down;
        for (const CanvasCall& call : canvas.ofKind(Kind::Line)) {
            const double x0 = TwipsToViewX(state, kind, call.points[0].x);
            const double v0 = TwipsToViewV(state, kind, call.points[0].y);
            const double x1 = TwipsToViewX(state, kind, call.points[1].x);
            const double v1 = TwipsToViewV(state, kind, call.points[1].y);
            EXPECT_EQ(call.colour, GridColour);
            if (v0 == v1) {
                EXPECT_EQ(x0, 0);
                EXPECT_EQ(x1, 130);  // visible width + ScrollX
                across.push_back(v0);
            } else {
                EXPECT_EQ(v0, 0);
                EXPECT_EQ(v1, 60 + vScroll);
                down.push_back(x0);
            }
        }
        // Vertical lines up to Int(130 / 50) × 50. Horizontal ones up to Int((60 + 45) / 50) × 50
        // from the top view's height and the larger vertical offset, and to each view's bottom.
        EXPECT_EQ(down, (std::vector<double>{0, 50, 100})) << int(kind);
        const std::vector<double> expected =
            kind == ViewKind::Front ? std::vector<double>{0, 50, 100} : std::vector<double>{0, 50};
        EXPECT_EQ(across, expected) << int(kind);
    }

    // With the front view enlarged its own height sets how far down the lines go.
    SetViewSizes(state, 800, 1600, 800, 480);
    state.Layout = LayoutState::FrontEnlarged;
    forget();
    DrawGrid(views);
    int across = 0;
    for (const CanvasCall& call : front.ofKind(Kind::Line))
        across += call.points[0].y == call.points[1].y;
    EXPECT_EQ(across, 5);  // 0..200 within 45 + 200 mm
}

TEST_F(Views, ZoomWithoutACurrentPieceLeavesTheOffsetsAtZero) {
    state.ScrollX = state.ScrollY = state.ScrollZ = 120;
    state.DispSC = {0, 5000, 120};
    state.ZoomPosition = 5;
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.ScrollX, 0);
    EXPECT_EQ(state.ScrollY, 0);
    EXPECT_EQ(state.ScrollZ, 0);
    EXPECT_EQ(state.DispSC, (ScrollBarState{0, 5000, 0}));
    EXPECT_EQ(state.Zoom, 32);
    EXPECT_TRUE(state.ScrollRedrawEnabled);
}

TEST_F(Views, ZoomScrollsNoFurtherLeftThanTheDesignsNearSide) {
    add(750, 750, 800, 600);
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.DispSC, (ScrollBarState{650, 9000 - 1350, 650}));
    EXPECT_EQ(state.DispSCY, (ScrollBarState{650, 9000 - 789, 650}));
    EXPECT_EQ(state.DispSCZ, (ScrollBarState{700, 9000 - 889, 700}));
    EXPECT_EQ(state.ScrollX, 650);
    EXPECT_EQ(state.ScrollY, 650);
    EXPECT_EQ(state.ScrollZ, 700);
}

TEST_F(Views, ZoomCentresOnTheViewCentreWithinTheScrollRange) {
    add(750, 750, 800, 600);  // X 750..1350; 1312.5 mm visible across at zoom 8
    struct Case {
        int zoomPosition;
        double centreX;
        int scrollX;
    };
    const Case cases[] = {
        {3, 2000.7, 1344},  // Int(2000.7 - 656.25)
        {3, 9000, 694},     // past the maximum: the far side in the middle, CInt(693.75)
        {0, 20000, 7650},   // past the maximum, far side out of range: the maximum
        {3, 700, 650},      // before the minimum
    };
    for (const Case& c : cases) {
        state.ZoomPosition = c.zoomPosition;
        state.ViewCentreX = c.centreX;
        ASSERT_TRUE(ApplyZoom(views, false));
        EXPECT_EQ(state.ScrollX, c.scrollX) << c.centreX;
        EXPECT_EQ(state.DispSC.Value, c.scrollX) << c.centreX;
    }
    // The vertical axes use each view's own visible height: 450 px at zoom 8 is 843.75 mm.
    state.ZoomPosition = 3;
    state.ViewCentreY = 2000;
    state.ViewCentreZ = 3000;
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.ScrollY, 1578);  // Int(2000 - 421.875)
    EXPECT_EQ(state.ScrollZ, 2578);
}

TEST_F(Views, ScrollRangesRoundHalvesToEven) {
    // Bounds are taken before the redraw rounds the records.
    add(750.5, 760.5, 800, 599);
    add(751.5, 761.5, 801.5, 100);
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.DispSC.Min, 650);   // CInt(650.5)
    EXPECT_EQ(state.DispSCY.Min, 660);  // CInt(660.5)
    EXPECT_EQ(state.DispSCZ.Min, 700);
    EXPECT_EQ(state.DispSC.Max, 7650);  // CInt(9000 - 1349.5)
}

TEST_F(Views, GoingToTheSelectionCentresOnTheCurrentPiece) {
    add(750, 750, 800, 600);
    add(4000, 1500, 2500, 600);
    ASSERT_TRUE(ApplyZoom(views, true));
    EXPECT_EQ(state.ViewCentreX, 4000);
    EXPECT_EQ(state.ViewCentreY, 1500);
    EXPECT_EQ(state.ViewCentreZ, 2500);
    EXPECT_EQ(state.ScrollX, 3343);  // Int(4000 - 656.25)
}

TEST_F(Views, DesignPastTheFarEdgeScrollsToZero) {
    add(8000, 0, 0, 1500);  // X up to 9500: the maximum is below 0
    state.ViewCentreX = 20000;
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.DispSC.Max, -500);
    EXPECT_EQ(state.ScrollX, 0);
    EXPECT_EQ(state.DispSC.Value, 0);
}

TEST_F(Views, SmallGridSizeStopsTheZoomChange) {
    add(750, 750, 800, 600);
    ASSERT_TRUE(ApplyZoom(views, false));
    const double visible = state.Top.VisibleWidth;
    forget();
    state.GridText = "7";
    state.ZoomPosition = 6;
    EXPECT_FALSE(ApplyZoom(views, false));
    EXPECT_TRUE(top.calls.empty());
    EXPECT_EQ(state.Top.VisibleWidth, visible);
    EXPECT_EQ(state.Top.Scale, 8);
    EXPECT_EQ(state.GridSize, 7);
    EXPECT_TRUE(state.ScrollRedrawEnabled);

    // Typing 20 redraws with a 20 mm grid; the zoom bar works again.
    EXPECT_TRUE(OnGridSizeText(views, "20", true));
    EXPECT_EQ(state.GridSize, 20);
    EXPECT_FALSE(top.calls.empty());
    EXPECT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.Top.Scale, 40);
}

TEST_F(Views, GridSizeBoxRedrawsFromTenUp) {
    state.TopMoveGhostShown = true;
    EXPECT_FALSE(OnGridSizeText(views, "5", false));
    EXPECT_EQ(state.GridSize, 5);
    EXPECT_TRUE(state.TopMoveGhostShown);  // only an edit hides the ghost
    EXPECT_TRUE(top.calls.empty());
    EXPECT_FALSE(OnGridSizeText(views, "9", true));
    EXPECT_FALSE(state.TopMoveGhostShown);
    EXPECT_TRUE(OnGridSizeText(views, "abc", true));
    EXPECT_EQ(state.GridSize, 50);
    EXPECT_TRUE(OnGridSizeText(views, "89mm", false));
    EXPECT_EQ(state.GridSize, 89);
}

TEST_F(Views, ScrollBarsMoveTheirOffsetsAndRedrawOnceTheWindowIsOpen) {
    add(750, 750, 800, 600);
    EXPECT_FALSE(OnViewScroll(views, ViewScrollBar::DispSC, 400));
    EXPECT_TRUE(top.calls.empty());
    EXPECT_EQ(state.ScrollX, 400);
    EXPECT_EQ(state.DispSC.Value, 400);

    state.ScrollRedrawEnabled = true;
    EXPECT_TRUE(OnViewScroll(views, ViewScrollBar::DispSCY, 300));
    EXPECT_TRUE(OnViewScroll(views, ViewScrollBar::DispSCZ, 200));
    EXPECT_EQ(state.ScrollY, 300);
    EXPECT_EQ(state.ScrollZ, 200);
    EXPECT_EQ(state.Top.Image.LeftTwips, (750 - 400) * 8);
    EXPECT_EQ(state.Top.Image.TopTwips, (800 - 200) * 8);
    EXPECT_EQ(state.Front.Image.TopTwips, (750 - 300) * 8);
}

TEST_F(Views, InitialScrollRangesComeFromTheViewSizes) {
    SetViewSizes(state, 6000, 3015, 6000, 2985);
    SetInitialScrollRanges(state);
    EXPECT_EQ(state.DispSC, (ScrollBarState{0, 6000, 0}));
    EXPECT_EQ(state.DispSCY, (ScrollBarState{0, 1508, 0}));  // 1507.5 to even
    EXPECT_EQ(state.DispSCZ, (ScrollBarState{0, 1492, 0}));  // 1492.5 to even
}

TEST_F(Views, EmptyOpenedDrawingOrAbsurdPositionsKeepTheScrollBarsInRange) {
    doc.CurrentPiece = 1;  // an opened drawing without pieces
    state.ScrollX = 77;
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.ScrollX, 0);
    EXPECT_FALSE(state.Top.Image.Shown);

    // A damaged file's piece: no number, no orientation, no material.
    const int odd = add(std::nan(""), INFINITY, 0, 600, 9);
    doc.Pieces[odd].MaterialIndex = 99;
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.Top.Image.Bitmap, GrainBitmap::None);
    EXPECT_EQ(state.Top.Image.Width, 0);

    add(1e12, -1e12, 0, 600);
    ASSERT_TRUE(ApplyZoom(views, false));
    EXPECT_EQ(state.DispSC.Min, 32767);
    EXPECT_EQ(state.DispSC.Max, -32768);
    EXPECT_EQ(state.DispSCY.Min, 0);
    EXPECT_GE(state.ScrollX, 0);
}

}  // namespace
