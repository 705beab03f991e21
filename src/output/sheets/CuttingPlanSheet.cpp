// Layout and drawing of the cutting-plan sheet in the window.
#include "output/sheets/CuttingPlanSheet.h"

#include <algorithm>
#include <cmath>

#include "model/PartsNumbering.h"
#include "output/plan/SheetText.h"

namespace kizamo {
namespace {

constexpr double NameLeft = 0;
constexpr double NameWidth = 1215;
constexpr double NameLabelHeight = 255;
constexpr double SizeLabelHeight = 225;
constexpr double LabelsHeight = NameLabelHeight + SizeLabelHeight;
constexpr double NumberLeft = 1230;
constexpr double NumberWidth = 360;  // "200" in the number font
constexpr double NumberHeight = 315;
constexpr double StripLeft = 1620;
constexpr double LowStripHeight = 195;  // a strip lower than the name label
constexpr double LabelInset = 20;       // a piece's label from its strip's inner corner
constexpr double CaptionGap = 20;       // between a strip and the line under it
constexpr double CaptionSpacing = 200;
constexpr double RowGap = 60;
// A board wider than any lumber would make a strip taller than the window; it is held here.
constexpr double MaxStripHeight = 15000;
constexpr double CostLineHeight = 240;
constexpr double CostBoxWidth = 9960 - 1215 - 1000;
constexpr double NotesGap = 60;  // between the cost box and the notes under it
constexpr double HatchSpacing = 90;

const CanvasFont NameFont{ProportionalGothic, 12};
// No label of the window is smaller than its other small texts.
constexpr double SmallestScreenPoints = 8.25;
const CanvasFont NumberFont{ProportionalGothic, 10};
const CanvasFont CostFont{FixedGothic, 12};

double StripHeight(const ZairyoRecord& material, double ratio, double lowest) {
    const double height = material.Width * 465 / 100 * ratio / 4;
    // Too low for the name label: as high as the size label instead, but never too low for a
    // piece's label.
    if (!(height >= NameLabelHeight)) return std::max(LowStripHeight, lowest);
    return std::clamp(height, lowest, MaxStripHeight);
}

double Finite(double v) {
    return std::isfinite(v) ? v : 0;
}

void DrawLabel(Canvas& canvas, const SheetLabel& label) {
    if (!label.shown) return;
    const SheetBox& b = label.box;
    canvas.rectangle({b.left, b.top}, {b.right(), b.bottom()}, CanvasWhite, true);
    canvas.rectangle({b.left, b.top}, {b.right(), b.bottom()}, CanvasBlack, false);
    double x = b.left + StripFrame;
    if (label.centred) x = b.left + (b.width - canvas.textWidth(label.text, label.font)) / 2;
    canvas.text({x, b.top + StripFrame}, label.text, label.font, CanvasBlack);
}

void DrawStrip(Canvas& canvas, const SheetStrip& strip, const ColorTable& colours) {
    const SheetBox& b = strip.box;
    const double left = b.left + StripFrame, top = b.top + StripFrame;
    const double right = b.right() - StripFrame, h = strip.innerHeight;
    canvas.rectangle({left, top}, {right, top + h}, SheetYellow, true);
    if (strip.offcutStart < strip.stockEnd)
        DrawHatching(canvas, {std::min(left + strip.offcutStart, right), top},
                     {std::min(left + strip.stockEnd, right), top + h}, HatchSpacing,
                     OffcutHatchColour);
    for (const SheetSpan& span : strip.sawn)
        canvas.rectangle({std::min(left + span.x0, right), top},
                         {std::min(left + span.x1, right), top + h}, CanvasWhite, true);
    for (const SheetSegment& s : strip.segments) {
        const ColorRow& colour = colours[PartColourRow(s.partNumber)];
        const double x0 = std::min(left + s.x0, right), x1 = std::min(left + s.x1, right);
        canvas.rectangle({x0, top}, {x1, top + h}, colour.ColorBack, true);
        if (s.sawCut) canvas.line({x0, top}, {x0, top + h}, CanvasWhite);
        if (s.labelInside)
            canvas.text({x0 + LabelInset, top + LabelInset}, s.text, SheetLabelFont,
                        PartTextColour(colour));
    }
    if (strip.tooLong && !strip.segments.empty()) {
        canvas.line({left + strip.stockEnd, top}, {left + strip.stockEnd, top + h}, TooLongRed,
                    LineStyle::Dotted);
        canvas.setLineWidth(2);
        canvas.rectangle({b.left, b.top}, {b.right(), b.bottom()}, TooLongRed, false);
        canvas.setLineWidth(1);
    } else {
        canvas.rectangle({b.left, b.top}, {b.right(), b.bottom()}, CanvasBlack, false);
    }
}

// The trim before the first piece, and each piece's kerf as far as the stock reaches.
void AddSawnSpans(SheetStrip& strip, const StockBar& bar, const PlanOptions& options,
                  double ratio) {
    const auto add = [&](double from, double to) {
        const double x0 = Finite(from * ratio);
        const double x1 = std::min(Finite(to * ratio), strip.stockEnd);
        if (x1 > x0) strip.sawn.push_back({x0, x1});
    };
    if (options.trim > 0) add(0, options.trim);
    if (options.kerf > 0)
        for (const PlacedCut& cut : bar.Cuts)
            add(cut.Offset + cut.Length, cut.Offset + cut.Length + options.kerf);
}

}  // namespace

ScreenSheetLayout LayOutScreenSheet(const CuttingPlan& plan, Canvas& measure) {
    measure.setScale(SheetScaleWidth, measure.heightTwips());
    ScreenSheetLayout layout;
    const double inner = StripFullWidth - 2 * StripFrame;
    layout.ratio = inner / plan.ScaleLength;
    const double labelHeight = measure.textHeight(SheetLabelFont) + 2 * LabelInset;
    const double lowest = labelHeight + 2 * StripFrame;
    const CanvasFont numberFont = FontToFit(measure, QString::number(MaxStockBars), NumberFont,
                                            NumberWidth - 2 * StripFrame, SmallestScreenPoints);
    double top = 0;
    for (size_t n = 0; n < plan.Bars.size(); ++n) {
        const StockBar& bar = plan.Bars[n];
        const MaterialGroup& group = plan.Groups[size_t(bar.Group)];
        SheetRow row;
        SheetStrip& strip = row.strip;
        strip.tooLong = bar.TooLong;
        // The cheapest plan cuts bars of any of the material's stock lengths.
        const double stockLength = plan.Options.cheapest ? bar.Stock : group.Material.MaxLength;
        strip.stockEnd = Finite(stockLength * layout.ratio);
        const double height = StripHeight(group.Material, layout.ratio, lowest);
        strip.innerHeight = height - 2 * StripFrame;

        QStringList caption{StockLengthText(stockLength)};
        if (bar.Leftover) caption << LeftoverLabel;
        if (bar.TooLong)
            caption << TooLongLabel;
        else if (const QString offcut = OffcutText(bar.Offcut); !offcut.isEmpty())
            caption << offcut;
        double length = stockLength;
        double cutEnd = 0;
        for (const PlacedCut& cut : bar.Cuts) {
            const double x0 = Finite(cut.Offset * layout.ratio);
            SheetSegment segment{.x0 = x0,
                                 .x1 = x0 + Finite(cut.Length * layout.ratio),
                                 .partNumber = cut.PartNumber,
                                 .text = u' ' + CutLabel(cut.PartNumber, cut.Length),
                                 .sawCut = !strip.segments.empty()};
            segment.labelInside =
                measure.textWidth(segment.text, SheetLabelFont) + 2 * LabelInset <=
                    segment.x1 - segment.x0 &&
                labelHeight <= strip.innerHeight;
            if (!segment.labelInside) caption << CutLabel(cut.PartNumber, cut.Length);
            cutEnd = std::max(cutEnd, segment.x1 + Finite(plan.Options.kerf * layout.ratio));
            strip.segments.push_back(std::move(segment));
            if (bar.TooLong) length = std::max(length, cut.Offset + cut.Length);
        }
        strip.offcutStart = bar.TooLong ? strip.stockEnd : std::min(cutEnd, strip.stockEnd);
        AddSawnSpans(strip, bar, plan.Options, layout.ratio);
        const double width = std::clamp(Finite(length * layout.ratio), 0.0, inner);
        strip.box = {StripLeft, top, width + 2 * StripFrame, height};

        row.number = {{NumberLeft, top, NumberWidth, NumberHeight},
                      SheetDigits(double(n + 1), u"#0"),
                      numberFont,
                      true};
        const bool first = bar.FirstOfGroup;
        const QString name = TrimmedName(group.Material);
        const CanvasFont nameFont =
            FontToFit(measure, name, NameFont, NameWidth - 2 * StripFrame, SmallestScreenPoints);
        row.name = {{NameLeft, top, NameWidth, NameLabelHeight},
                    Elided(measure, name, nameFont, NameWidth - 2 * StripFrame),
                    nameFont,
                    true,
                    first};
        const QString size = SizeText(group.Material);
        const CanvasFont sizeFont = FontToFit(measure, size, SheetLabelFont,
                                              NameWidth - 2 * StripFrame, SmallestScreenPoints);
        row.size = {{NameLeft, top + NameLabelHeight, NameWidth, SizeLabelHeight},
                    Elided(measure, size, sizeFont, NameWidth - 2 * StripFrame),
                    sizeFont,
                    false,
                    first};
        row.caption =
            FlowTexts(measure, caption, SheetLabelFont, StripLeft, StripLeft + StripFullWidth,
                      strip.box.bottom() + CaptionGap, CaptionSpacing);
        const double rowHeight =
            std::max(height + CaptionGap + row.caption.height, first ? LabelsHeight : NumberHeight);
        layout.rows.push_back(std::move(row));
        top += rowHeight + RowGap;
    }

    const double costTop = layout.rows.empty() ? 0 : top - RowGap + 210;
    for (int g = 0; g < plan.ListedGroups; ++g)
        for (const QString& line : CostLines(plan.Groups[g])) layout.costLines.push_back(line);
    layout.totalLine = ScreenTotalLine(plan.TotalCost);
    layout.note = UnplacedNote(plan);
    const int extraLines = layout.note.isEmpty() ? 0 : 1;
    layout.costBox = {StripLeft, costTop, CostBoxWidth,
                      (int(layout.costLines.size()) + extraLines) * CostLineHeight + 990};
    layout.height = layout.costBox.bottom();
    layout.planNotes = PlanNotes(plan);
    if (!layout.planNotes.isEmpty())
        layout.height += NotesGap + layout.planNotes.size() * CostLineHeight;
    return layout;
}

void DrawScreenSheet(const ScreenSheetLayout& layout, const ColorTable& colours, Canvas& canvas) {
    canvas.setScale(SheetScaleWidth, canvas.heightTwips());
    for (const SheetRow& row : layout.rows) {
        DrawLabel(canvas, row.number);
        DrawLabel(canvas, row.name);
        DrawLabel(canvas, row.size);
        DrawStrip(canvas, row.strip, colours);
        for (const PlacedText& text : row.caption.texts)
            canvas.text(text.at, text.text, SheetLabelFont, CanvasBlack);
    }

    const SheetBox& box = layout.costBox;
    canvas.rectangle({box.left, box.top}, {box.right(), box.bottom()}, CanvasWhite, true);
    canvas.rectangle({box.left, box.top}, {box.right(), box.bottom()}, CanvasBlack, false);
    const double x = box.left + StripFrame;
    canvas.text({x + 5, box.top}, CostCaption(), CostFont, CanvasBlack);
    canvas.line({box.left, box.top + 240}, {box.right(), box.top + 240}, CanvasBlack);
    const double lineHeight = canvas.textHeight(CostFont);
    double y = box.top + 270;
    for (const QString& line : layout.costLines) {
        canvas.text({x, y}, line, CostFont, CanvasBlack);
        y += lineHeight;
    }
    canvas.text({x, y}, ScreenRuleLine(), CostFont, CanvasBlack);
    canvas.text({x, y + lineHeight}, layout.totalLine, CostFont, CanvasBlack);
    if (!layout.note.isEmpty())
        canvas.text({x, y + 2 * lineHeight}, layout.note, CostFont, CanvasBlack);
    double noteTop = box.bottom() + NotesGap;
    for (const QString& note : layout.planNotes) {
        canvas.text({box.left, noteTop}, note, CostFont, CanvasBlack);
        noteTop += CostLineHeight;
    }
}

}  // namespace kizamo
