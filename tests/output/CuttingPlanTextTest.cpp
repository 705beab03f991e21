// The plan as text and JSON for the command line.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "output/CuttingPlanText.h"
#include "output/PlanDrawing.h"
#include "output/SheetText.h"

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

}  // namespace
