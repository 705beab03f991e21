// The overlay marks of a view, from their millimetre positions.
#include "views/IndicatorDrawing.h"

#include "model/Units.h"

namespace kizamo {

namespace {

// A position in twips moved onto the nearest whole pixel.
double OnPixel(double twips) {
    return pixelsToTwips(twipsToPixels(twips));
}

}  // namespace

IndicatorMarks IndicatorMarksOf(const ViewState& state, ViewKind kind) {
    return {.Kind = kind,
            .Guides = kind == ViewKind::Front ? state.Guides.Front : state.Guides.Top,
            .Sizes = state.OverallSizes,
            .Scale = state.pane(kind).Scale,
            .ScrollH = double(state.ScrollX),
            .ScrollV = double(state.verticalScroll(kind))};
}

void DrawIndicators(Canvas& canvas, const IndicatorMarks& m) {
    const auto at = [&](double h, double v) {
        return CanvasPoint{(h - m.ScrollH) * m.Scale, (v - m.ScrollV) * m.Scale};
    };
    const auto line = [&](const OverlayLine& l, CanvasColour colour, LineStyle style) {
        canvas.line(at(l.X1, l.V1), at(l.X2, l.V2), colour, style);
    };
    // Labels size themselves to their text; `centred` puts the text's middle at the point's x.
    // They stand where the window system's labels stood: a left-aligned text at the point, a
    // centred one a pixel right of its half width.
    const auto label = [&](const QString& text, double h, double v, bool centred) {
        const CanvasFont font;
        const CanvasPoint point = at(h, v);
        const double width = canvas.textWidth(text, font);
        const double left = centred ? point.x - width / 2 + pixelsToTwips(1) : point.x;
        canvas.text({OnPixel(left), OnPixel(point.y)}, text, font, MarkColour);
    };

    if (m.Sizes.Shown) {
        const auto marks = [&](const std::array<OverlayLine, 3>& lines, const SizeLabel& l) {
            for (const OverlayLine& each : lines) line(each, MarkColour, LineStyle::Dotted);
            label(l.Text, l.X, l.Top, l.CentredOnX);
        };
        if (m.Kind == ViewKind::Front) {
            marks(m.Sizes.ScaleX_LINE, m.Sizes.ScaleX_Lbl);
            marks(m.Sizes.ScaleY_LINE, m.Sizes.ScaleY_Lbl);
        } else {
            marks(m.Sizes.ScaleZ_LINE, m.Sizes.ScaleZ_Lbl);
        }
    }

    const ViewGuides& g = m.Guides;
    if (g.LinesShown) {
        // The front view's horizontal guide (LineY) is the one solid line of the set.
        const bool solidHorizontal = m.Kind == ViewKind::Front;
        line(g.VerticalS, GuideOrange, LineStyle::Dotted);
        line(g.HorizontalS, GuideOrange, LineStyle::Dotted);
        line(g.Vertical, GuideBlue, LineStyle::Dotted);
        line(g.Horizontal, solidHorizontal ? MarkColour : GuideBlue,
             solidHorizontal ? LineStyle::Solid : LineStyle::Dotted);
    }
    if (g.LabelShown) label(g.LabelText, g.LabelX, g.LabelV, false);
}

}  // namespace kizamo
