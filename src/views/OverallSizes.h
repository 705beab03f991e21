// The overall width, height and depth of the design shown beside it in the front and top views.
#pragma once

#include "views/ViewRedraw.h"

namespace kizamo {

// Places the nine dotted lines and three labels of the overall sizes in state.OverallSizes from
// the bounds of all pieces, or hides them when there is no piece. They keep a fixed distance on
// the screen at every zoom. Set it as the views' showOverallSizes hook so that every full redraw
// ends with it: `panes.showOverallSizes = ShowOverallSizes;`.
void ShowOverallSizes(ViewContext& views);

}  // namespace kizamo
