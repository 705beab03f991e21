// The printed cutting plan through the recording canvas: page layout from the page's width, page
// breaks before a bar that would pass H - 1000, later pages with a header line, the cost table
// moved on when it does not fit, and every text on the page, legible and apart on any paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "output/sheets/CuttingPlanPrint.h"
#include "output/sheets/CuttingPlanSheet.h"
#include "output/PlanDrawing.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;
using test::PlanDrawing;
using Kind = CanvasCall::Kind;

namespace {

constexpr double A4Width = 11906;
constexpr double A4Height = 16838;

const SheetHeader Header{"本棚", "本棚.dtf", " 2024/05/01 09:30"};

// The recording canvas measures "200" at 10 points 300 wide: the number box is 300 + 2 × 45, and
// the bars start 10 right of it, at 2245; the longest stock ends at W - 500.
constexpr double BarsLeft = 1845 + 390 + 10;
const double Pratio = (A4Width - 500 - BarsLeft) / 1000;
// A bar of the 38 mm stock below is 38 × 9.161 = 348 high, its line of texts 30 lower and 160
// high, and the next bar 90 below that.
const double Pitch = 38 * Pratio + 30 + 160 + 90;

// `bars` bars of one 600 mm piece each on a 1000 mm stock 38 mm wide (lower than the labels).
RecordingCanvas PrintBars(int bars, double pageHeight, const ColorTable& colours = {}) {
    PlanDrawing d;
    d.material(0, "A", 1000, 100, 38);
    d.pieces(0, 600, bars);
    RecordingCanvas page(A4Width, pageHeight);
    EXPECT_TRUE(PrintCuttingPlan(d.plan(), Header, colours, page));
    return page;
}

// Equal but for the last bits of the sums that placed them.
void ExpectNear(CanvasPoint actual, CanvasPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

std::optional<CanvasCall> FindText(const RecordingCanvas& page, const QString& text) {
    for (const CanvasCall& call : page.calls)
        if (call.kind == Kind::Text && call.text == text) return call;
    return std::nullopt;
}

TEST(PrintCuttingPlan, BreaksPagesBeforeABarAndMovesTheCostTable) {
    // The cost table (frame 240 below the bars, four lines of 240 in 20 of padding) goes whole
    // to the next page when it does not fit above H - 1000.
    struct Case {
        int bars;
        double pageHeight;
        int pages;
        int lastBarPage;
        double lastBarTop;
        int costPage;
        double costCaptionY;
    };
    const Case cases[] = {
        // Bar 24 would end at 950 + 23 × 628 + 538, past 16838 - 1000: it starts page 2.
        {24, A4Height, 2, 2, 1000, 2, 1000 + Pitch + 250},
        {23, A4Height, 2, 1, 950 + 22 * Pitch, 2, 1000 + 250},
        {21, A4Height, 1, 1, 950 + 20 * Pitch, 1, 950 + 21 * Pitch + 250},
        {2, 6000, 1, 1, 950 + Pitch, 1, 950 + 2 * Pitch + 250},
        {6, 6000, 2, 1, 950 + 5 * Pitch, 2, 1000 + 250},
        {7, 6000, 2, 2, 1000, 2, 1000 + Pitch + 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bars << " bars on a page " << c.pageHeight);
        const RecordingCanvas page = PrintBars(c.bars, c.pageHeight);
        EXPECT_EQ(page.pageCount(), c.pages);
        EXPECT_EQ(page.calls.back().kind, Kind::EndDocument);

        const auto title = FindText(page, "材料取り");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->page, 1);
        const auto texts = page.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "材料取り"), 1);
        if (c.pages > 1) {
            EXPECT_EQ(FindText(page, "1 / 2")->page, 1);
            EXPECT_EQ(FindText(page, "材料取り　本棚")->page, 2);
            EXPECT_EQ(FindText(page, "2 / 2")->page, 2);
        }

        const auto number = FindText(page, QString::number(c.bars));
        ASSERT_TRUE(number);
        EXPECT_EQ(number->page, c.lastBarPage);
        // Centred in its box: 100 a digit.
        const double digits = QString::number(c.bars).size();
        ExpectNear(number->points[0], {1845 + (390 - 100 * digits) / 2, c.lastBarTop + 10});

        const auto caption = FindText(page, CostCaption());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->page, c.costPage);
        ExpectNear(caption->points[0], {BarsLeft + 10, c.costCaptionY});
        // Nothing reaches past the bottom margin.
        for (const CanvasCall& call : page.calls)
            for (CanvasPoint p : call.points) EXPECT_LE(p.y, c.pageHeight - 1000);
    }
}

