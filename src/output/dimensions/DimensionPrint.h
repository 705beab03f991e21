// The printed dimension drawing "寸法図": one page with a title line, the three views as outlines
// and every dimension line with its value, at the largest standard scale that fits the paper in
// either orientation.
#pragma once

#include <QDateTime>

#include "model/Prompter.h"
#include "model/Document.h"
#include "output/dimensions/DimensionLayout.h"
#include "canvas/Canvas.h"

namespace kizamo {

// The scales a drawing is printed at, the largest first: n of "1:n".
inline constexpr int DrawingScales[] = {1,   2,   5,    10,   20,   50,   100,
                                        200, 500, 1000, 2000, 5000, 10000};

// "尺度 1:10".
QString ScaleText(int n);

enum class DimensionPrintResult {
    Printed,
    NothingToPrint,  // the design has no pieces; the canvas was not touched
    Failed,          // the page could not be sent or written
};

// Draws the page on `canvas` (in twips of its printable area) and ends the document. `printedAt`
// gives the date and time in the header. The views, the lines and their values keep the places
// they have on screen; they are drawn at the largest of DrawingScales at which all of them fit
// under the title line, and the title line states it. The screen's zoom and scroll position play
// no part. The whole page is set in drawing units (millimetres of the design). The paper shows no
// auxiliary lines; an exported page may carry them. The title, the outlines, the dimension lines
// and the auxiliary lines are each drawn on their canvas layer.
DimensionPrintResult PrintDimensionDrawing(const Document& doc, Canvas& canvas,
                                           const QDateTime& printedAt,
                                           bool withAuxiliaryLines = false);

// The print command after the printer was chosen: prints, and shows "error" when that failed.
DimensionPrintResult RunDimensionPrint(const Document& doc, Canvas& canvas,
                                       const QDateTime& printedAt, Prompter& prompter);

}  // namespace kizamo
