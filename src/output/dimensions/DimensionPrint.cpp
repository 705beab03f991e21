// The dimension drawing on paper: the title line with the scale, then outlines, lines and values
// at that scale.
#include "output/dimensions/DimensionPrint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "canvas/Lettering.h"
#include "model/PieceExtents.h"
#include "output/dimensions/DimensionDrawing.h"

namespace kizamo {
namespace {

constexpr double MillimetresPerTwip = 25.4 / 1440;
// The page keeps these margins, in twips; the title box starts at the top one.
constexpr double Left = 620, RightMargin = 500, Top = 200, BottomMargin = 500;
constexpr double TitleInset = 60;
constexpr double FieldSpacing = 300;
constexpr double DrawingGap = 240;    // between the title box and the drawing
constexpr double ValueGapTwips = 40;  // between a line and its value
constexpr int OutlineDots = 4;
// Past the last of DrawingScales, a design only a damaged file can hold is halved until it fits.
constexpr double LargestScale = 1e12;

const CanvasFont TitleFont{ProportionalGothic, 15};
const CanvasFont HeaderFont{ProportionalGothic, 9};
// Values as large as the header's texts: easily read at the bench.
const CanvasFont ValueFont{ProportionalGothic, 9};

struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    bool empty() const { return !(right >= left); }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
};

// One line's value: where the screen puts its label, and its size on paper.
struct Value {
    PlacedDimensionLine placed;
    QString text;
    double widthTwips = 0, heightTwips = 0;

    // Its top-left corner in drawing units when a twip is `u` units: a horizontal line's value
    // just above it, a vertical line's just right of it, each from the label's place on screen.
    CanvasPoint at(double u) const {
        const double gap = ValueGapTwips * u;
        if (placed.Axis == DimensionAxis::X)
            return {placed.Label.x, placed.Label.y - heightTwips * u - gap};
        return {std::max(placed.Label.x, placed.End1.x + gap), placed.Label.y};
    }
};

struct TitleLine {
    double bottom = 0;
    std::vector<PlacedText> fields;
    double titleWidth = 0;
};

// The title box: "寸法図" on the left, then the work's name, the file's name, the date and the
// scale, wrapped into more lines where the page is narrow.
TitleLine LayOutTitle(Canvas& canvas, const QStringList& fields, double right) {
    TitleLine title;
    title.titleWidth = canvas.textWidth(QStringLiteral("寸法図"), TitleFont);
    const double titleHeight = canvas.textHeight(TitleFont);
    const double fieldHeight = canvas.textHeight(HeaderFont);
    const double fieldsTop = Top + TitleInset / 2 + (titleHeight - fieldHeight);
    const TextRun run =
        FlowTexts(canvas, fields, HeaderFont, Left + TitleInset + title.titleWidth + FieldSpacing,
                  right - TitleInset, fieldsTop, FieldSpacing);
    title.fields = run.texts;
    title.bottom =
        std::max(Top + TitleInset / 2 + titleHeight, fieldsTop + run.height) + TitleInset / 2;
    return title;
}

}  // namespace

QString ScaleText(int n) {
    return QStringLiteral("尺度 1:%1").arg(n);
}

