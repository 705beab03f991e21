// Catching a dragged rectangle or a dragged end on the corners of the other pieces, marking the
// corners that can catch with small boxes in the view's raster.
#pragma once

#include "views/ViewRedraw.h"

namespace kizamo {

constexpr CanvasColour MoveMarkerColour = CanvasRgb(255, 255, 0);
constexpr CanvasColour StretchMarkerColour = CanvasRgb(100, 255, 0);

// A piece's box in one view, in the view's mm: left = PosX, top = PosZ (top view) or PosY (front).
struct ViewBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
ViewBox BoxInView(Document& doc, ViewKind kind, int piece);

// A corner (cx, cv) catches the point (px, pv) when cx - tolerance < px <= cx + tolerance and
// likewise on the vertical axis.
bool CornerCatches(double cx, double cv, double px, double pv, int tolerance);

// A move of `dragged` whose rectangle would have its top-left corner at (L, T) and the size W x H.
// Tries every other piece in ascending order, marking its four corners in yellow first; the first
// corner that catches one of the rectangle's corners (top-left, top-right, bottom-right,
// bottom-left in that order) fills the view's GhostRect so that the two corners meet. Returns
// whether something caught.
bool CatchMove(ViewContext& views, ViewKind kind, int dragged, double L, double T, double W,
               double H, int tolerance);

// A stretch of `dragged` whose moved end is at the pointer (px, pv). Marks in green; the first
// catching corner sets the GhostRect fields of the dragged end's zone (an end DragZone) from the
// start values of the press and hides the piece's image in this view. Returns whether it caught.
bool CatchEnd(ViewContext& views, ViewKind kind, int dragged, double px, double pv, int tolerance);

}  // namespace kizamo
