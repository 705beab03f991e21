// The cutting plan on paper, in twips of the page: laid out page by page first, so that each page
// knows how many there are, then drawn.
#include "output/sheets/CuttingPlanPrint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/Lettering.h"
#include "model/PartsNumbering.h"
#include "output/sheets/CuttingPlanSheet.h"
#include "output/sheets/PrintedHeader.h"

namespace kizamo {
namespace {

const QString Title = QStringLiteral("材料取り");

constexpr double FirstBarTop = 950;
constexpr double NameBoxWidth = 1215;
constexpr double NameBoxHeight = 255;
constexpr double LabelsHeight = 450;  // the name and the size box
constexpr double NumberLeft = 1845;
constexpr double NumberBoxHeight = 315;
constexpr double BoxInset = 10;     // between a label box's frame and its text
constexpr double NumberInset = 45;  // room either side of the widest bar number
constexpr double MinBarHeight = 195;
constexpr double PieceInset = 25;  // between a piece's edges and its label
constexpr double CaptionGap = 30;  // between a bar and the line of texts under it
constexpr double CaptionSpacing = 200;
constexpr double RowGap = 90;
constexpr double HatchSpacing = 90;
constexpr double CostCaptionOffset = 240;  // from the end of the bars to the cost table's frame
constexpr double CostLinePad = 10;
constexpr double NotesGap = 30;

const CanvasFont NameFont{ProportionalGothic, 9};
const CanvasFont SizeFont{ProportionalGothic, 8};
const CanvasFont NumberFont{ProportionalGothic, 10};
const CanvasFont PieceFont{ProportionalGothic, 8};
const CanvasFont CaptionFont{ProportionalGothic, 8};
const CanvasFont CostFont{FixedGothic, 12};

struct PrintedPiece {
    double x0 = 0, x1 = 0;
    int partNumber = 0;
    QString label;
    bool labelInside = true;
};

struct PrintedBar {
    int number = 0;
    int page = 1;
    double top = 0;
    double height = 0;
    bool firstOfGroup = false;
    bool tooLong = false;
    QString name, size;
    CanvasFont nameFont = NameFont, sizeFont = SizeFont;
    std::vector<PrintedPiece> pieces;
    double offcutLeft = 0, stockEnd = 0;  // no offcut when the first is not left of the second
    TextRun caption;                      // relative to the caption line's top
    double captionTop = 0;
};

struct PrintedLine {
    int page = 1;
    double y = 0;
    QString text;
};
struct CostFrame {
    int page = 1;
    double top = 0, bottom = 0;
    double rule = -1;  // the line under the caption, on the frame's first page only
};

struct PrintedPlan {
    double barsLeft = 0, barsRight = 0, numberWidth = 0;
    std::vector<PrintedBar> bars;
    double costLeft = 0, costRight = 0;
    CanvasFont costFont = CostFont;
    std::vector<PrintedLine> costLines;  // framed
    std::vector<PrintedLine> notes;      // under the frame
    std::vector<CostFrame> frames;
    int pages = 1;
};

double Finite(double v, double otherwise) {
    return std::isfinite(v) ? v : otherwise;
}

class PlanLayout {
public:
    PlanLayout(const CuttingPlan& plan, Canvas& page) : plan_(plan), page_(page) {
        const double W = page.widthTwips();
        limit_ = page.heightTwips() - PrintedBottomMargin;
        right_ = std::max(PrintedLeft + 1, W - PrintedRightMargin);
        out_.numberWidth = std::max(
            255.0, page.textWidth(QString::number(MaxStockBars), NumberFont) + 2 * NumberInset);
        out_.barsLeft = NumberLeft + out_.numberWidth + 10;
        // A page too narrow for the bars still gets them, past its edge, rather than none.
        out_.barsRight = std::max(right_, out_.barsLeft + 1000);
        pratio_ = (out_.barsRight - out_.barsLeft) / plan.ScaleLength;
        minBarHeight_ = std::max(MinBarHeight, page.textHeight(PieceFont) + 2 * PieceInset);
        maxBarHeight_ = std::max(minBarHeight_, (limit_ - LaterPageTop) / 2);
    }

