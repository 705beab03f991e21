// The printed dimension drawing through the recording canvas: the largest standard scale that fits
// the paper either way round, stated in the title line; title and header, outlines, every line's
// value once beside its line and legible, and nothing of the screen's auxiliary lines and
// markers; a failing page says "error".
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "output/dimensions/DimensionPrint.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedPrompter.h"
#include "support/ShelfDesign.h"

using namespace kizamo;

namespace {

using Kind = CanvasCall::Kind;

constexpr double A4Short = 11906, A4Long = 16838;
const QDateTime PrintedAt{QDate(2024, 5, 6), QTime(9, 5)};

// The scale the title line states: n of "尺度 1:n"; 0 when there is none.
int StatedScale(const RecordingCanvas& page) {
    for (const QString& text : page.texts())
        if (text.startsWith(QStringLiteral("尺度 1:"))) return text.mid(5).toInt();
    return 0;
}

// The box around the outlines as printed, in twips of the page.
struct TwipsBox {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = -left, bottom = -left;
};
TwipsBox DrawnOutlines(const RecordingCanvas& page) {
    TwipsBox box;
    for (const CanvasCall& r : page.ofKind(Kind::Rectangle)) {
        if (r.lineWidth != 4) continue;
        for (CanvasPoint p : r.points) {
            box.left = std::min(box.left, p.x / r.unitsPerTwipX);
            box.right = std::max(box.right, p.x / r.unitsPerTwipX);
            box.top = std::min(box.top, p.y / r.unitsPerTwipY);
            box.bottom = std::max(box.bottom, p.y / r.unitsPerTwipY);
        }
    }
    return box;
}

// A board 1820 × 38 × 89 lying flat: its three views span W + D + 600 = 2509 mm across and
// H + D + 720 = 847 mm down.
test::ShelfDesign Board() {
    test::ShelfDesign design;
    design.doc->Catalogue[0] = {89, 38, 1820, 398, "2×4", "0"};
    design.doc->PieceCount = 0;
    design.add(0, 0, 0, 1820, 1);
    return design;
}

// Designs large and small, with and without dimension lines, on portrait and landscape paper:
// the drawing is to the largest scale of the list at which it fits between the title line and the
// page's margins, and at the next larger one it would not; every text stays on the page.
TEST(DimensionPrint, TakesTheLargestStandardScaleThatFitsEitherWayRound) {
    const test::ShelfDesign board = Board();
    test::ShelfDesign shelf;
    shelf.addDimensions();
    test::ShelfDesign deck = Board();  // 9 m long boards 3 m apart
    deck.add(0, 0, 0, 9000, 1);
    deck.add(0, 0, 3000, 9000, 1);
    const struct {
        const char* what;
        const Document& doc;
        double width, height;
        int scale;
    } cases[] = {
        {"a board on portrait", *board.doc, A4Short, A4Long, 20},
        {"a board across", *board.doc, A4Long, A4Short, 10},
        {"the shelf on portrait", *shelf.doc, A4Short, A4Long, 10},
        {"the shelf across", *shelf.doc, A4Long, A4Short, 10},
        {"a deck on portrait", *deck.doc, A4Short, A4Long, 100},
        {"a deck on A3 across", *deck.doc, 23811, 16838, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCanvas page(c.width, c.height);
        ASSERT_EQ(PrintDimensionDrawing(c.doc, page, PrintedAt), DimensionPrintResult::Printed);
        const int scale = StatedScale(page);
        EXPECT_EQ(scale, c.scale);
        const CanvasCall title = page.ofKind(Kind::Rectangle).front();
        const double roomTop = title.points[1].y / title.unitsPerTwipY + 240;
        const double roomBottom = c.height - 500;
        const TwipsBox drawn = DrawnOutlines(page);
        constexpr double Rounding = 1e-6;
        EXPECT_GE(drawn.left, 620 - Rounding);
        EXPECT_LE(drawn.right, c.width - 500 + Rounding);
        EXPECT_GE(drawn.top, roomTop - Rounding);
        EXPECT_LE(drawn.bottom, roomBottom + Rounding);
        for (const CanvasCall& text : page.ofKind(Kind::Text)) {
            const auto box = text.twipsBox();
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= c.width && box[3] <= c.height)
                << text.text.toStdString();
            EXPECT_GE(text.font.points, 7) << text.text.toStdString();
        }
        const auto at = std::find(std::begin(DrawingScales), std::end(DrawingScales), scale);
        ASSERT_NE(at, std::end(DrawingScales));
        if (at == std::begin(DrawingScales)) continue;
        const double grow = double(scale) / *(at - 1);
        EXPECT_TRUE((drawn.right - drawn.left) * grow > c.width - 1120 ||
                    (drawn.bottom - drawn.top) * grow > roomBottom - roomTop);
    }
}

struct FailingPage : RecordingCanvas {
    using RecordingCanvas::RecordingCanvas;
    bool endDocument() override {
        RecordingCanvas::endDocument();
        return false;
    }
};

// The shelf dimensioned: width, height and depth, the middle shelf's position, and a deleted line.
struct PrintedShelf : ::testing::Test {
    test::ShelfDesign shelf;
    Document& doc = *shelf.doc;

