// Text fitted to its room, wrapped and flowed, and the hatching of offcuts.
#include "canvas/Lettering.h"

#include <algorithm>
#include <cmath>

namespace kizamo {
namespace {

constexpr double FontStep = 0.25;
// A text measured as exactly as wide as its room fits, whatever the last bits of the sums say.
constexpr double Tolerance = 1e-6;

bool Fits(Canvas& canvas, const QString& text, const CanvasFont& font, double width) {
    return canvas.textWidth(text, font) <= width + Tolerance * (1 + std::fabs(width));
}
const QString Ellipsis = QStringLiteral("…");
// Hatching across a box wider than this many lines is left at that: no surface needs more.
constexpr double MaxHatchLines = 20000;

// The longest beginning of `text` (in UTF-16 units, never ending inside a surrogate pair) whose
// width with `suffix` is at most `width`; found by halving, as names may be long.
qsizetype FittingPrefix(Canvas& canvas, const QString& text, const QString& suffix,
                        const CanvasFont& font, double width) {
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (Fits(canvas, text.left(mid) + suffix, font, width))
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && low < text.size() && text[low - 1].isHighSurrogate()) --low;
    return low;
}

}  // namespace

CanvasFont FontToFit(Canvas& canvas, const QString& text, CanvasFont font, double width,
                     double smallest) {
    const double floor = std::min(font.points, smallest);
    while (font.points - FontStep >= floor && !Fits(canvas, text, font, width))
        font.points -= FontStep;
    return font;
}

QString Elided(Canvas& canvas, const QString& text, const CanvasFont& font, double width) {
    if (Fits(canvas, text, font, width)) return text;
    return text.left(FittingPrefix(canvas, text, Ellipsis, font, width)) + Ellipsis;
}

QStringList WrappedLines(Canvas& canvas, const QString& text, const CanvasFont& font,
                         double width) {
    QStringList lines;
    QString rest = text;
    while (!Fits(canvas, rest, font, width)) {
        qsizetype take = FittingPrefix(canvas, rest, QString(), font, width);
        // A line holds at least one character, however narrow the room.
        if (take == 0) take = rest.size() > 1 && rest[0].isHighSurrogate() ? 2 : 1;
        lines << rest.left(take);
        rest = rest.mid(take);
    }
    if (!rest.isEmpty() || lines.isEmpty()) lines << rest;
    return lines;
}

TextRun FlowTexts(Canvas& canvas, const QStringList& texts, const CanvasFont& font, double left,
                  double right, double top, double gap) {
    TextRun run;
    if (texts.isEmpty()) return run;
    const double lineHeight = canvas.textHeight(font);
    const double room = std::max(0.0, right - left);
    double x = left;
    run.lines = 1;
    for (const QString& text : texts) {
        QString shown = text;
        if (!Fits(canvas, shown, font, room)) shown = Elided(canvas, text, font, room);
        const double width = canvas.textWidth(shown, font);
        if (x > left && !Fits(canvas, shown, font, right - x)) {
            x = left;
            ++run.lines;
        }
        run.texts.push_back({shown, {x, top + (run.lines - 1) * lineHeight}, width});
        x += width + gap;
    }
    run.height = run.lines * lineHeight;
    return run;
}

void DrawHatching(Canvas& canvas, CanvasPoint corner1, CanvasPoint corner2, double spacing,
                  CanvasColour colour) {
    const double x0 = std::min(corner1.x, corner2.x), x1 = std::max(corner1.x, corner2.x);
    const double y0 = std::min(corner1.y, corner2.y), y1 = std::max(corner1.y, corner2.y);
    const double h = y1 - y0;
    if (!(spacing > 0) || !(x1 > x0) || !(h > 0) || !std::isfinite(x0 + x1 + y0 + y1)) return;
    if ((x1 - x0 + h) / spacing > MaxHatchLines) spacing = (x1 - x0 + h) / MaxHatchLines;
    // Each line rises to the right: from (k, y1) to (k + h, y0), for k on the surface's grid.
    // Its intercept c = x + y is what stays fixed from box to box.
    const double first = std::ceil((x0 + y0) / spacing) * spacing;
    for (double c = first; c < x1 + y1; c += spacing) {
        // Along the line x + y = c, x runs from c - y1 to c - y0; cut to x0..x1.
        const double from = std::max(x0, c - y1), to = std::min(x1, c - y0);
        if (to <= from) continue;
        canvas.line({from, c - from}, {to, c - to}, colour);
    }
}

}  // namespace kizamo