    PrintedPlan layOut() {
        double y = FirstBarTop;
        int number = 0;
        for (const StockBar& bar : plan_.Bars) {
            PrintedBar printed = layOutBar(bar, ++number);
            const double labels = bar.FirstOfGroup ? LabelsHeight : NumberBoxHeight;
            const double rowHeight =
                std::max(printed.height + CaptionGap + printed.caption.height, labels);
            if (y + rowHeight > limit_ && y > pageTop(pageNumber_)) {
                ++pageNumber_;
                y = LaterPageTop;
            }
            printed.page = pageNumber_;
            printed.top = y;
            printed.captionTop = y + printed.height + CaptionGap;
            out_.bars.push_back(std::move(printed));
            y += rowHeight + RowGap;
        }
        layOutCostTable(y);
        out_.pages = pageNumber_;
        return std::move(out_);
    }

private:
    static double pageTop(int page) { return page == 1 ? FirstBarTop : LaterPageTop; }

    // A position along the bars, kept near the page whatever a damaged drawing holds.
    double along(double x) const {
        return std::clamp(Finite(x, out_.barsLeft), out_.barsLeft, out_.barsRight + 1000);
    }

    PrintedBar layOutBar(const StockBar& bar, int number) {
        const MaterialGroup& group = plan_.Groups[size_t(bar.Group)];
        PrintedBar printed;
        printed.number = number;
        printed.firstOfGroup = bar.FirstOfGroup;
        printed.tooLong = bar.TooLong;
        printed.height =
            std::clamp(Finite(group.Material.Width * pratio_, 0), minBarHeight_, maxBarHeight_);
        if (bar.FirstOfGroup) {
            const double room = NameBoxWidth - 2 * BoxInset;
            printed.name = TrimmedName(group.Material);
            printed.nameFont = FontToFit(page_, printed.name, NameFont, room);
            printed.name = Elided(page_, printed.name, printed.nameFont, room);
            printed.size = SizeText(group.Material);
            printed.sizeFont = FontToFit(page_, printed.size, SizeFont, room);
            printed.size = Elided(page_, printed.size, printed.sizeFont, room);
        }

        // The cheapest plan cuts bars of any of the material's stock lengths.
        const double stockLength = plan_.Options.cheapest ? bar.Stock : group.Material.MaxLength;
        QStringList caption{StockLengthText(stockLength)};
        if (bar.Leftover) caption << LeftoverLabel;
        if (bar.TooLong)
            caption << TooLongLabel;
        else if (const QString offcut = OffcutText(bar.Offcut); !offcut.isEmpty())
            caption << offcut;
        const double labelHeight = page_.textHeight(PieceFont) + 2 * PieceInset;
        double cutEnd = out_.barsLeft;
        for (const PlacedCut& cut : bar.Cuts) {
            PrintedPiece piece;
            piece.x0 = along(out_.barsLeft + cut.Offset * pratio_);
            piece.x1 = along(piece.x0 + cut.Length * pratio_);
            piece.partNumber = cut.PartNumber;
            piece.label = CutLabel(cut.PartNumber, cut.Length);
            piece.labelInside =
                page_.textWidth(piece.label, PieceFont) + 2 * PieceInset <= piece.x1 - piece.x0 &&
                labelHeight <= printed.height;
            if (!piece.labelInside) caption << piece.label;
            cutEnd = std::max(cutEnd, along(piece.x1 + plan_.Options.kerf * pratio_));
            printed.pieces.push_back(std::move(piece));
        }
        printed.stockEnd = along(out_.barsLeft + stockLength * pratio_);
        printed.offcutLeft = bar.TooLong ? printed.stockEnd : cutEnd;
        printed.caption = FlowTexts(page_, caption, CaptionFont, out_.barsLeft, out_.barsRight, 0,
                                    CaptionSpacing);
        return printed;
    }

