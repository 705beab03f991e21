// Finding one's way in the front and top views with the wheel and the Home key: scrolling by
// the wheel, zooming about the pointer and the zoom that shows the whole design.
#pragma once

#include <optional>

#include "views/ViewState.h"

namespace kizamo {

struct Document;

// One notch of a wheel (120 eighths of a degree) moves the view by this many pixels.
constexpr double WheelNotchPixels = 60;
// A touchpad's pixels that make one zoom step with Ctrl held.
constexpr double ZoomStepPixels = 60;

// The scroll bar steps, in whole millimetres, for a wheel turn that moves the picture by
// `pixels` on the screen (positive: the picture moves down or right, so the offset falls) at
// `zoom` twips per millimetre. What is left below a millimetre is kept in `carry` for the next
// turn, so that small touchpad moves at a high zoom add up.
int WheelScrollMillimetres(double pixels, int zoom, double& carry);

// Whole zoom steps in `delta` (wheel eighths of a degree, or pixels with `pixelUnits`), the rest
// kept in `carry`; positive steps zoom in.
int WheelZoomSteps(double delta, bool pixelUnits, double& carry);

// Ctrl+wheel over view `kind` with the pointer at `pointerTwips` from the view's top-left: the
// zoom bar's next position `steps` on, or nothing at either end of the table. It sets the view
// centres so that the ApplyZoom of the new position leaves the design point under the pointer
// where it is (as far as the scroll range allows); the other view keeps its middle.
std::optional<int> ZoomAboutPointer(ViewState& state, ViewKind kind, double pointerTwipsX,
                                    double pointerTwipsY, int steps);

// Room in twips that "fit the design" leaves after the design's far sides for the overall-size
// indicators: right of it the height and depth lines with their labels, under it in the front
// view the width line with its label, under it in the top view the depth line's end.
constexpr double FitRoomRight = 1950;
constexpr double FitRoomBelowFront = 600;
constexpr double FitRoomBelowTop = 360;

// Home: the largest zoom-bar position at which ApplyZoom, centred on the middle of the design as
// far as the scroll ranges allow, shows every piece in the views (in an enlarged layout, in the
// enlarged view) with the room above after its far sides; 0 when none does. The view centres are
// set to the middle of the design. Nothing without pieces.
std::optional<int> FitDesignZoom(ViewState& state, const Document& doc);

}  // namespace kizamo
