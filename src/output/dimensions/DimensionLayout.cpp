// Bounds, view origins, the shown area with its scroll ranges, and the snap points.
#include "output/dimensions/DimensionLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "model/PieceExtents.h"
#include "model/Rounding.h"

namespace kizamo {
namespace {

// Exactly equal values of one view meet in one snap point; 0.0 and -0.0 compare equal, so they
// hash alike.
struct PointKey {
    double h, v;
    int view;
    bool operator==(const PointKey&) const = default;
};
struct PointKeyHash {
    size_t operator()(const PointKey& k) const {
        const size_t a = std::hash<double>{}(k.h + 0.0);
        const size_t b = std::hash<double>{}(k.v + 0.0) + size_t(k.view);
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};

DimensionScrollRange ScrollRangeFor(double shown) {
    const int max = RoundHalfEven(shown / 2);
    return {max, RoundHalfEven(max / 15.0), RoundHalfEven(max / 10.0)};
}

}  // namespace

std::optional<ViewOrigin> ViewOriginOf(const PieceBounds& b, int view) {
    switch (view) {
        case int(DimensionView::Front):
            return ViewOrigin{b.MinX - 600, b.MinY - 1200 - b.D()};
        case int(DimensionView::Top):
            return ViewOrigin{b.MinX - 600, b.MinZ - 480};
        case int(DimensionView::Side):
            return ViewOrigin{b.MinZ - 1200 - b.W(), b.MinY - 1200 - b.D()};
        default:
            return std::nullopt;
    }
}

std::vector<OutlineRect> PieceOutlines(const Document& doc, const PieceBounds& b) {
    const ViewOrigin front = *ViewOriginOf(b, int(DimensionView::Front));
    const ViewOrigin top = *ViewOriginOf(b, int(DimensionView::Top));
    const ViewOrigin side = *ViewOriginOf(b, int(DimensionView::Side));
    std::vector<OutlineRect> outlines;
    outlines.reserve(3 * static_cast<size_t>(PiecesInTable(doc)));
    const auto box = [&](ViewOrigin o, double h, double v, double width, double height) {
        outlines.push_back({h - o.oh, v - o.ov, h + width - o.oh, v + height - o.ov});
    };
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        const PieceExtents e = ExtentsOfUnchanged(doc, i);
        const WoodPiece& p = doc.Pieces[static_cast<size_t>(i)];
        box(front, p.PosX, p.PosY, e.FrontWidth, e.FrontHeight);
        box(top, p.PosX, p.PosZ, e.FrontWidth, e.SideWidth);
        box(side, p.PosZ, p.PosY, e.SideWidth, e.FrontHeight);
    }
    return outlines;
}

DimensionAreaSize ComputeDimensionAreaSize(const PieceBounds& bounds, double areaWidthTwips,
                                           double areaHeightTwips, int zoomValue) {
    const int k = DimensionZoomMax - zoomValue + 1;
    const double ratio =
        areaWidthTwips > 0 && areaHeightTwips > 0 ? areaHeightTwips / areaWidthTwips : 1;
    const double W = bounds.W(), H = bounds.H(), D = bounds.D();
    const int E = RoundHalfEven(W * 1.4 > H ? W + D : H + D);
    const int E2 = RoundHalfEven(E / ratio);
    DimensionAreaSize size;
    // The margin across is divided by the area's shape as the drawing is, so that the drawing
    // keeps its proportions on the area.
    size.Width = (1.2 * E2 + 1200 / ratio) * k / 10;
    size.Height = (1.2 * E + 1200) * k / 10;
    size.BarX = ScrollRangeFor(size.Width);
    size.BarY = ScrollRangeFor(size.Height);
    return size;
}

DimensionViewport ViewportAt(const DimensionAreaSize& size, double areaWidthTwips,
                             double areaHeightTwips, int barX, int barY) {
    DimensionViewport v;
    v.Left = 10.0 * barX;
    v.Top = 10.0 * barY;
    v.Width = size.Width;
    v.Height = size.Height;
    v.AreaWidthTwips = std::max(1.0, areaWidthTwips);
    v.AreaHeightTwips = std::max(1.0, areaHeightTwips);
    return v;
}

std::vector<SnapPoint> CollectSnapPoints(const Document& doc) {
    std::vector<SnapPoint> points;
    std::unordered_set<PointKey, PointKeyHash> taken;
    const int count = PiecesInTable(doc);
    points.reserve(static_cast<size_t>(count) * 12);
    taken.reserve(static_cast<size_t>(count) * 12);
    const auto offer = [&](double h, double v, DimensionView view) {
        // A value that is not a number equals nothing, not even itself.
        if (std::isfinite(h) && std::isfinite(v) && !taken.insert({h, v, int(view)}).second) return;
        points.push_back({h, v, int(view)});
    };
    for (int i = 1; i <= count; ++i) {
        const PieceExtents e = ExtentsOfUnchanged(doc, i);
        const WoodPiece& p = doc.Pieces[static_cast<size_t>(i)];
        const double X = p.PosX, Y = p.PosY, Z = p.PosZ;
        const double sx = e.FrontWidth, sy = e.FrontHeight, sz = e.SideWidth;
        offer(X, Y, DimensionView::Front);
        offer(X, Y + sy, DimensionView::Front);
        offer(X + sx, Y, DimensionView::Front);
        offer(X + sx, Y + sy, DimensionView::Front);
        offer(X + sx, Z, DimensionView::Top);
        offer(X, Z, DimensionView::Top);
        offer(X, Z + sz, DimensionView::Top);
        offer(X + sx, Z + sz, DimensionView::Top);
        offer(Z + sz, Y, DimensionView::Side);
        offer(Z, Y, DimensionView::Side);
        offer(Z, Y + sy, DimensionView::Side);
        offer(Z + sz, Y + sy, DimensionView::Side);
    }
    return points;
}

}  // namespace kizamo