    // The cost lines in a frame from the bars' left edge, or from the page's margin in a smaller
    // fixed-pitch size where they would not fit there; then the notes. The frame moves to a new
    // page when it does not fit on this one, and continues over pages only when it fits on none.
    void layOutCostTable(double y) {
        QStringList lines{CostCaption()};
        for (int g = 0; g < plan_.ListedGroups; ++g) lines << CostLines(plan_.Groups[size_t(g)]);
        const QString rule = PrintRuleLine();
        lines << rule << PrintTotalLine(plan_.TotalCost);

        out_.costLeft = out_.barsLeft;
        out_.costRight = out_.barsLeft + page_.textWidth(rule, CostFont) + 2 * CostLinePad;
        if (out_.costRight > right_) {
            out_.costLeft = PrintedLeft;
            out_.costFont =
                FontToFit(page_, rule, CostFont, right_ - PrintedLeft - 2 * CostLinePad);
            out_.costRight = PrintedLeft + page_.textWidth(rule, out_.costFont) + 2 * CostLinePad;
        }
        const CanvasFont& font = out_.costFont;
        const double lh = page_.textHeight(font);

        QStringList notes = PlanNotes(plan_);
        if (const QString unplaced = UnplacedNote(plan_); !unplaced.isEmpty())
            notes.prepend(unplaced);
        QStringList noteLines;
        for (const QString& note : notes)
            noteLines << WrappedLines(page_, note, font, right_ - out_.costLeft - CostLinePad);

        const double height = CostCaptionOffset + 2 * CostLinePad + lines.size() * lh +
                              (noteLines.isEmpty() ? 0 : NotesGap + noteLines.size() * lh);
        if (y + height > limit_ && y > pageTop(pageNumber_)) {
            ++pageNumber_;
            y = LaterPageTop;
        }

        CostFrame frame{pageNumber_, y + CostCaptionOffset, 0, -1};
        double line = frame.top + CostLinePad;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (line + lh + CostLinePad > limit_ && line > frame.top + CostLinePad) {
                frame.bottom = line + CostLinePad;
                out_.frames.push_back(frame);
                ++pageNumber_;
                frame = {pageNumber_, LaterPageTop, 0, -1};
                line = frame.top + CostLinePad;
            }
            out_.costLines.push_back({pageNumber_, line, lines[i]});
            line += lh;
            if (i == 0) frame.rule = line + CostLinePad / 2;
        }
        frame.bottom = line + CostLinePad;
        out_.frames.push_back(frame);

        double noteTop = frame.bottom + NotesGap;
        for (const QString& note : noteLines) {
            if (noteTop + lh > limit_ && noteTop > LaterPageTop) {
                ++pageNumber_;
                noteTop = LaterPageTop;
            }
            out_.notes.push_back({pageNumber_, noteTop, note});
            noteTop += lh;
        }
    }

