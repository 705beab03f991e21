// The sheet of the "材料取り" window: strips to scale, their heights and tops, the labels of the
// first bar of a material, segments, the line of texts under each strip, and the cost box, as laid
// out and as drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "output/sheets/CuttingPlanSheet.h"
#include "output/PlanDrawing.h"
#include "output/plan/SheetText.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;
using test::PlanDrawing;
using Kind = CanvasCall::Kind;

namespace {

ColorTable BuiltInColours() {
    ColorTable colours{};
    SetBuiltInColors(colours);
    return colours;
}

// A sheet unit is a twip on this ruler, so that the figures below are plain.
ScreenSheetLayout LayOut(const CuttingPlan& plan) {
    RecordingCanvas ruler(SheetScaleWidth, 1000);
    return LayOutScreenSheet(plan, ruler);
}

std::vector<QString> CaptionTexts(const SheetRow& row) {
    std::vector<QString> texts;
    for (const PlacedText& t : row.caption.texts) texts.push_back(t.text);
    return texts;
}

// Two materials whose stock is the whole drawing width (a millimetre is a sheet unit): B, 400 mm
// wide, on two bars; A, 200 mm wide, on one.
struct TwoMaterialSheet : ::testing::Test {
    PlanDrawing d;
    CuttingPlan plan;
    ScreenSheetLayout layout;

    void SetUp() override {
        d.material(0, "A", 7970, 100, 200).material(1, "B", 7970, 300, 400);
        d.piece(1, 5000);
        d.piece(0, 3000);
        d.piece(1, 4000);
        d.piece(0, 3000);
        plan = d.plan();
        layout = LayOut(plan);
    }
};

TEST_F(TwoMaterialSheet, LaysOutStripsLabelsTheirLinesAndTheCostBox) {
    EXPECT_EQ(layout.ratio, 1);
    ASSERT_EQ(layout.rows.size(), 3u);
    struct Row {
        double top, height;
        const char* number;
        bool labelsShown;
        const char* name;
        std::vector<QString> caption;
    };
    // 400 × 4.65 / 4 = 465 keeps its height; 200 gives 232.5, below the name label, so the
    // lowest strip a 9-point label fits in: 180 + 2 × 20 inside a frame of 15 each side. Under
    // each strip, 20 lower, a line of 180 with the stock length and the offcut; a row is as high
    // as that, or as its labels (480 on a material's first bar), and 60 apart.
    const Row expected[] = {
        {0, 465, "1", true, "B", {"定尺 7970", "端材 2970"}},
        {725, 465, "2", false, "B", {"定尺 7970", "端材 3970"}},
        {1450, 250, "3", true, "A", {"定尺 7970", "端材 1970"}},
    };
    for (size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const SheetRow& row = layout.rows[n];
        EXPECT_EQ(row.strip.box.left, 1620);
        EXPECT_EQ(row.strip.box.top, expected[n].top);
        EXPECT_EQ(row.strip.box.height, expected[n].height);
        EXPECT_EQ(row.strip.box.width, 8000);
        EXPECT_EQ(row.number.text, expected[n].number);
        EXPECT_EQ(row.number.box.top, expected[n].top);
        EXPECT_EQ(row.name.shown, expected[n].labelsShown);
        EXPECT_EQ(row.size.shown, expected[n].labelsShown);
        EXPECT_EQ(row.name.text, expected[n].name);
        EXPECT_EQ(CaptionTexts(row), expected[n].caption);
        ASSERT_FALSE(row.caption.texts.empty());
        EXPECT_EQ(row.caption.texts[0].at, (CanvasPoint{1620, row.strip.box.bottom() + 20}));
    }
    EXPECT_EQ(layout.rows[0].size.text, "38mm×400mm");
    EXPECT_EQ(layout.rows[0].size.box.top, 255);

    const std::vector<SheetSegment>& cuts = layout.rows[2].strip.segments;
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].x0, 0);
    EXPECT_EQ(cuts[0].x1, 3000);
    EXPECT_FALSE(cuts[0].sawCut);
    EXPECT_EQ(cuts[1].x0, 3000);
    EXPECT_EQ(cuts[1].x1, 6000);
    EXPECT_TRUE(cuts[1].sawCut);
    EXPECT_TRUE(cuts[1].labelInside);
    EXPECT_EQ(cuts[1].text, " (3) 3000");
    EXPECT_EQ(layout.rows[2].strip.offcutStart, 6000);

    EXPECT_EQ(layout.costBox.left, 1620);
    EXPECT_EQ(layout.costBox.top, 1450 + 480 + 210);
    EXPECT_EQ(layout.costBox.width, 7745);
    EXPECT_EQ(layout.costBox.height, 2 * 240 + 990);
    EXPECT_EQ(layout.costLines.size(), 2u);
}

