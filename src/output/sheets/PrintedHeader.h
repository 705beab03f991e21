// The top of every printed sheet: the title in its yellow box and the header row with the work's
// name, file name and date on the first page, one ruled line with the title and the page number
// on the pages after it; all laid out from the page's printable width, in twips of the page.
#pragma once

#include <QString>

#include "output/plan/SheetText.h"
#include "canvas/Canvas.h"

namespace kizamo {

// The printed sheets keep this far from the printable area's left and right edges.
constexpr double PrintedLeft = 620;
constexpr double PrintedRightMargin = 500;
// Where the sheet's own content may start: just under the header row of the first page, and
// under the header line of a following page.
constexpr double PrintedHeaderBottom = 875;
constexpr double LaterPageTop = 1000;
// A page's content ends this far above its bottom edge.
constexpr double PrintedBottomMargin = 1000;

// Draws the title box across the page (620 to W - 500), `title` centred on the page in it, with
// "1 / N" at its right end when the print has more than one page, and the framed header row
// under it: one box each for the work name, the file name and the date, as wide as the page
// lets them be; a name too long for its box ends in "…". The page's scale must be twips.
void PrintTitleAndHeader(Canvas& page, const QString& title, const SheetHeader& header,
                         int pageCount = 1);

// The header line of page `pageNumber` (from 2) of `pageCount`: the title and the work name on the
// left, "n / N" on the right, a rule under them; above LaterPageTop.
void PrintPageHeaderLine(Canvas& page, const QString& title, const SheetHeader& header,
                         int pageNumber, int pageCount);

// "2 / 5".
QString PageNumberText(int pageNumber, int pageCount);

}  // namespace kizamo