    const CuttingPlan& plan_;
    Canvas& page_;
    PrintedPlan out_;
    double limit_ = 0, right_ = 0, pratio_ = 0;
    double minBarHeight_ = 0, maxBarHeight_ = 0;
    int pageNumber_ = 1;
};

void DrawBar(Canvas& page, const PrintedPlan& layout, const PrintedBar& bar,
             const ColorTable& colours) {
    const double y = bar.top, bottom = bar.top + bar.height;
    if (bar.firstOfGroup) {
        page.rectangle({PrintedLeft, y}, {PrintedLeft + NameBoxWidth, y + NameBoxHeight},
                       CanvasBlack, false);
        page.rectangle({PrintedLeft, y + NameBoxHeight},
                       {PrintedLeft + NameBoxWidth, y + LabelsHeight}, CanvasBlack, false);
        page.text({PrintedLeft + BoxInset, y + 10}, bar.name, bar.nameFont, CanvasBlack);
        page.text({PrintedLeft + BoxInset, y + NameBoxHeight + 11}, bar.size, bar.sizeFont,
                  CanvasBlack);
    }
    const QString number = SheetDigits(bar.number, u"#0");
    const double numberRight = NumberLeft + layout.numberWidth;
    page.rectangle({NumberLeft, y}, {numberRight, y + NumberBoxHeight}, CanvasBlack, false);
    page.text({NumberLeft + (layout.numberWidth - page.textWidth(number, NumberFont)) / 2, y + 10},
              number, NumberFont, CanvasBlack);

    // The offcut: sheet yellow, hatched and framed, so that it shows on a black-and-white page.
    if (bar.offcutLeft < bar.stockEnd) {
        page.rectangle({bar.offcutLeft, y}, {bar.stockEnd, bottom}, SheetYellow, true);
        DrawHatching(page, {bar.offcutLeft, y}, {bar.stockEnd, bottom}, HatchSpacing,
                     OffcutHatchColour);
        page.rectangle({bar.offcutLeft, y}, {bar.stockEnd, bottom}, CanvasBlack, false);
    }
    // Each piece in its part's colour, framed in black; the saw's kerf stays blank paper.
    for (const PrintedPiece& piece : bar.pieces) {
        const ColorRow& colour = colours[size_t(PartColourRow(piece.partNumber))];
        page.rectangle({piece.x0, y}, {piece.x1, bottom}, colour.ColorBack, true);
        page.rectangle({piece.x0, y}, {piece.x1, bottom}, CanvasBlack, false);
        if (piece.labelInside)
            page.text({piece.x0 + PieceInset, y + PieceInset}, piece.label, PieceFont,
                      PartTextColour(colour));
    }
    if (bar.tooLong && !bar.pieces.empty()) {
        page.line({bar.stockEnd, y}, {bar.stockEnd, bottom}, TooLongRed, LineStyle::Dotted);
        page.setLineWidth(3);
        page.rectangle({bar.pieces.front().x0 - 15, y - 15},
                       {bar.pieces.back().x1 + 15, bottom + 15}, TooLongRed, false);
        page.setLineWidth(1);
    }
    for (const PlacedText& text : bar.caption.texts)
        page.text({text.at.x, bar.captionTop + text.at.y}, text.text, CaptionFont, CanvasBlack);
}

void DrawCostTable(Canvas& page, const PrintedPlan& layout, int pageNumber) {
    for (const CostFrame& frame : layout.frames) {
        if (frame.page != pageNumber) continue;
        page.rectangle({layout.costLeft, frame.top}, {layout.costRight, frame.bottom}, CanvasBlack,
                       false);
        if (frame.rule >= 0)
            page.line({layout.costLeft, frame.rule}, {layout.costRight, frame.rule}, CanvasBlack);
    }
    for (const auto* lines : {&layout.costLines, &layout.notes})
        for (const PrintedLine& line : *lines)
            if (line.page == pageNumber)
                page.text({layout.costLeft + CostLinePad, line.y}, line.text, layout.costFont,
                          CanvasBlack);
}

}  // namespace

bool PrintCuttingPlan(const CuttingPlan& plan, const SheetHeader& header, const ColorTable& colours,
                      Canvas& page) {
    page.setScale(page.widthTwips(), page.heightTwips());
    page.setLineWidth(1);
    const PrintedPlan layout = PlanLayout(plan, page).layOut();
    auto bar = layout.bars.begin();
    for (int n = 1; n <= layout.pages; ++n) {
        if (n == 1) {
            PrintTitleAndHeader(page, Title, header, layout.pages);
        } else {
            page.newPage();
            PrintPageHeaderLine(page, Title, header, n, layout.pages);
        }
        for (; bar != layout.bars.end() && bar->page == n; ++bar)
            DrawBar(page, layout, *bar, colours);
        DrawCostTable(page, layout, n);
    }
    return page.endDocument();
}

}  // namespace kizamo
