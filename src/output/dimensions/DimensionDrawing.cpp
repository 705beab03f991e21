// The screen drawing of the dimension-line mode, drawn in drawing units through the canvas.
#include "output/dimensions/DimensionDrawing.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "model/NumberFormat.h"
#include "model/PieceExtents.h"

namespace kizamo {
namespace {

constexpr CanvasColour MarkerFill = CanvasRgb(0, 150, 255);
constexpr CanvasColour MarkerBorder = CanvasRgb(0, 60, 120);
constexpr CanvasColour RaisedFill = CanvasRgb(255, 200, 0);
constexpr CanvasColour RaisedShadow = CanvasRgb(90, 60, 0);
constexpr CanvasColour LabelColour = CanvasBlack;
constexpr CanvasColour GuideColour = CanvasRgb(0, 0, 255);
constexpr CanvasColour PlacementMarkColour = CanvasRgb(200, 0, 200);
constexpr double SmallestScreenLabelPoints = 8;

struct Segment {
    double x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};
struct SegmentHash {
    size_t operator()(const Segment& s) const {
        size_t h = 0;
        for (double v : {s.x1, s.y1, s.x2, s.y2}) h = h * 1000003 ^ std::hash<double>{}(v);
        return h;
    }
};

// Arrowheads are a third of a short line and 10 units on a long one.
double ArrowLength(double length) {
    return length < 21 ? std::nearbyint(length / 3) : 10;
}

}  // namespace

void DrawAuxiliaryLines(const Document& doc, const PieceBounds& b, Canvas& canvas,
                        const DimensionViewport& vp) {
    const ViewOrigin front = *ViewOriginOf(b, int(DimensionView::Front));
    const ViewOrigin top = *ViewOriginOf(b, int(DimensionView::Top));
    const ViewOrigin side = *ViewOriginOf(b, int(DimensionView::Side));
    const double W = b.W(), H = b.H(), D = b.D();
    // Pieces in line share their auxiliary lines; each is drawn once, as dotted lines are slow.
    std::unordered_set<Segment, SegmentHash> drawn;
    drawn.reserve(size_t(PiecesInTable(doc)) * 12);
    const auto dotted = [&](CanvasPoint a, CanvasPoint b) {
        if (drawn.insert({a.x + 0.0, a.y + 0.0, b.x + 0.0, b.y + 0.0}).second)
            canvas.line(vp.toCanvas(a.x, a.y), vp.toCanvas(b.x, b.y), CanvasBlack,
                        LineStyle::Dotted);
    };
    const auto vertical = [&](double u, double v1, double v2) { dotted({u, v1}, {u, v2}); };
    const auto horizontal = [&](double v, double u1, double u2) { dotted({u1, v}, {u2, v}); };
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        const PieceExtents e = ExtentsOfUnchanged(doc, i);
        const WoodPiece& p = doc.Pieces[static_cast<size_t>(i)];
        const double X = p.PosX, Y = p.PosY, Z = p.PosZ;
        const double sx = e.FrontWidth, sy = e.FrontHeight, sz = e.SideWidth;

        vertical(X - top.oh, 240, D + 720);
        vertical(X + sx - top.oh, 240, D + 720);
        horizontal(Z - top.ov, 360, W + 840);
        horizontal(Z + sz - top.ov, 360, W + 840);

        vertical(X - front.oh, D + 960, D + H + 1440);
        vertical(X + sx - front.oh, D + 960, D + H + 1440);
        horizontal(Y - front.ov, 360, W + 600);
        horizontal(Y + sy - front.ov, 360, W + 840);

        vertical(Z - side.oh, D + 960, D + H + 1440);
        vertical(Z + sz - side.oh, D + 960, D + H + 1440);
        horizontal(Y - side.ov, W + 960, W + D + 1440);
        horizontal(Y + sy - side.ov, W + 960, W + D + 1440);
    }
}

namespace {

void Outlines(const Document& doc, const PieceBounds& b, Canvas& canvas,
              const DimensionViewport& vp) {
    for (const OutlineRect& r : PieceOutlines(doc, b))
        canvas.rectangle(vp.toCanvas(r.Left, r.Top), vp.toCanvas(r.Right, r.Bottom), CanvasBlack,
                         false);
}

bool Overlaps(const HitArea& a, const DimensionViewport& vp) {
    return a.Right >= vp.Left && a.Left <= vp.Left + vp.Width && a.Bottom >= vp.Top &&
           a.Top <= vp.Top + vp.Height;
}

// A small square; a raised one has a light top-left edge and a dark bottom-right edge.
void Marker(Canvas& canvas, const DimensionViewport& vp, const HitArea& a, bool raised) {
    const CanvasPoint tl = vp.toCanvas(a.Left, a.Top), br = vp.toCanvas(a.Right, a.Bottom);
    canvas.rectangle(tl, br, raised ? RaisedFill : MarkerFill, true);
    if (!raised) {
        canvas.rectangle(tl, br, MarkerBorder, false);
        return;
    }
    const CanvasPoint tr{br.x, tl.y}, bl{tl.x, br.y};
    canvas.line(bl, tl, CanvasWhite);
    canvas.line(tl, tr, CanvasWhite);
    canvas.line(tr, br, RaisedShadow);
    canvas.line(br, bl, RaisedShadow);
}

}  // namespace