TEST(PrintCuttingPlan, DrawsTheFirstPageToScale) {
    ColorTable colours{};
    SetBuiltInColors(colours);
    const RecordingCanvas page = PrintBars(2, A4Height, colours);
    const double pratio = Pratio;

    // The title box across the page, the title centred in it.
    const auto title = FindText(page, "材料取り");
    EXPECT_EQ(title->points[0], (CanvasPoint{A4Width / 2 - 4 * 15 * 20 / 2, 210}));
    EXPECT_EQ(title->font.points, 15);
    EXPECT_EQ(FindText(page, "作品名 本棚")->points[0], (CanvasPoint{630, 561}));
    EXPECT_TRUE(FindText(page, "ﾌｧｲﾙ名 本棚.dtf"));
    const auto date = FindText(page, "作成日  2024/05/01 09:30");
    ASSERT_TRUE(date);
    EXPECT_LE(date->points[0].x + date->width, A4Width - 500);
    EXPECT_FALSE(FindText(page, "1 / 1"));

    // The material's labels on its first bar only; the piece's label inside it in 8 points.
    const auto texts = page.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "A"), 1);
    EXPECT_EQ(FindText(page, "A")->points[0], (CanvasPoint{630, 960}));
    EXPECT_EQ(FindText(page, "38mm×38mm")->points[0], (CanvasPoint{630, 950 + 266}));
    const auto label = FindText(page, "(1) 600");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->points[0], (CanvasPoint{BarsLeft + 25, 975}));
    EXPECT_EQ(label->font.points, 8);
    EXPECT_EQ(label->colour, colours[1].ColorText);
    // Under each bar, its stock length and its offcut.
    const auto stock = FindText(page, "定尺 1000");
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->points[0], (CanvasPoint{BarsLeft, 950 + 38 * pratio + 30}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "端材 400"), 2);

    // The piece in its part's colour and framed, then the offcut up to the stock's end at
    // W - 500, framed and hatched so that it differs from every piece without colour.
    std::vector<CanvasCall> fills, frames;
    for (const CanvasCall& call : page.ofKind(Kind::Rectangle))
        if (call.points[0].y == 950) (call.filled ? fills : frames).push_back(call);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].colour, SheetYellow);
    EXPECT_DOUBLE_EQ(fills[0].points[0].x, BarsLeft + 600 * pratio);
    EXPECT_DOUBLE_EQ(fills[0].points[1].x, A4Width - 500);
    EXPECT_EQ(fills[1].colour, colours[1].ColorBack);
    EXPECT_EQ(fills[1].points[1], (CanvasPoint{BarsLeft + 600 * pratio, 950 + 38 * pratio}));
    for (const CanvasCall& fill : fills)
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const CanvasCall& f) {
            return f.colour == CanvasBlack && f.points == fill.points;
        }));
    int hatching = 0;
    for (const CanvasCall& line : page.ofKind(Kind::Line)) {
        if (line.colour != OffcutHatchColour || line.points[0].y > 950 + 38 * pratio + 1) continue;
        ++hatching;
        for (CanvasPoint p : line.points) {
            EXPECT_GE(p.x, BarsLeft + 600 * pratio - 1e-6);
            EXPECT_LE(p.x, A4Width - 500 + 1e-6);
        }
    }
    EXPECT_GT(hatching, 30);

    // The cost table's frame from the bars' left edge, as wide as its rule of 33 full-width
    // hyphens and its padding.
    const double y = 950 + 2 * Pitch, bottom = y + 240 + 20 + 4 * 240;
    bool frame = false;
    for (const CanvasCall& call : page.ofKind(Kind::Rectangle))
        frame |= !call.filled && call.points[0] == CanvasPoint{BarsLeft, y + 240} &&
                 call.points[1] == CanvasPoint{BarsLeft + 33 * 240 + 20, bottom};
    EXPECT_TRUE(frame);
    EXPECT_TRUE(FindText(page, PrintTotalLine(200)));
}

// A piece too short for its label has it in the line under the bar; the line wraps where the bar
// is full of them.
TEST(PrintCuttingPlan, PutsTheLabelsOfShortPiecesUnderTheBar) {
    PlanDrawing d;
    d.material(0, "A", 1820, 100, 89);
    d.piece(0, 1000);
    d.pieces(0, 30, 20);
    RecordingCanvas page(8391, 11906);  // A5
    ASSERT_TRUE(PrintCuttingPlan(d.plan(), Header, ColorTable{}, page));
    const auto big = FindText(page, "(1) 1000");
    const auto small = FindText(page, "(2) 30");
    ASSERT_TRUE(big && small);
    const auto stock = FindText(page, "定尺 1820");
    ASSERT_TRUE(stock);
    EXPECT_LT(big->points[0].y, stock->points[0].y);  // inside the bar
    EXPECT_EQ(small->points[0].y, stock->points[0].y);
    const auto texts = page.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(2) 30"), 20);
    double lowest = 0;
    for (const CanvasCall& text : page.ofKind(Kind::Text))
        if (text.text == "(2) 30") lowest = std::max(lowest, text.points[0].y);
    EXPECT_GT(lowest, stock->points[0].y);  // a second line
    EXPECT_TRUE(page.overlappingTexts().empty());
}

