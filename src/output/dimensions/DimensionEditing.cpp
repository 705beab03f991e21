// The dimension-line mode's click states: picking two snap points, proposing the axis, placing,
// turning, deleting, and moving the whole design with the keys.
#include "output/dimensions/DimensionEditing.h"

#include <algorithm>
#include <cmath>

#include "model/DesignShift.h"
#include "model/Undo.h"

namespace kizamo {
namespace {


SunpoLine* LineAt(Document& doc, int n) {
    if (n < 1 || n > std::clamp(doc.SunpoCount, 0, MaxSunpoLines)) return nullptr;
    return &doc.Sunpo[static_cast<size_t>(n)];
}

// The whole millimetres between two values.
double WholeDistance(double a, double b) {
    return std::floor(std::fabs(b - a));
}

// A new line goes after the lines in use; once all 1000 slots were used, into a deleted line's
// slot. 0 when every slot holds a line.
int FreeLineSlot(const Document& doc) {
    const int count = std::clamp(doc.SunpoCount, 0, MaxSunpoLines);
    if (count < MaxSunpoLines) return count + 1;
    for (int n = 1; n <= MaxSunpoLines; ++n)
        if (doc.Sunpo[static_cast<size_t>(n)].Measure == 0) return n;
    return 0;
}

// Measures the line along its axis and puts its label where a line just made has it.
void MeasureAlongAxis(SunpoLine& line, const PlacingMetrics& m) {
    if (line.Axis == u"X") {
        line.Measure = WholeDistance(line.LineX1, line.LineX2);
        line.LabelX = line.LineX1 + (line.LineX2 - line.LineX1) / 2;
        line.LabelY = line.LineY1 - m.LabelHeight - 3;
    } else {
        line.Measure = WholeDistance(line.LineY1, line.LineY2);
        line.LabelX = line.LineX1 + m.LabelWidth + 3;
        line.LabelY = line.LineY1 + (line.LineY2 - line.LineY1) / 2;
    }
}

void ShowPlacementMark(DimensionEditState& state, double u, double v, const PlacingMetrics& m) {
    state.Overlays.MarkShown = true;
    state.Overlays.MarkLeft = u - m.Offset;
    state.Overlays.MarkTop = v - m.Offset;
    state.Overlays.MarkWidth = m.LabelWidth;
    state.Overlays.MarkHeight = m.LabelHeight;
}

// Back to idle: markers flat, guides, mark and hidden label gone.
void EndPicking(DimensionEditState& state) {
    state.Pick = PickState::Idle;
    state.RaisedMarkers[0] = state.RaisedMarkers[1] = 0;
    state.HiddenLabel = 0;
    state.Overlays = {};
}

// A move of the pieces like any other: one undo snapshot, then the main window's full refresh.
DimensionEditResult MoveDesign(Document& doc, DimensionEditState& state, double dx, double dz) {
    DimensionEditResult result;
    if (PiecesInTable(doc) > 0) {
        PushUndoSnapshot(doc);
        result.Main = RedrawAll();
        result.Main.UndoCounter = true;
    }
    ShiftDesign(doc, dx, dz);
    const auto [h, v] = ShiftInView(state.First.View, dx, dz);
    state.First.H += h;
    state.First.V += v;
    result.LinesChanged = doc.SunpoCount > 0;
    return result;
}

}  // namespace

PlacingMetrics PlacingMetricsFor(const DimensionViewport& viewport, int orthographicZoom) {
    return {viewport.LabelWidth(), viewport.LabelHeight(), 2.0 * orthographicZoom};
}

QString ZeroLengthTurnMessage() {
    return QStringLiteral("この方向は長さが0mmになるため変更できません。");
}

QString LinesFullMessage() {
    return QStringLiteral(
        "寸法線は1000本までです。これ以上作るには、不要な寸法線を削除してください。");
}

DimensionEditResult OnMarkerClick(Document& doc, DimensionEditState& state, const SnapPoint& point,
                                  int number, const PlacingMetrics& metrics, Prompter& prompter) {
    DimensionEditResult result;
    if (state.Pick == PickState::Idle) {
        if (FreeLineSlot(doc) == 0) {
            prompter.message(LinesFullMessage());
            return result;
        }
        state.Pick = PickState::FirstPoint;
        state.First = point;
        state.RaisedMarkers[0] = number;
        result.Redraw = true;
        return result;
    }
    if (state.Pick != PickState::FirstPoint) return result;

    // Values of two different views do not measure anything together: the click starts afresh.
    if (point.View != state.First.View) {
        state.First = point;
        state.RaisedMarkers[0] = number;
        result.Redraw = true;
        return result;
    }

    const int m = FreeLineSlot(doc);
    if (m == 0) {  // nothing frees a slot between the two clicks, but the table is never overrun
        EndPicking(state);
        result.Redraw = true;
        return result;
    }
    doc.SunpoCount = std::max(doc.SunpoCount, m);
    state.CurrentSunpo = m;
    SunpoLine& line = doc.Sunpo[static_cast<size_t>(m)];
    line = SunpoLine{};
    line.LineKind = 3;
    if (point.H == state.First.H) state.Vertical = true;
    if (point.V == state.First.V) state.Vertical = false;
    line.Axis = state.Vertical ? QStringLiteral("Y") : QStringLiteral("X");
    line.LineX1 = line.AnchorX1 = state.First.H;
    line.LineY1 = line.AnchorY1 = state.First.V;
    line.LineX2 = line.AnchorX2 = point.H;
    line.LineY2 = line.AnchorY2 = point.V;
    MeasureAlongAxis(line, metrics);
    line.View = point.View;

    state.Pick = PickState::NewLine;
    state.RaisedMarkers[1] = number;
    result.Redraw = true;
    result.LinesChanged = true;
    return result;
}

DimensionEditResult OnLabelClick(Document& doc, DimensionEditState& state, int number, double u,
                                 double v, const PlacingMetrics& metrics) {
    DimensionEditResult result;
    SunpoLine* line = LineAt(doc, number);
    if (!line) return result;
    state.CurrentSunpo = number;
    if (!AxisOf(*line)) return result;
    state.Pick = PickState::PickedLine;
    ShowPlacementMark(state, u, v, metrics);
    state.HiddenLabel = number;
    result.Redraw = true;
    return result;
}

DimensionEditResult PlaceCurrentLine(Document& doc, DimensionEditState& state,
                                     const PieceBounds& bounds, double u, double v,
                                     const PlacingMetrics& metrics) {
    DimensionEditResult result;
    SunpoLine* line = LineAt(doc, state.CurrentSunpo);
    const std::optional<ViewOrigin> origin = line ? ViewOriginOf(bounds, line->View) : std::nullopt;
    if (line && origin) {
        const double pu = u - metrics.Offset, pv = v - metrics.Offset;
        const double lh = metrics.LabelHeight;
        if (line->Axis == u"X") {
            line->LineY1 = line->LineY2 = pv + origin->ov + DimensionLineGap + lh;
            line->LabelY = line->LineY1;
            line->LabelX = pu + origin->oh + lh;
            line->Measure = WholeDistance(line->LineX1, line->LineX2);
        } else {
            line->LineX1 = line->LineX2 = pu + origin->oh + DimensionLineGap;
            line->LabelX = line->LineX1;
            line->LabelY = pv + origin->ov;
            line->Measure = WholeDistance(line->LineY1, line->LineY2);
        }
        result.LinesChanged = true;
    }
    EndPicking(state);
    result.Redraw = true;
    return result;
}

DimensionEditResult ToggleDimensionAxis(Document& doc, DimensionEditState& state,
                                        const PlacingMetrics& metrics, Prompter& prompter) {
    DimensionEditResult result;
    SunpoLine* line = LineAt(doc, state.CurrentSunpo);
    if (state.Pick != PickState::NewLine || !line) return result;
    if (line->Axis == u"X" && line->LineY2 != line->LineY1) {
        line->Axis = QStringLiteral("Y");
        state.Vertical = true;
    } else if (line->Axis == u"Y" && line->LineX2 != line->LineX1) {
        line->Axis = QStringLiteral("X");
        state.Vertical = false;
    } else {
        prompter.message(ZeroLengthTurnMessage(), Prompter::Buttons::OkCancel);
        return result;
    }
    MeasureAlongAxis(*line, metrics);
    result.Redraw = true;
    result.LinesChanged = true;
    return result;
}

DimensionEditResult OnOptionChosen(Document& doc, DimensionEditState& state, bool vertical) {
    DimensionEditResult result;
    state.Vertical = vertical;
    SunpoLine* line = LineAt(doc, state.CurrentSunpo);
    // A placed line has lost its ends along the other axis, so only a new line can be turned.
    if (state.Pick != PickState::NewLine || !line) return result;
    line->Axis = vertical ? QStringLiteral("Y") : QStringLiteral("X");
    line->Measure = vertical ? WholeDistance(line->LineY1, line->LineY2)
                             : WholeDistance(line->LineX1, line->LineX2);
    result.Redraw = true;
    result.LinesChanged = true;
    return result;
}

DimensionEditResult DeleteCurrentLine(Document& doc, DimensionEditState& state) {
    DimensionEditResult result;
    if (SunpoLine* line = LineAt(doc, state.CurrentSunpo); line && line->Measure != 0) {
        line->Measure = 0;
        result.LinesChanged = true;
    }
    EndPicking(state);
    result.Redraw = true;
    return result;
}

DimensionEditResult OnDrawingPress(Document& doc, DimensionEditState& state,
                                   const PieceBounds& bounds, Qt::MouseButton button, bool shift,
                                   double u, double v, const PlacingMetrics& metrics, int zoomValue,
                                   Prompter& prompter) {
    if (state.Pick == PickState::Idle && !shift) {
        DimensionEditResult result;
        if (button == Qt::LeftButton && zoomValue < DimensionZoomMax) result.Zoom = zoomValue + 1;
        if (button == Qt::RightButton && zoomValue > DimensionZoomMin) result.Zoom = zoomValue - 1;
        return result;
    }
    const bool waiting = state.Pick == PickState::NewLine || state.Pick == PickState::PickedLine;
    if (button == Qt::LeftButton && waiting)
        return PlaceCurrentLine(doc, state, bounds, u, v, metrics);
    if (button == Qt::RightButton) return ToggleDimensionAxis(doc, state, metrics, prompter);
    return {};
}

void OnDrawingMove(const Document& doc, DimensionEditState& state, double u, double v,
                   const PlacingMetrics& metrics) {
    if (state.Pick != PickState::NewLine && state.Pick != PickState::PickedLine) return;
    const int n = state.CurrentSunpo;
    if (n < 1 || n > std::clamp(doc.SunpoCount, 0, MaxSunpoLines)) return;
    const bool horizontal = doc.Sunpo[static_cast<size_t>(n)].Axis == u"X";
    PlacementOverlays& o = state.Overlays;
    o.GuideXShown = horizontal;
    o.GuideYShown = !horizontal;
    o.GuideXAt = v - metrics.Offset + metrics.LabelHeight;
    o.GuideYAt = u - metrics.Offset;
    ShowPlacementMark(state, u, v, metrics);
}

void OnDrawingRelease(DimensionEditState& state) {
    state.Overlays.MarkShown = false;
}

DimensionEditResult OnDrawingKey(Document& doc, DimensionEditState& state, int key, bool shift,
                                 int gridSize, const PlacingMetrics& metrics, Prompter& prompter) {
    if (key == Qt::Key_Space) return ToggleDimensionAxis(doc, state, metrics, prompter);
    if (shift) return {};
    const double g = gridSize;
    switch (key) {
        case Qt::Key_Right:
            return MoveDesign(doc, state, g, 0);
        case Qt::Key_Left:
            return MoveDesign(doc, state, -g, 0);
        case Qt::Key_Down:
            return MoveDesign(doc, state, 0, g);
        case Qt::Key_Up:
            return MoveDesign(doc, state, 0, -g);
        default:
            return {};
    }
}

}  // namespace kizamo
