// The dimension drawing's arithmetic: the design's bounds, where the front, top and side views
// sit, the part of the drawing the area shows at a zoom and scroll position, and the snap points.
#pragma once

#include <optional>
#include <vector>

#include "model/Document.h"
#include "model/PieceExtents.h"
#include "canvas/Canvas.h"

namespace kizamo {


// A model point (h, v) of a view is drawn at (h - oh, v - ov).
struct ViewOrigin {
    double oh = 0;
    double ov = 0;
};
// The origin of view 1, 2 or 3; nothing for a view number only a damaged file can hold.
std::optional<ViewOrigin> ViewOriginOf(const PieceBounds& bounds, int view);

// A piece's rectangle in one view, in drawing units (its view's origin taken off).
struct OutlineRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};
// Every piece's front, top and side rectangles, as the drawing and its print show them.
std::vector<OutlineRect> PieceOutlines(const Document& doc, const PieceBounds& bounds);

// The zoom bar sunpo_zoom: a larger value shows the drawing larger.
constexpr int DimensionZoomMin = 2;
constexpr int DimensionZoomMax = 40;
constexpr int DimensionZoomLargeStep = 5;
constexpr int DimensionZoomStart = 10;

// Sizes that stay the same on the screen whatever the zoom, in twips.
constexpr double LabelWidthTwips = 480;  // a value label, the size of one reading "9999"
constexpr double LabelHeightTwips = 195;
constexpr double MarkerSizeTwips = 105;  // a snap-point marker
// The drawing lays a dimension line this far (mm) from its stored position, away from the view.
constexpr double DimensionLineGap = 120;

// The part of the drawing the area shows.
struct DimensionViewport {
    double Left = 0, Top = 0;      // drawing coordinates at the area's top-left corner
    double Width = 1, Height = 1;  // drawing units across and down the area
    double AreaWidthTwips = 1, AreaHeightTwips = 1;

    double unitsPerTwipX() const { return Width / AreaWidthTwips; }
    double unitsPerTwipY() const { return Height / AreaHeightTwips; }
    // lw and lh: a value label's size in drawing units.
    double LabelWidth() const { return LabelWidthTwips * unitsPerTwipX(); }
    double LabelHeight() const { return LabelHeightTwips * unitsPerTwipY(); }
    // A drawing point on the area's canvas, whose scale is set to Width x Height.
    CanvasPoint toCanvas(double u, double v) const { return {u - Left, v - Top}; }
    // The pointer, in twips from the area's top-left corner, in drawing coordinates.
    double uAt(double twipsX) const { return Left + twipsX * unitsPerTwipX(); }
    double vAt(double twipsY) const { return Top + twipsY * unitsPerTwipY(); }
};

struct DimensionScrollRange {
    int Max = 0;
    int SmallStep = 0;
    int LargeStep = 0;
};

// The drawing units shown across and down an area at a zoom value, and the scroll bars' ranges.
struct DimensionAreaSize {
    double Width = 1;
    double Height = 1;
    DimensionScrollRange BarX, BarY;
};

// For an area of the given physical size: E = W + D when W x 1.4 > H, else H + D, and E2 = E
// over the area's height-to-width ratio r; the area shows (1.2 E2 + 1200 / r) k / 10 across and
// (1.2 E + 1200) k / 10 down, k = 41 - zoom, so that the drawing keeps its proportions. A scroll
// bar's maximum is half the units it shows, its small step a fifteenth and its large step a tenth
// of that maximum.
DimensionAreaSize ComputeDimensionAreaSize(const PieceBounds& bounds, double areaWidthTwips,
                                           double areaHeightTwips, int zoomValue);

// The area's viewport at the scroll bars' values: its top-left corner is 10 times them.
DimensionViewport ViewportAt(const DimensionAreaSize& size, double areaWidthTwips,
                             double areaHeightTwips, int barX, int barY);

// A corner of a piece in one view: the values of the view's horizontal and vertical axes (model
// millimetres) and the view.
struct SnapPoint {
    double H = 0;
    double V = 0;
    int View = 0;
    bool operator==(const SnapPoint&) const = default;
};

// Every piece's corners in the front, top and side views, in piece order; a corner with exactly
// the same two values as an earlier one of the same view is left out. (Corners of different
// views lie apart on the drawing even when their values agree, so each keeps its marker.)
std::vector<SnapPoint> CollectSnapPoints(const Document& doc);

}  // namespace kizamo