    void SetUp() override {
        shelf.addDimensions();
        shelf.addLine({3, 0, -50, 77, -50, 0, 0, 77, 0, 0, 20, -50, "X", 1});  // deleted
    }
};

TEST_F(PrintedShelf, EveryValueOnceAndNothingOfTheScreenOnly) {
    RecordingCanvas page(A4Short, A4Long);
    EXPECT_EQ(PrintDimensionDrawing(doc, page, PrintedAt), DimensionPrintResult::Printed);

    const std::vector<QString> texts = page.texts();
    for (const char* value : {"438", "600", "140", "271"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QString::fromLatin1(value)), 1) << value;
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const QString& t) { return t.contains(QLatin1String("77")); }),
              0);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "寸法図");
    EXPECT_EQ(texts[1], "作品名 本棚");
    EXPECT_EQ(texts[2], "ﾌｧｲﾙ名 本棚.dtf");
    EXPECT_EQ(texts[3], "作成日  2024/05/06 09:05");
    EXPECT_EQ(texts[4], "尺度 1:10");
    EXPECT_TRUE(page.overlappingTexts().empty());

    for (const CanvasCall& line : page.ofKind(Kind::Line))
        EXPECT_EQ(line.style, LineStyle::Solid);  // no auxiliary lines
    int outlines = 0;
    for (const CanvasCall& r : page.ofKind(Kind::Rectangle)) {
        EXPECT_FALSE(r.filled);  // no markers
        if (r.lineWidth == 4) ++outlines;
    }
    EXPECT_EQ(outlines, 15);
    EXPECT_EQ(page.calls.back().kind, Kind::EndDocument);
    EXPECT_EQ(page.pageCount(), 1);
}

// Values beside their lines as on screen: a horizontal line's just above it, a vertical line's
// just right of it, in 9 points whatever the scale.
TEST_F(PrintedShelf, PlacesTheValuesBesideTheirLines) {
    for (bool across : {false, true}) {
        SCOPED_TRACE(across);
        RecordingCanvas page(across ? A4Long : A4Short, across ? A4Short : A4Long);
        ASSERT_EQ(PrintDimensionDrawing(doc, page, PrintedAt), DimensionPrintResult::Printed);
        const auto texts = page.ofKind(Kind::Text);
        const auto lines = page.ofKind(Kind::Line);
        const auto value = [&](const char* text) {
            return *std::find_if(texts.begin(), texts.end(),
                                 [&](const CanvasCall& t) { return t.text == text; });
        };
        // The first line drawn is the width's dimension line, the fifth the height's.
        const CanvasCall width = value("438"), widthLine = lines[0];
        EXPECT_EQ(width.font.points, 9);
        EXPECT_EQ(widthLine.points[0].y, widthLine.points[1].y);
        const double gap = widthLine.points[0].y - (width.points[0].y + width.height);
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, width.height / 2);
        // Its label was placed 150 right of the line's start.
        EXPECT_NEAR(width.points[0].x - widthLine.points[0].x, 150, 1e-9);

        const CanvasCall height = value("600");
        const auto heightLine = std::find_if(lines.begin(), lines.end(), [](const CanvasCall& l) {
            return l.points[0].x == l.points[1].x && std::abs(l.points[1].y - l.points[0].y) > 590;
        });
        ASSERT_NE(heightLine, lines.end());
        const double beside = height.points[0].x - heightLine->points[0].x;
        EXPECT_GT(beside, 0);
        EXPECT_LT(beside, height.height / 2);
    }
}

TEST_F(PrintedShelf, OnlyAFailedPageSaysError) {
    ScriptedPrompter prompter;
    RecordingCanvas good(A4Long, A4Short);
    EXPECT_EQ(RunDimensionPrint(doc, good, PrintedAt, prompter), DimensionPrintResult::Printed);
    EXPECT_TRUE(prompter.messages.isEmpty());

    FailingPage bad(A4Long, A4Short);
    prompter.answers = {Prompter::Answer::Ok};
    EXPECT_EQ(RunDimensionPrint(doc, bad, PrintedAt, prompter), DimensionPrintResult::Failed);
    EXPECT_EQ(prompter.messages, QStringList{"error"});

    doc.PieceCount = 0;
    RecordingCanvas empty;
    EXPECT_EQ(RunDimensionPrint(doc, empty, PrintedAt, prompter),
              DimensionPrintResult::NothingToPrint);
    EXPECT_TRUE(empty.calls.empty());
}

}  // namespace