TEST_F(TwoMaterialSheet, DrawsSegmentsInTheirPartsColoursAndHatchesTheOffcut) {
    const ColorTable colours = BuiltInColours();
    RecordingCanvas canvas(SheetScaleWidth, layout.height);
    DrawScreenSheet(layout, colours, canvas);

    const auto texts = canvas.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "B"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "A"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "端材 1970"), 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), ScreenTotalLine(1 * 100 + 2 * 300)),
              texts.end());
    EXPECT_TRUE(canvas.overlappingTexts().empty());

    // Bar 3's second piece: part 3's colours; the saw cut a white line at its left end.
    const double left = 1620 + StripFrame + 3000, top = 1450 + StripFrame;
    bool filled = false, cut = false, label = false;
    for (const CanvasCall& call : canvas.calls) {
        if (call.kind == Kind::Rectangle && call.filled && call.points[0] == CanvasPoint{left, top})
            filled = call.colour == colours[3].ColorBack;
        if (call.kind == Kind::Line && call.points[0] == CanvasPoint{left, top})
            cut = call.colour == CanvasWhite;
        if (call.kind == Kind::Text && call.text == " (3) 3000")
            label = call.colour == colours[3].ColorText &&
                    call.points[0] == CanvasPoint{left + 20, top + 20};
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(label);
    // The offcut of bar 3 is hatched from the end of its last piece to the stock's end, and
    // nowhere else on that strip.
    int hatching = 0;
    for (const CanvasCall& line : canvas.ofKind(Kind::Line)) {
        if (line.colour != OffcutHatchColour || line.points[0].y < top ||
            line.points[0].y > top + 250)
            continue;
        ++hatching;
        for (CanvasPoint p : line.points) EXPECT_GE(p.x, 1620 + StripFrame + 6000 - 1e-9);
    }
    EXPECT_GT(hatching, 1970 / 90 - 1);
}

TEST(CuttingPlanSheet, AFullStockShowsNoOffcutAndATooLongPieceIsMarked) {
    PlanDrawing d;
    d.material(0, "A", 1820).material(1, "B", 1880);
    d.piece(0, 1820);
    d.piece(1, 2000);
    const ScreenSheetLayout layout = LayOut(d.plan());
    ASSERT_EQ(layout.rows.size(), 2u);

    const SheetStrip& tooLong = layout.rows[0].strip;
    EXPECT_TRUE(tooLong.tooLong);
    // The piece sets the scale: it fills the strip, and the stock ends short of it.
    EXPECT_DOUBLE_EQ(tooLong.segments[0].x1, StripFullWidth - 2 * StripFrame);
    EXPECT_DOUBLE_EQ(tooLong.stockEnd, 1880 * layout.ratio);
    EXPECT_EQ(CaptionTexts(layout.rows[0]), (std::vector<QString>{"定尺 1880", TooLongLabel}));

    const SheetStrip& full = layout.rows[1].strip;
    EXPECT_FALSE(full.tooLong);
    EXPECT_DOUBLE_EQ(full.segments[0].x1, full.box.width - 2 * StripFrame);
    EXPECT_EQ(CaptionTexts(layout.rows[1]), std::vector<QString>{"定尺 1820"});
    EXPECT_FALSE(full.offcutStart < full.stockEnd);

    RecordingCanvas canvas(SheetScaleWidth, layout.height);
    DrawScreenSheet(layout, ColorTable{}, canvas);
    const auto texts = canvas.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), TooLongLabel), 1);
    for (const CanvasCall& line : canvas.ofKind(Kind::Line))
        EXPECT_NE(line.colour, OffcutHatchColour);
}