std::optional<DimensionAxis> AxisOf(const SunpoLine& line) {
    if (line.Axis == u"X") return DimensionAxis::X;
    if (line.Axis == u"Y") return DimensionAxis::Y;
    return std::nullopt;
}

void DrawDimensionLine(Canvas& canvas, CanvasPoint a, CanvasPoint b, CanvasPoint s, CanvasPoint e,
                       DimensionAxis axis, CanvasColour colour) {
    // The ends are ordered left to right and top to bottom; the anchors go with their ends, so
    // that each extension line reaches the corner it measures from.
    if (s.x > e.x) {
        std::swap(s.x, e.x);
        if (axis == DimensionAxis::X) std::swap(a, b);
    }
    if (s.y > e.y) {
        std::swap(s.y, e.y);
        if (axis == DimensionAxis::Y) std::swap(a, b);
    }
    const auto stroke = [&](double x1, double y1, double x2, double y2, CanvasColour c) {
        canvas.line({x1, y1}, {x2, y2}, c);
    };
    stroke(s.x, s.y, e.x, e.y, colour);
    if (axis == DimensionAxis::X) {
        stroke(s.x, a.y, s.x, s.y, CanvasBlack);
        stroke(e.x, b.y, e.x, e.y, CanvasBlack);
        const double L = std::fabs(s.x - e.x);
        if (L > 15) {
            const double f = ArrowLength(L);
            for (double side : {-3.0, 3.0}) {
                stroke(s.x + f, s.y + side, s.x, s.y, colour);
                stroke(e.x - f, s.y + side, e.x, e.y, colour);
            }
        } else {
            stroke(s.x - 20, s.y, e.x + 20, e.y, colour);
            for (double side : {-3.0, 3.0}) {
                stroke(s.x - 10, s.y + side, s.x, s.y, colour);
                stroke(e.x + 10, s.y + side, e.x, e.y, colour);
            }
        }
        return;
    }
    stroke(a.x, s.y, s.x, s.y, CanvasBlack);
    stroke(b.x, e.y, e.x, e.y, CanvasBlack);
    const double L = std::fabs(s.y - e.y);
    if (L > 15) {
        const double f = ArrowLength(L);
        for (double side : {-3.0, 3.0}) {
            stroke(s.x + side, s.y + f, s.x, s.y, colour);
            stroke(s.x + side, e.y - f, e.x, e.y, colour);
        }
    } else {
        stroke(s.x, s.y - 20, e.x, e.y + 20, colour);
        for (double side : {-3.0, 3.0}) {
            stroke(s.x + side, s.y - 10, s.x, s.y, colour);
            stroke(s.x + side, e.y + 10, e.x, e.y, colour);
        }
    }
}

std::optional<PlacedDimensionLine> PlaceDimensionLine(const SunpoLine& line,
                                                      const PieceBounds& bounds,
                                                      double labelHeight) {
    if (line.Measure == 0) return std::nullopt;
    const std::optional<ViewOrigin> origin = ViewOriginOf(bounds, line.View);
    const std::optional<DimensionAxis> axis = AxisOf(line);
    if (!origin || !axis) return std::nullopt;
    const double oh = origin->oh, ov = origin->ov;
    PlacedDimensionLine placed;
    placed.Axis = *axis;
    if (*axis == DimensionAxis::X) {
        placed.Label = {line.LabelX - oh, line.LabelY - ov - DimensionLineGap - labelHeight};
        placed.End1 = {line.LineX1 - oh, line.LineY1 - ov - DimensionLineGap};
        placed.End2 = {line.LineX2 - oh, line.LineY1 - ov - DimensionLineGap};
    } else {
        placed.Label = {line.LabelX - oh - DimensionLineGap, line.LabelY - ov};
        placed.End1 = {line.LineX1 - oh - DimensionLineGap, line.LineY1 - ov};
        placed.End2 = {line.LineX1 - oh - DimensionLineGap, line.LineY2 - ov};
    }
    placed.Anchor1 = {line.AnchorX1 - oh, line.AnchorY1 - ov};
    placed.Anchor2 = {line.AnchorX2 - oh, line.AnchorY2 - ov};
    return placed;
}

QString MeasureText(const SunpoLine& line) {
    return FormatDigits(line.Measure, u"0");
}