TEST(PrintCuttingPlan, MarksAPieceLongerThanItsStock) {
    PlanDrawing d;
    d.material(0, "A", 1000, 100, 38);
    d.piece(0, 1200);
    RecordingCanvas page;
    PrintCuttingPlan(d.plan(), Header, ColorTable{}, page);
    EXPECT_TRUE(FindText(page, TooLongLabel));
    bool redFrame = false, offcut = false;
    for (const CanvasCall& call : page.ofKind(Kind::Rectangle)) {
        redFrame |= !call.filled && call.colour == TooLongRed;
        offcut |= call.filled && call.colour == SheetYellow && call.points[0].y > 900;
    }
    EXPECT_TRUE(redFrame);
    EXPECT_FALSE(offcut);
}

// The kerf after a piece stays blank paper before the offcut; the notes follow the cost table.
TEST(PrintCuttingPlan, LeavesTheKerfBlankAndNotesTheAllowances) {
    PlanDrawing d;
    d.material(0, "A", 1000, 100, 38);
    d.piece(0, 600);
    RecordingCanvas page;
    PrintCuttingPlan(d.plan({.kerf = 5}), Header, ColorTable{}, page);
    const double pratio = (A4Width - 500 - BarsLeft) / 1000;
    double offcutLeft = 0;
    for (const CanvasCall& call : page.ofKind(Kind::Rectangle))
        if (call.filled && call.colour == SheetYellow && call.points[0].y == 950)
            offcutLeft = call.points[0].x;
    EXPECT_DOUBLE_EQ(offcutLeft, BarsLeft + 605 * pratio);
    EXPECT_TRUE(FindText(page, "端材 395"));

    const auto total = FindText(page, PrintTotalLine(100));
    const auto note = FindText(page, "刃厚 5mm・端落とし 0mm を見込んでいます");
    ASSERT_TRUE(total && note);
    EXPECT_GT(note->points[0].y, total->points[0].y);
}

// Every paper the print may get, either way round: every text on the page, none smaller than
// 7 points, none over another, and each bar's offcut and number written out.
TEST(PrintCuttingPlan, KeepsEveryTextOnAnyPaperLegibleAndApart) {
    PlanDrawing d;
    d.material(0, "杉の野地板 (厚12mm・幅180mm)", 1820, 1580, 180, 12)
        .material(1, "2×4", 1820, 398, 89, 38)
        .material(2, "1×2", 1820, 120, 38, 19);
    for (int i = 0; i < 60; ++i) d.piece(1, 1000 + 11 * i + 0.5 * (i % 2));
    for (int i = 0; i < 30; ++i) d.piece(2, 20 + 7 * i);
    for (int i = 0; i < 5; ++i) d.piece(0, 1500 - 90 * i);
    const CuttingPlan plan = d.plan({.kerf = 2.5, .trim = 10});
    const struct {
        const char* name;
        double width, height;
    } papers[] = {{"A3", 16838, 23811}, {"A4", 11906, 16838},     {"A5", 8391, 11906},
                  {"B5", 10318, 14570}, {"Letter", 12240, 15840}, {"Legal", 12240, 20160}};
    for (const auto& paper : papers) {
        for (bool across : {false, true}) {
            const double W = across ? paper.height : paper.width;
            const double H = across ? paper.width : paper.height;
            SCOPED_TRACE(testing::Message() << paper.name << (across ? " landscape" : ""));
            RecordingCanvas page(W, H);
            ASSERT_TRUE(PrintCuttingPlan(plan, {"本棚", "本棚.dtf", " 2024/05/01 09:30"},
                                         ColorTable{}, page));
            for (const CanvasCall& text : page.ofKind(Kind::Text)) {
                const auto box = text.twipsBox();
                EXPECT_GE(text.font.points, 7) << text.text.toStdString();
                EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= W && box[3] <= H)
                    << text.text.toStdString() << " on page " << text.page;
            }
            const std::vector<QString> overlaps = page.overlappingTexts();
            EXPECT_TRUE(overlaps.empty()) << overlaps.front().toStdString();
            const auto texts = page.texts();
            for (size_t n = 0; n < plan.Bars.size(); ++n) {
                EXPECT_NE(std::find(texts.begin(), texts.end(), QString::number(n + 1)),
                          texts.end());
                const QString offcut = OffcutText(plan.Bars[n].Offcut);
                if (!offcut.isEmpty())
                    EXPECT_NE(std::find(texts.begin(), texts.end(), offcut), texts.end())
                        << offcut.toStdString();
            }
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
                return t == PrintTotalLine(plan.TotalCost);
            }));
        }
    }
}

}  // namespace