DimensionPrintResult PrintDimensionDrawing(const Document& doc, Canvas& canvas,
                                           const QDateTime& printedAt, bool withAuxiliaryLines) {
    if (PiecesInTable(doc) == 0) return DimensionPrintResult::NothingToPrint;
    const PieceBounds bounds = BoundsOfPieces(doc);
    canvas.setScale(canvas.widthTwips(), canvas.heightTwips());
    canvas.setLineWidth(1);
    const double W = canvas.widthTwips(), H = canvas.heightTwips();
    const double right = std::max(Left + 1, W - RightMargin);

    // What the drawing holds, in drawing units: the outlines and lines, which keep their size
    // whatever the scale, and the values, which keep theirs on paper.
    Extent fixed;
    const std::vector<OutlineRect> outlines = PieceOutlines(doc, bounds);
    for (const OutlineRect& r : outlines) {
        fixed.add(r.Left, r.Top);
        fixed.add(r.Right, r.Bottom);
    }
    std::vector<Value> values;
    const int lineCount = std::clamp(doc.SunpoCount, 0, MaxSunpoLines);
    for (int n = 1; n <= lineCount; ++n) {
        const SunpoLine& line = doc.Sunpo[static_cast<size_t>(n)];
        // The value's height is added per scale below; the screen's label height plays no part.
        const std::optional<PlacedDimensionLine> placed = PlaceDimensionLine(line, bounds, 0);
        if (!placed) continue;
        // A short dimension's line and arrowheads reach 20 units past its ends.
        const bool horizontal = placed->Axis == DimensionAxis::X;
        for (CanvasPoint p : {placed->End1, placed->End2, placed->Anchor1, placed->Anchor2}) {
            fixed.add(p.x - (horizontal ? 20 : 3), p.y - (horizontal ? 3 : 20));
            fixed.add(p.x + (horizontal ? 20 : 3), p.y + (horizontal ? 3 : 20));
        }
        const QString text = MeasureText(line);
        values.push_back(
            {*placed, text, canvas.textWidth(text, ValueFont), canvas.textHeight(ValueFont)});
    }
    const auto extentAt = [&](double u) {
        Extent e = fixed;
        for (const Value& v : values) {
            const CanvasPoint at = v.at(u);
            e.add(at.x, at.y);
            e.add(at.x + v.widthTwips * u, at.y + v.heightTwips * u);
        }
        return e;
    };

    const QStringList fields{
        QStringLiteral("作品名 ") + doc.Title(), QStringLiteral("ﾌｧｲﾙ名 ") + doc.FileName,
        QStringLiteral("作成日 ") + printedAt.toString(QStringLiteral(" yyyy/MM/dd")) +
            printedAt.toString(QStringLiteral(" HH:mm"))};
    // The room under the title line, laid out with the longest scale text it may have to hold.
    const double drawingTop =
        LayOutTitle(canvas,
                    fields + QStringList{ScaleText(DrawingScales[std::size(DrawingScales) - 1])},
                    right)
            .bottom +
        DrawingGap;
    const double roomW = std::max(1.0, right - Left);
    const double roomH = std::max(1.0, H - BottomMargin - drawingTop);
    // A twip of paper is u drawing units at 1:n.
    const auto fits = [&](double n) {
        const double u = n * MillimetresPerTwip;
        const Extent e = extentAt(u);
        return e.width() <= roomW * u && e.height() <= roomH * u;
    };
    double scale = DrawingScales[std::size(DrawingScales) - 1];
    if (const auto standard =
            std::find_if(std::begin(DrawingScales), std::end(DrawingScales), fits);
        standard != std::end(DrawingScales)) {
        scale = *standard;
    } else {
        while (scale < LargestScale && !fits(scale)) scale *= 2;
    }
    const int shownScale = int(std::min<double>(scale, std::numeric_limits<int>::max()));

    const TitleLine title = LayOutTitle(canvas, fields + QStringList{ScaleText(shownScale)}, right);

    // The whole page in drawing units, title included, so a file that keeps the page's units
    // has one unit throughout: the drawing's millimetres at 1:1.
    const double u = scale * MillimetresPerTwip;
    canvas.setScale(W * u, H * u);
    const auto paper = [u](CanvasPoint twips) { return CanvasPoint{twips.x * u, twips.y * u}; };
    canvas.setLayer(CanvasLayer::Sheet);
    canvas.rectangle(paper({Left, Top}), paper({right, title.bottom}), CanvasBlack, false);
    canvas.text(paper({Left + TitleInset, Top + TitleInset / 2}), QStringLiteral("寸法図"),
                TitleFont, CanvasBlack);
    for (const PlacedText& field : title.fields)
        canvas.text(paper(field.at), field.text, HeaderFont, CanvasBlack);

    // The drawing centred across the room and at its top, at 1:scale.
    const Extent e = extentAt(u);
    if (!e.empty() && fits(scale)) {
        const double dx = (Left + roomW / 2) * u - (e.left + e.right) / 2;
        const double dy = drawingTop * u - e.top;
        const auto moved = [&](CanvasPoint p) { return CanvasPoint{p.x + dx, p.y + dy}; };
        if (withAuxiliaryLines) {
            canvas.setLayer(CanvasLayer::Auxiliary);
            DimensionViewport page;
            page.Left = -dx;
            page.Top = -dy;
            DrawAuxiliaryLines(doc, bounds, canvas, page);
        }
        canvas.setLayer(CanvasLayer::Outline);
        canvas.setLineWidth(OutlineDots);
        for (const OutlineRect& r : outlines)
            canvas.rectangle(moved({r.Left, r.Top}), moved({r.Right, r.Bottom}), CanvasBlack,
                             false);
        canvas.setLineWidth(1);
        canvas.setLayer(CanvasLayer::Dimension);
        for (const Value& v : values) {
            const PlacedDimensionLine& p = v.placed;
            DrawDimensionLine(canvas, moved(p.Anchor1), moved(p.Anchor2), moved(p.End1),
                              moved(p.End2), p.Axis, DimensionLineColour);
            canvas.text(moved(v.at(u)), v.text, ValueFont, CanvasBlack);
        }
    }
    return canvas.endDocument() ? DimensionPrintResult::Printed : DimensionPrintResult::Failed;
}

DimensionPrintResult RunDimensionPrint(const Document& doc, Canvas& canvas,
                                       const QDateTime& printedAt, Prompter& prompter) {
    const DimensionPrintResult result = PrintDimensionDrawing(doc, canvas, printedAt);
    if (result == DimensionPrintResult::Failed) prompter.message(QStringLiteral("error"));
    return result;
}

}  // namespace kizamo