void DrawPlacementOverlays(Canvas& canvas, const DimensionViewport& vp,
                           const PlacementOverlays& o) {
    // The guides run across the whole drawing, as far as any design reaches.
    constexpr double GuideEnd = 51000;
    canvas.setScale(vp.Width, vp.Height);
    canvas.setLineWidth(1);
    if (o.GuideXShown)
        canvas.line(vp.toCanvas(0, o.GuideXAt), vp.toCanvas(GuideEnd, o.GuideXAt), GuideColour,
                    LineStyle::Dotted);
    if (o.GuideYShown)
        canvas.line(vp.toCanvas(o.GuideYAt, 0), vp.toCanvas(o.GuideYAt, GuideEnd), GuideColour,
                    LineStyle::Dotted);
    if (o.MarkShown)
        canvas.rectangle(vp.toCanvas(o.MarkLeft, o.MarkTop),
                         vp.toCanvas(o.MarkLeft + o.MarkWidth, o.MarkTop + o.MarkHeight),
                         PlacementMarkColour, false);
}

int DrawnDimensionDrawing::markerAt(double u, double v) const {
    for (auto it = Markers.rbegin(); it != Markers.rend(); ++it)
        if (it->contains(u, v)) return it->Number;
    return 0;
}

int DrawnDimensionDrawing::labelAt(double u, double v) const {
    for (auto it = Labels.rbegin(); it != Labels.rend(); ++it)
        if (it->contains(u, v)) return it->Number;
    return 0;
}

DrawnDimensionDrawing RedrawDimensionDrawing(const Document& doc, const DimensionScreen& screen,
                                             Canvas& canvas) {
    DrawnDimensionDrawing drawn;
    if (PiecesInTable(doc) == 0) return drawn;
    drawn.Drawn = true;
    const DimensionViewport& vp = screen.Viewport;
    const PieceBounds& bounds = screen.Bounds;

    canvas.setScale(vp.Width, vp.Height);
    canvas.clear(DimensionBackground);

    drawn.SnapPoints = CollectSnapPoints(doc);

    canvas.setLineWidth(1);
    if (!screen.HideAuxiliaryLines) DrawAuxiliaryLines(doc, bounds, canvas, vp);
    canvas.setLineWidth(2);
    Outlines(doc, bounds, canvas, vp);

    // The lines lie on the drawing; their labels, like the markers, are laid over it.
    canvas.setLineWidth(1);
    const double lw = vp.LabelWidth(), lh = vp.LabelHeight();
    // Never smaller than the window's other small texts: a four-digit value still fits the
    // label's box at that size.
    const CanvasFont labelFont{ProportionalGothic,
                               std::max(SmallestScreenLabelPoints, (screen.ZoomValue - 1) / 4.0)};
    struct Label {
        HitArea area;
        QString text;
    };
    std::vector<Label> labels;
    const int lineCount = std::clamp(doc.SunpoCount, 0, MaxSunpoLines);
    for (int n = 1; n <= lineCount; ++n) {
        const SunpoLine& line = doc.Sunpo[static_cast<size_t>(n)];
        const std::optional<PlacedDimensionLine> placed = PlaceDimensionLine(line, bounds, lh);
        if (!placed) continue;
        DrawDimensionLine(canvas, vp.toCanvas(placed->Anchor1.x, placed->Anchor1.y),
                          vp.toCanvas(placed->Anchor2.x, placed->Anchor2.y),
                          vp.toCanvas(placed->End1.x, placed->End1.y),
                          vp.toCanvas(placed->End2.x, placed->End2.y), placed->Axis,
                          DimensionLineColour);
        if (n == screen.HiddenLabel) continue;
        const HitArea area{n, placed->Label.x, placed->Label.y, placed->Label.x + lw,
                           placed->Label.y + lh};
        if (Overlaps(area, vp)) labels.push_back({area, MeasureText(line)});
    }

    const double mw = MarkerSizeTwips / 2 * vp.unitsPerTwipX();
    const double mh = MarkerSizeTwips / 2 * vp.unitsPerTwipY();
    for (size_t i = 0; i < drawn.SnapPoints.size(); ++i) {
        const SnapPoint& p = drawn.SnapPoints[i];
        const ViewOrigin o = *ViewOriginOf(bounds, p.View);
        const double u = p.H - o.oh, v = p.V - o.ov;
        const int number = int(i) + 1;
        const HitArea area{number, u - mw, v - mh, u + mw, v + mh};
        if (!Overlaps(area, vp)) continue;
        const bool raised = number == screen.RaisedMarkers[0] || number == screen.RaisedMarkers[1];
        Marker(canvas, vp, area, raised);
        drawn.Markers.push_back(area);
    }

    for (const Label& label : labels) {
        canvas.text(vp.toCanvas(label.area.Left, label.area.Top), label.text, labelFont,
                    LabelColour);
        drawn.Labels.push_back(label.area);
    }
    return drawn;
}

}  // namespace kizamo
