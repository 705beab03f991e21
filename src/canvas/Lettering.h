// Fitting text to its room on a page or a sheet: never smaller than the smallest lettering drawing
// standards allow, names shortened with an ellipsis where even that is too wide, runs of labels
// and long notes wrapped into lines, hatching that marks offcuts without colour.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "canvas/Canvas.h"

namespace kizamo {

// The smallest text printed or shown on a sheet, in points (2.5 mm lettering).
constexpr double SmallestLetteringPoints = 7;

// `font` as it is when `text` fits in `width`, else made smaller in steps of a quarter point until
// it does, but never below `smallest` (nor below `font` when that is smaller still).
CanvasFont FontToFit(Canvas& canvas, const QString& text, CanvasFont font, double width,
                     double smallest = SmallestLetteringPoints);

// `text` whole when it fits in `width`, else its longest beginning that fits with "…" after it
// (just "…" when nothing more does).
QString Elided(Canvas& canvas, const QString& text, const CanvasFont& font, double width);

// `text` broken into lines no wider than `width`, between any two characters but never inside
// one outside the basic plane; at least one line.
QStringList WrappedLines(Canvas& canvas, const QString& text, const CanvasFont& font, double width);

// One text of a run, placed.
struct PlacedText {
    QString text;
    CanvasPoint at;  // top-left corner
    double width = 0;
};
struct TextRun {
    std::vector<PlacedText> texts;
    int lines = 0;
    double height = 0;  // lines × the font's line height
};
// Sets `texts` one after another from `left`, `gap` apart, starting a new line one line height
// lower wherever the next would pass `right`. A text wider than a whole line is elided.
TextRun FlowTexts(Canvas& canvas, const QStringList& texts, const CanvasFont& font, double left,
                  double right, double top, double gap);

// Lines at 45 degrees, `spacing` apart across, over the box between the two corners and cut to it.
// The lines sit at fixed places of the surface, so that boxes side by side hatch as one.
void DrawHatching(Canvas& canvas, CanvasPoint corner1, CanvasPoint corner2, double spacing,
                  CanvasColour colour);

}  // namespace kizamo
