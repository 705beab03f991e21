// The plan as text and JSON for the command line.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

#include "output/sheets/CuttingPlanPrint.h"
#include "output/sheets/CuttingPlanSheet.h"
#include "output/plan/CuttingPlanText.h"
#include "output/PlanDrawing.h"
#include "output/plan/SheetText.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;
using test::PlanDrawing;

namespace {

CuttingPlan SmallPlan() {
    PlanDrawing d;
    d.material(0, " 2×4 ", 1820, 398).material(1, "1×4", 1000, 250.5);
    d.piece(0, 900);
    d.piece(0, 600.5);
    d.piece(0, 900);
    d.piece(1, 1200);
    return d.plan();
}

TEST(CuttingPlanText, OneLinePerBarThenTheCosts) {
    const QStringList lines = CuttingPlanText(SmallPlan()).split(u'\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "1  1×4  定尺 1000mm  (1) 1200  定尺超過");
    EXPECT_EQ(lines[1], "2  2×4  定尺 1820mm  (2) 900  (2) 900  端材 20");
    EXPECT_EQ(lines[2], "3  2×4  定尺 1820mm  (3) 600.5  端材 1219.5");
    EXPECT_EQ(lines[3], CostCaption());
    EXPECT_TRUE(lines[4].startsWith("[") && lines[4].endsWith("２５０"));  // 1 × 250
    EXPECT_TRUE(lines[5].endsWith("７９６"));                              // 2 × 398
    EXPECT_EQ(lines[6], ScreenRuleLine());
    EXPECT_EQ(lines[7], ScreenTotalLine(1046));
    EXPECT_EQ(lines[8], "");
}

TEST(CuttingPlanText, JsonCarriesTheWholePlan) {
    const QByteArray json = CuttingPlanJson(SmallPlan(), "本棚");
    ASSERT_TRUE(json.endsWith('\n'));
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(root["drawing"].toString(), "本棚");
    EXPECT_EQ(root["method"].toString(), "first-fit");
    for (const char* key : {"proven_optimal", "kerf", "trim"}) EXPECT_FALSE(root.contains(key));
    EXPECT_EQ(root["total"].toDouble(), 1046);
    EXPECT_TRUE(root["unplaced"].toArray().isEmpty());

    const QJsonArray bars = root["bars"].toArray();
    ASSERT_EQ(bars.size(), 3);
    const QJsonObject tooLong = bars[0].toObject();
    EXPECT_EQ(tooLong["number"].toInt(), 1);
    EXPECT_EQ(tooLong["material"].toString(), "1×4");
    EXPECT_EQ(tooLong["stock"].toInt(), 1000);
    EXPECT_TRUE(tooLong["too_long"].toBool());
    const QJsonObject last = bars[2].toObject();
    EXPECT_FALSE(last["too_long"].toBool());
    EXPECT_EQ(last["offcut"].toDouble(), 1219.5);
    const QJsonObject cut = last["cuts"].toArray()[0].toObject();
    EXPECT_EQ(cut["piece"].toInt(), 4);
    EXPECT_EQ(cut["part"].toInt(), 3);
    EXPECT_EQ(cut["length"].toDouble(), 600.5);
    EXPECT_EQ(cut["offset"].toDouble(), 0);
    EXPECT_TRUE(json.contains("\"length\":600.5"));

    const QJsonArray materials = root["materials"].toArray();
    ASSERT_EQ(materials.size(), 2);
    const QJsonObject first = materials[0].toObject();
    EXPECT_EQ(first["material"].toString(), "1×4");
    EXPECT_EQ(first["price"].toInt(), 250);
    EXPECT_EQ(first["bars"].toInt(), 1);
    EXPECT_EQ(first["cost"].toInt(), 250);
    EXPECT_EQ(materials[1].toObject()["cost"].toInt(), 796);
}

TEST(CuttingPlanText, TheFewestBarsPlanSaysSoInTextAndJson) {
    PlanDrawing d;
    d.material(0, "A", 1820, 398);
    for (double length : {910, 728, 728, 546, 364, 364}) d.piece(0, length);
    const CuttingPlan plan = d.plan({.fewestBars = true, .kerf = 0, .trim = 0.5});

    const QStringList lines = CuttingPlanText(plan).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    // Half a millimetre of trim spoils the two exactly filled bars: three are the least.
    EXPECT_EQ(lines[lines.size() - 3], "本数最少: 通常の取り方と同じ本数　最適（証明済み）");
    EXPECT_EQ(lines[lines.size() - 2], "刃厚 0mm・端落とし 0.5mm を見込んでいます");

    const QJsonObject root = QJsonDocument::fromJson(CuttingPlanJson(plan, "棚")).object();
    EXPECT_EQ(root["method"].toString(), "optimal");
    EXPECT_TRUE(root["proven_optimal"].toBool());
    EXPECT_EQ(root["kerf"].toDouble(), 0);
    EXPECT_EQ(root["trim"].toDouble(), 0.5);
    const QJsonObject material = root["materials"].toArray()[0].toObject();
    EXPECT_EQ(material["bars"].toInt(), 3);
    EXPECT_EQ(material["lower_bound"].toInt(), 3);
}

// A damaged drawing can hold any number: every piece still lands on exactly one bar, the sheet
// and the print stay finite and the JSON stays JSON.
TEST(CuttingPlanText, SurvivesAbsurdNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    PlanDrawing d;
    d.material(0, "A", inf, nan, -5).material(1, "B", 1e300, 1e300, 1e300).material(2, "C", nan);
    for (double length : {nan, 1e300, -20.0, 0.0, inf, 600.0}) {
        d.piece(0, length);
        d.piece(1, length);
        d.piece(2, length);
    }
    d.piece(7, 100);  // a material index past the catalogue
    const CuttingPlan plan = d.plan();

    std::vector<int> seen(size_t(d.doc->PieceCount) + 1, 0);
    for (const StockBar& bar : plan.Bars)
        for (const PlacedCut& cut : bar.Cuts) ++seen[size_t(cut.Piece)];
    for (int k = 1; k <= d.doc->PieceCount; ++k) EXPECT_EQ(seen[size_t(k)], 1) << k;

    RecordingCanvas screen(9960, 20000), page;
    const ScreenSheetLayout layout = LayOutScreenSheet(plan, screen);
    DrawScreenSheet(layout, ColorTable{}, screen);
    PrintCuttingPlan(plan, {}, ColorTable{}, page);
    EXPECT_LE(page.pageCount(), MaxStockBars + 2);
    for (const RecordingCanvas* canvas : {&screen, &page})
        for (const CanvasCall& call : canvas->calls)
            for (CanvasPoint p : call.points)
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << int(call.kind);

    QJsonParseError error;
    QJsonDocument::fromJson(CuttingPlanJson(plan, "x"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_FALSE(CuttingPlanText(plan).isEmpty());
}

}  // namespace
