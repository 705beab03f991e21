// Zoom, scrolling and the grid-size box of the front and top views.
#pragma once

#include <QString>

#include "model/Refresh.h"
#include "views/ViewRedraw.h"

namespace kizamo {

// The views' drawing areas in twips, as the layout made them. The visible extents follow at the
// scale the views are drawn at; the next ApplyZoom re-centres them.
void SetViewSizes(ViewState& state, double frontWidth, double frontHeight, double topWidth,
                  double topHeight);

// The scroll ranges the window opens with, from the views' sizes: DispSC 0..the top view's
// width, DispSCZ 0..half its height, DispSCY 0..half the front view's height (in twips, read as
// millimetres).
void SetInitialScrollRanges(ViewState& state);

// Takes the zoom from ZoomPosition and the grid size from GridText, rescales both views, sets the
// scroll ranges from the pieces' bounds and scrolls the views onto the view centre (onto the
// current piece first when `toSelection`, the button "選択位置へ"), then redraws and asks for the
// 3D scene to be rebuilt and rendered. A grid size below 10 stops it before anything changed on
// the screen; then it asks for nothing.
Refresh ApplyZoom(ViewContext& views, bool toSelection);

// The scroll range of one axis for a design from `nearSide` to `farSide` (mm): from 100 mm before
// it (never below 0) to where its far side meets 9000 mm.
struct ScrollRange {
    int Min = 0;
    int Max = 0;
};
ScrollRange DesignScrollRange(double nearSide, double farSide);

// The offset ApplyZoom scrolls one axis to: `centre` in the middle of `visible` mm, held inside
// min..max (the design's far side in the middle when the centre lies beyond the range).
int CentredScrollOffset(double centre, double farSide, double visible, int min, int max);

enum class ViewScrollBar { DispSC, DispSCY, DispSCZ };

// A change or thumb drag of one of the views' scroll bars; true when it redrew.
bool OnViewScroll(ViewContext& views, ViewScrollBar bar, int value);

// An item chosen from the grid-size box (`edited` false) or its text edited (`edited` true).
// True when it redrew; a size below 10 is kept for snapping but not drawn.
bool OnGridSizeText(ViewContext& views, const QString& text, bool edited);

}  // namespace kizamo