// A piece narrower than its label shows it in the line under the strip, never cut off or over
// another; the bar numbers of a long plan show whole.
TEST(CuttingPlanSheet, LabelsThatDoNotFitGoUnderTheStripAndNumbersShowWhole) {
    PlanDrawing d;
    d.material(0, "1×4", 1820, 250, 89, 19).material(1, "1×2", 1820, 120, 38, 19);
    d.piece(0, 1700);
    d.piece(0, 60);
    d.pieces(1, 1000, 150);
    d.pieces(1, 45, 3);
    const CuttingPlan plan = d.plan();
    const ScreenSheetLayout layout = LayOut(plan);
    const auto shortPiece = std::find_if(layout.rows.begin(), layout.rows.end(),
                                         [](auto& row) { return row.name.text == "1×4"; });
    ASSERT_NE(shortPiece, layout.rows.end());
    const SheetRow& first = *shortPiece;
    ASSERT_EQ(first.strip.segments.size(), 2u);
    EXPECT_TRUE(first.strip.segments[0].labelInside);
    EXPECT_FALSE(first.strip.segments[1].labelInside);
    EXPECT_EQ(CaptionTexts(first),
              (std::vector<QString>{"定尺 1820", "端材 60",
                                    CutLabel(first.strip.segments[1].partNumber, 60)}));

    RecordingCanvas canvas(SheetScaleWidth, layout.height);
    DrawScreenSheet(layout, BuiltInColours(), canvas);
    EXPECT_TRUE(canvas.overlappingTexts().empty());
    for (const CanvasCall& text : canvas.ofKind(Kind::Text)) {
        EXPECT_GE(text.font.points, 9) << text.text.toStdString();
        EXPECT_LE(text.points[0].x + text.width, SheetScaleWidth) << text.text.toStdString();
    }
    for (const SheetRow& row : layout.rows) {
        RecordingCanvas measure(SheetScaleWidth, 1000);
        EXPECT_LE(measure.textWidth(row.number.text, row.number.font) + 2 * StripFrame,
                  row.number.box.width)
            << row.number.text.toStdString();
        EXPECT_LE(row.number.box.right(), row.strip.box.left);
        // Every piece's label inside its strip fits between the piece's ends.
        for (const SheetSegment& s : row.strip.segments)
            if (s.labelInside)
                EXPECT_LE(measure.textWidth(s.text, SheetLabelFont) + 40, s.x1 - s.x0);
    }
}

// One material whose stock is the drawing width, so that a millimetre is a sheet unit.
TEST(CuttingPlanSheet, ShowsWhatTheSawTakesAndNotesHowThePlanWasMade) {
    PlanDrawing d;
    d.material(0, "A", 7970, 100, 200);
    d.pieces(0, 3000, 2);
    const CuttingPlan firstFit = d.plan();
    EXPECT_TRUE(LayOut(firstFit).planNotes.isEmpty());

    const CuttingPlan plan = d.plan({.fewestBars = true, .kerf = 10, .trim = 20});
    const ScreenSheetLayout layout = LayOut(plan);
    ASSERT_EQ(layout.rows.size(), 1u);
    const SheetStrip& strip = layout.rows[0].strip;
    const std::pair<double, double> expected[] = {{0, 20}, {3020, 3030}, {6030, 6040}};
    ASSERT_EQ(strip.sawn.size(), std::size(expected));
    for (size_t i = 0; i < strip.sawn.size(); ++i) {
        EXPECT_EQ(strip.sawn[i].x0, expected[i].first) << i;
        EXPECT_EQ(strip.sawn[i].x1, expected[i].second) << i;
    }
    EXPECT_EQ(strip.segments[1].x0, 3030);
    EXPECT_EQ(strip.offcutStart, 6040);

    EXPECT_EQ(layout.planNotes, (QStringList{"本数最少: 通常の取り方と同じ本数　最適（証明済み）",
                                             "刃厚 10mm・端落とし 20mm を見込んでいます"}));
    EXPECT_EQ(layout.height, layout.costBox.bottom() + 60 + 2 * 240);

    RecordingCanvas canvas(SheetScaleWidth, layout.height);
    DrawScreenSheet(layout, ColorTable{}, canvas);
    const double left = 1620 + StripFrame, top = StripFrame;
    bool trimWhite = false;
    for (const CanvasCall& call : canvas.ofKind(Kind::Rectangle))
        trimWhite |= call.filled && call.colour == CanvasWhite &&
                     call.points[0] == CanvasPoint{left, top} && call.points[1].x == left + 20;
    EXPECT_TRUE(trimWhite);
    for (const QString& note : layout.planNotes) {
        bool underTheBox = false;
        for (const CanvasCall& call : canvas.ofKind(Kind::Text))
            underTheBox |= call.text == note && call.points[0].y > layout.costBox.bottom();
        EXPECT_TRUE(underTheBox) << note.toStdString();
    }
}

}  // namespace
