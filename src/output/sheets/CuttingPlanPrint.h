// The printed cutting plan: title, header, the bars to scale page after page, and the cost table.
#pragma once

#include "model/Settings.h"
#include "output/plan/CuttingPlan.h"
#include "output/plan/SheetText.h"
#include "canvas/Canvas.h"

namespace kizamo {

// Draws the plan on the pages of `page` in twips from the top left of its printable area and ends
// the document; false when the printer or the file behind the page failed. The bars are drawn to
// the scale that fits the longest stock into the page's width; a piece whose label does not fit in
// it has the label in the line under its bar, with the bar's stock length and offcut. A bar that
// would pass 1000 twips above the page's bottom starts the next page, which has a header line with
// the page number; the cost table follows in a size that fits the width.
bool PrintCuttingPlan(const CuttingPlan& plan, const SheetHeader& header, const ColorTable& colours,
                      Canvas& page);

}  // namespace kizamo
