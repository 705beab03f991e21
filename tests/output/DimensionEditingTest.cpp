// Editing dimension lines through the logic: making a line from two snap points with its axis
// proposed, placing, turning (and the refused turn), picking by the label, deleting, moving the
// design with the keys, the full table, and lines kept byte for byte through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/DrawingFile.h"
#include "model/Undo.h"
#include "output/dimensions/DimensionEditing.h"
#include "support/ScriptedPrompter.h"
#include "support/ShelfDesign.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;

namespace {

// The shelf in the mode at the opening zoom, the front and top views at their zoom 8 (d = 16).
struct Editing : ::testing::Test {
    test::ShelfDesign shelf;
    Document& doc = *shelf.doc;
    DimensionEditState state;
    ScriptedPrompter prompter;
    DimensionScreen screen;
    PlacingMetrics metrics;

    void SetUp() override {
        screen.Bounds = BoundsOfPieces(doc);
        const DimensionAreaSize size = ComputeDimensionAreaSize(screen.Bounds, 15000, 9000, 10);
        screen.Viewport = ViewportAt(size, 15000, 9000, 0, 0);
        metrics = PlacingMetricsFor(screen.Viewport, 8);
    }
    // Clicks two markers; returns the line made.
    SunpoLine& make(SnapPoint a, SnapPoint b) {
        OnMarkerClick(doc, state, a, 1, metrics, prompter);
        OnMarkerClick(doc, state, b, 2, metrics, prompter);
        return doc.Sunpo[size_t(state.CurrentSunpo)];
    }
    DimensionEditResult press(Qt::MouseButton button, double u, double v, int zoom = 10) {
        return OnDrawingPress(doc, state, screen.Bounds, button, false, u, v, metrics, zoom,
                              prompter);
    }
    DrawnDimensionDrawing redraw(RecordingCanvas& canvas) {
        screen.HiddenLabel = state.HiddenLabel;
        return RedrawDimensionDrawing(doc, screen, canvas);
    }
};

TEST_F(Editing, ANewLineIsVerticalOnAVerticalEdgeHorizontalOnAHorizontalOneElseAsChosen) {
    struct Case {
        const char* what;
        SnapPoint a, b;
        bool chosenVertical;
        const char* axis;
        double measure;
    };
    const Case cases[] = {
        {"left side's outer edge", {0, 0, 1}, {0, 600, 1}, false, "Y", 600},
        {"top edge of the top board", {0, 0, 1}, {438, 0, 1}, true, "X", 438},
        {"diagonal, vertical chosen", {19, 19, 1}, {419, 290.5, 1}, true, "Y", 271},
        {"diagonal, horizontal chosen", {19, 19, 1}, {419.9, 290, 1}, false, "X", 400},
        {"the same marker twice", {0, 0, 1}, {0, 0, 1}, true, "X", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state = {};
        state.Vertical = c.chosenVertical;
        const SunpoLine& line = make(c.a, c.b);
        EXPECT_EQ(state.Pick, PickState::NewLine);
        EXPECT_EQ(state.CurrentSunpo, doc.SunpoCount);
        EXPECT_EQ(line.Axis, QString::fromLatin1(c.axis));
        EXPECT_EQ(state.Vertical, line.Axis == "Y");
        EXPECT_EQ(line.Measure, c.measure);
        EXPECT_EQ(line.LineKind, 3);
        EXPECT_EQ(line.View, 1);
        EXPECT_EQ(line.AnchorX1, c.a.H);
        EXPECT_EQ(line.AnchorY2, c.b.V);
    }
    EXPECT_EQ(doc.SunpoCount, 5);
    // The label starts at the middle of a horizontal line, just above it; beside the middle of a
    // vertical one.
    const double lw = metrics.LabelWidth, lh = metrics.LabelHeight;
    EXPECT_DOUBLE_EQ(doc.Sunpo[2].LabelX, 219);
    EXPECT_DOUBLE_EQ(doc.Sunpo[2].LabelY, 0 - lh - 3);
    EXPECT_DOUBLE_EQ(doc.Sunpo[1].LabelX, 0 + lw + 3);
    EXPECT_DOUBLE_EQ(doc.Sunpo[1].LabelY, 300);

    // A line of 0 mm is not drawn.
    RecordingCanvas canvas;
    const DrawnDimensionDrawing drawn = redraw(canvas);
    EXPECT_EQ(drawn.Labels.size(), 4u);
    EXPECT_EQ(canvas.texts().size(), 4u);
}

TEST_F(Editing, PlacingPutsTheLineWhereThePointerLeftIt) {
    const double d = metrics.Offset, lh = metrics.LabelHeight;
    ASSERT_EQ(d, 16);
    make({0, 0, 1}, {438, 0, 1});  // the overall width, front view
    const DimensionEditResult placed = press(Qt::LeftButton, 900, 1200);
    EXPECT_TRUE(placed.Redraw);
    EXPECT_TRUE(placed.LinesChanged);
    EXPECT_EQ(state.Pick, PickState::Idle);
    EXPECT_EQ(state.RaisedMarkers[0], 0);
    EXPECT_FALSE(state.Overlays.MarkShown);

    make({0, 0, 1}, {0, 600, 1});  // the overall height
    press(Qt::LeftButton, 500, 1500);

    RecordingCanvas canvas;
    const DrawnDimensionDrawing drawn = redraw(canvas);
    ASSERT_EQ(drawn.Labels.size(), 2u);
    // Horizontal: the label on the placing point (moved right by its height), the line lh below.
    EXPECT_DOUBLE_EQ(drawn.Labels[0].Left, 900 - d + lh);
    EXPECT_DOUBLE_EQ(drawn.Labels[0].Top, 1200 - d);
    // Vertical: line and label start on the placing point.
    EXPECT_DOUBLE_EQ(drawn.Labels[1].Left, 500 - d);
    EXPECT_DOUBLE_EQ(drawn.Labels[1].Top, 1500 - d);
    std::vector<CanvasCall> dims;
    for (const CanvasCall& c : canvas.ofKind(CanvasCall::Kind::Line))
        if (c.colour == DimensionLineColour && c.points[0].y == c.points[1].y &&
            std::abs(c.points[0].x - c.points[1].x) == 438)
            dims.push_back(c);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_DOUBLE_EQ(dims[0].points[0].y, 1200 - d + lh);
    EXPECT_EQ(canvas.texts(), (std::vector<QString>{"438", "600"}));
}

TEST_F(Editing, RightButtonZoomsWhenIdleAndTurnsANewLine) {
    EXPECT_EQ(press(Qt::RightButton, 0, 0, 10).Zoom, 9);
    EXPECT_EQ(press(Qt::LeftButton, 0, 0, 10).Zoom, 11);
    EXPECT_FALSE(press(Qt::LeftButton, 0, 0, DimensionZoomMax).Zoom);
    EXPECT_FALSE(press(Qt::RightButton, 0, 0, DimensionZoomMin).Zoom);
    EXPECT_FALSE(
        OnDrawingPress(doc, state, screen.Bounds, Qt::LeftButton, true, 0, 0, metrics, 10, prompter)
            .Zoom);  // with Shift

    state.Vertical = false;
    SunpoLine& line = make({19, 19, 1}, {419, 290, 1});
    ASSERT_EQ(line.Axis, "X");
    const DimensionEditResult turned = press(Qt::RightButton, 0, 0);
    EXPECT_FALSE(turned.Zoom);
    EXPECT_EQ(line.Axis, "Y");
    EXPECT_EQ(line.Measure, 271);
    EXPECT_TRUE(state.Vertical);
    EXPECT_DOUBLE_EQ(line.LabelX, 19 + metrics.LabelWidth + 3);
    OnDrawingKey(doc, state, Qt::Key_Space, false, 50, metrics, prompter);
    EXPECT_EQ(line.Axis, "X");
    EXPECT_EQ(line.Measure, 400);
}

TEST_F(Editing, TurningToAnAxisOfZeroLengthIsRefused) {
    const SunpoLine& line = make({0, 0, 1}, {0, 600, 1});  // vertical, both points at X 0
    const SunpoLine before = line;
    prompter.answers = {Prompter::Answer::Ok};
    EXPECT_FALSE(press(Qt::RightButton, 0, 0).Redraw);
    EXPECT_EQ(prompter.messages, QStringList{ZeroLengthTurnMessage()});
    EXPECT_EQ(line.Axis, "Y");
    EXPECT_EQ(line.Measure, before.Measure);
    EXPECT_EQ(state.Pick, PickState::NewLine);
}

TEST_F(Editing, TheOptionsTurnOnlyANewLineAndAcceptZero) {
    const SunpoLine& width = make({0, 0, 1}, {438, 0, 1});
    EXPECT_TRUE(OnOptionChosen(doc, state, true).LinesChanged);
    EXPECT_EQ(width.Axis, "Y");
    EXPECT_EQ(width.Measure, 0);  // accepted: the points share their height
    OnOptionChosen(doc, state, false);
    EXPECT_EQ(width.Measure, 438);
    press(Qt::LeftButton, 900, 1200);

    // Once placed, choosing the option for the next line leaves the placed one alone.
    EXPECT_FALSE(OnOptionChosen(doc, state, true).LinesChanged);
    EXPECT_TRUE(state.Vertical);
    EXPECT_EQ(width.Axis, "X");
    EXPECT_EQ(width.Measure, 438);
}

TEST_F(Editing, DeletingRightAfterMakingDeletesTheNewLineWhichIsNotSaved) {
    make({0, 0, 1}, {438, 0, 1});
    press(Qt::LeftButton, 900, 1200);
    make({0, 0, 1}, {0, 600, 1});
    const DimensionEditResult deleted = DeleteCurrentLine(doc, state);
    EXPECT_TRUE(deleted.LinesChanged);
    EXPECT_EQ(state.Pick, PickState::Idle);
    EXPECT_EQ(doc.Sunpo[2].Measure, 0);
    EXPECT_EQ(doc.Sunpo[1].Measure, 438);
    EXPECT_TRUE(WriteDrawingBody(doc).contains("[Sunposen],1\r\n3,1,1,"));
}

TEST_F(Editing, ALineIsPickedByItsLabelAndPlacedAgain) {
    make({0, 0, 1}, {438, 0, 1});
    press(Qt::LeftButton, 900, 1200);
    RecordingCanvas canvas;
    const HitArea label = redraw(canvas).Labels.at(0);

    EXPECT_TRUE(OnLabelClick(doc, state, label.Number, label.Left, label.Top, metrics).Redraw);
    EXPECT_EQ(state.Pick, PickState::PickedLine);
    EXPECT_TRUE(state.Overlays.MarkShown);
    EXPECT_TRUE(redraw(canvas).Labels.empty());  // hidden while it is being placed

    OnDrawingMove(doc, state, 700, 1000, metrics);
    EXPECT_TRUE(state.Overlays.GuideXShown);
    EXPECT_FALSE(state.Overlays.GuideYShown);
    EXPECT_DOUBLE_EQ(state.Overlays.GuideXAt, 1000 - metrics.Offset + metrics.LabelHeight);
    OnDrawingRelease(state);
    EXPECT_FALSE(state.Overlays.MarkShown);

    press(Qt::LeftButton, 700, 1000);
    const DrawnDimensionDrawing again = redraw(canvas);
    ASSERT_EQ(again.Labels.size(), 1u);
    EXPECT_DOUBLE_EQ(again.Labels[0].Top, 1000 - metrics.Offset);
    EXPECT_EQ(doc.Sunpo[1].Measure, 438);
    EXPECT_EQ(doc.SunpoCount, 1);
}

TEST_F(Editing, ASecondPointInAnotherViewStartsAgainFromIt) {
    OnMarkerClick(doc, state, {0, 0, 1}, 1, metrics, prompter);
    OnMarkerClick(doc, state, {140, 0, 3}, 9, metrics, prompter);
    EXPECT_EQ(state.Pick, PickState::FirstPoint);
    EXPECT_EQ(state.RaisedMarkers[0], 9);
    EXPECT_EQ(doc.SunpoCount, 0);
    OnMarkerClick(doc, state, {0, 0, 3}, 10, metrics, prompter);
    EXPECT_EQ(doc.Sunpo[1].Measure, 140);  // the depth, in the side view
    EXPECT_EQ(doc.Sunpo[1].View, 3);
}

// Each move is a step that can be undone: a snapshot before it, the undo counter and the whole
// window refreshed after it, and a step back takes the pieces and the lines back together.
TEST_F(Editing, ArrowKeysMoveEveryPieceAndTheLinesWithThem) {
    make({0, 0, 1}, {438, 0, 1});  // front: X and Y
    press(Qt::LeftButton, 900, 1200);
    make({0, 0, 2}, {0, 140, 2});  // top: X and Z
    press(Qt::LeftButton, 500, 300);
    make({0, 0, 3}, {140, 0, 3});  // side: Z and Y
    press(Qt::LeftButton, 1700, 1200);
    const SunpoLine front = doc.Sunpo[1], top = doc.Sunpo[2], side = doc.Sunpo[3];

    const int steps = doc.UndoDepth;
    Refresh whole = RedrawAll();
    whole.UndoCounter = true;
    EXPECT_EQ(OnDrawingKey(doc, state, Qt::Key_Right, false, 50, metrics, prompter).Main, whole);
    EXPECT_EQ(OnDrawingKey(doc, state, Qt::Key_Down, false, 50, metrics, prompter).Main, whole);
    EXPECT_FALSE(OnDrawingKey(doc, state, Qt::Key_Left, true, 50, metrics, prompter).Main);
    EXPECT_EQ(doc.UndoDepth, steps + 2);
    EXPECT_EQ(doc.Pieces[1].PosX, 50);
    EXPECT_EQ(doc.Pieces[1].PosZ, 50);
    EXPECT_EQ(doc.Pieces[3].PosX, 69);
    EXPECT_EQ(doc.Pieces[3].PosY, 0);

    EXPECT_EQ(doc.Sunpo[1].AnchorX2, front.AnchorX2 + 50);
    EXPECT_EQ(doc.Sunpo[1].LineY1, front.LineY1);
    EXPECT_EQ(doc.Sunpo[2].AnchorX1, top.AnchorX1 + 50);
    EXPECT_EQ(doc.Sunpo[2].AnchorY2, top.AnchorY2 + 50);
    EXPECT_EQ(doc.Sunpo[2].LabelY, top.LabelY + 50);
    EXPECT_EQ(doc.Sunpo[3].AnchorX2, side.AnchorX2 + 50);
    EXPECT_EQ(doc.Sunpo[3].LineX1, side.LineX1 + 50);
    EXPECT_EQ(doc.Sunpo[3].AnchorY1, side.AnchorY1);
    // Still on the corners they measure: the moved design's snap points.
    const std::vector<SnapPoint> corners = CollectSnapPoints(doc);
    EXPECT_NE(std::find(corners.begin(), corners.end(),
                        SnapPoint{doc.Sunpo[2].AnchorX2, doc.Sunpo[2].AnchorY2, 2}),
              corners.end());

    ASSERT_TRUE(StepBack(doc));
    EXPECT_EQ(doc.Pieces[1].PosZ, 0);
    EXPECT_EQ(doc.Sunpo[2].AnchorY2, top.AnchorY2);
    EXPECT_EQ(doc.Sunpo[2].AnchorX1, top.AnchorX1 + 50);
    ASSERT_TRUE(StepBack(doc));
    EXPECT_EQ(doc.Pieces[1].PosX, 0);
    for (const auto& [moved, before] : {std::pair{doc.Sunpo[1], front}, {doc.Sunpo[2], top},
                                        {doc.Sunpo[3], side}}) {
        EXPECT_EQ(moved.AnchorX1, before.AnchorX1);
        EXPECT_EQ(moved.AnchorY2, before.AnchorY2);
        EXPECT_EQ(moved.LabelX, before.LabelX);
    }
    // A step forward again takes the lines forward with the pieces.
    ASSERT_TRUE(StepForward(doc));
    EXPECT_EQ(doc.Pieces[1].PosX, 50);
    EXPECT_EQ(doc.Sunpo[2].AnchorX1, top.AnchorX1 + 50);
    EXPECT_EQ(doc.Sunpo[2].AnchorY2, top.AnchorY2);
    ASSERT_TRUE(StepBack(doc));
    // A step back over a command that did not move the design leaves the lines where they are.
    doc.Pieces[1].Length += 100;
    PushUndoSnapshot(doc);
    ASSERT_TRUE(StepBack(doc));
    EXPECT_EQ(doc.Sunpo[2].AnchorX1, top.AnchorX1);
}

TEST_F(Editing, ThousandLinesFillTheTableAndADeletedSlotIsUsedAgain) {
    for (int n = 1; n <= MaxSunpoLines; ++n)
        doc.Sunpo[size_t(n)] = {3, 0, 0, 100, 0, 0, 0, 100, 0, 100, 50, -10, "X", 1};
    doc.SunpoCount = MaxSunpoLines;

    prompter.answers = {Prompter::Answer::Ok};
    const DimensionEditResult refused = OnMarkerClick(doc, state, {0, 0, 1}, 1, metrics, prompter);
    EXPECT_FALSE(refused.Redraw);
    EXPECT_EQ(prompter.messages, QStringList{LinesFullMessage()});
    EXPECT_EQ(state.Pick, PickState::Idle);

    doc.Sunpo[17].Measure = 0;
    make({0, 0, 1}, {438, 0, 1});
    EXPECT_EQ(state.CurrentSunpo, 17);
    EXPECT_EQ(doc.SunpoCount, MaxSunpoLines);
    EXPECT_EQ(doc.Sunpo[17].Measure, 438);
}

TEST_F(Editing, SavedAndReopenedLinesAreKeptByteForByte) {
    make({0, 0, 1}, {438, 0, 1});
    press(Qt::LeftButton, 900.3, 1200.7);
    make({19, 290, 1}, {19, 581, 1});  // the shelf's position under the middle board
    press(Qt::LeftButton, 333.25, 1601.5);
    make({0, 0, 3}, {140, 0, 3});
    press(Qt::LeftButton, 1700, 1200);
    const QByteArray saved = WriteDrawingBody(doc);

    auto reopened = std::make_unique<Document>();
    ASSERT_TRUE(ReadDrawing(saved, *reopened).ok);
    EXPECT_EQ(WriteDrawingBody(*reopened), saved);
    ASSERT_EQ(reopened->SunpoCount, 3);
    for (int n = 1; n <= 3; ++n) {
        const SunpoLine &a = doc.Sunpo[size_t(n)], &b = reopened->Sunpo[size_t(n)];
        SCOPED_TRACE(n);
        EXPECT_EQ(b.LabelX, a.LabelX);
        EXPECT_EQ(b.LabelY, a.LabelY);
        EXPECT_EQ(b.LineY1, a.LineY1);
        EXPECT_EQ(b.Measure, a.Measure);
        EXPECT_EQ(b.Axis, a.Axis);
        EXPECT_EQ(b.View, a.View);
    }
}

}  // namespace
