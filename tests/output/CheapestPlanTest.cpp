// The cheapest plan of a drawing: each material cut from its own stock and its offers in
// stock.sys, every bar telling its stock length, price and source, and the cost lines per offer.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "output/plan/CuttingPlanText.h"
#include "output/plan/OffcutLeftovers.h"
#include "output/plan/SheetText.h"
#include "PlanDrawing.h"

using namespace kizamo;
using kizamo::test::PlanDrawing;

namespace {

struct ShopDrawing {
    PlanDrawing d;
    std::vector<StockOffer> offers{
        {QStringLiteral("2×4"), 2440, 498, UnlimitedCount},
        {QStringLiteral("2×4"), 1000, 0, 1},
        {QStringLiteral("1×4"), 3650, 1, UnlimitedCount},  // another material's: never used here
    };
    ShopDrawing() {
        d.material(0, QStringLiteral(" 2×4 "), 1820, 398);
        d.material(1, QStringLiteral("1×2"), 1820, 200, 38, 19);
        for (double length : {1200, 1200, 900}) d.piece(0, length);
        d.piece(1, 1000);
    }
    CuttingPlan plan(PlanOptions options = {.cheapest = true}) {
        SortAndNumberParts(*d.doc);
        return BuildCuttingPlan(*d.doc, options, offers);
    }
};

TEST(CheapestPlan, MixesTheOffersOfEachMaterialAndCountsTheSaving) {
    ShopDrawing shop;
    const CuttingPlan plan = shop.plan();
    // 1×2 (higher index) first; 2×4: the two 1200 on a 2440, the 900 on the free leftover.
    ASSERT_EQ(plan.Bars.size(), 3u);
    EXPECT_EQ(plan.Bars[0].Stock, 1820);
    EXPECT_EQ(plan.Bars[1].Stock, 2440);
    EXPECT_EQ(plan.Bars[1].Cuts.size(), 2u);
    EXPECT_EQ(plan.Bars[1].Offcut, 40);
    EXPECT_EQ(plan.Bars[2].Stock, 1000);
    EXPECT_TRUE(plan.Bars[2].Leftover);
    EXPECT_EQ(plan.Bars[2].Price, 0);
    EXPECT_EQ(plan.Bars[2].Offcut, 100);
    EXPECT_EQ(plan.ScaleLength, 2440);
    EXPECT_EQ(plan.TotalCost, 200 + 498);
    EXPECT_TRUE(plan.ProvenOptimal);
    EXPECT_EQ(plan.LowerBoundCost, 698);
    // First fit on the 1820 stock needs three bars of 2×4.
    EXPECT_EQ(plan.CostSaved, 3 * 398 - 498);

    const QStringList notes = PlanNotes(plan);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0], QStringLiteral("いちばん安く: 通常の取り方より696円安い　最安（証明済み）"));

    const QStringList cost = CostLines(plan.Groups[1]);
    ASSERT_EQ(cost.size(), 2);
    EXPECT_TRUE(cost[0].contains(QStringLiteral("２×４　２４４０]")));
    EXPECT_TRUE(cost[0].endsWith(QStringLiteral("４９８")));
    EXPECT_TRUE(cost[1].contains(QStringLiteral("２×４　残材　１０００]")));
    EXPECT_TRUE(cost[1].endsWith(QStringLiteral("　０")));
}

TEST(CheapestPlan, TextAndJsonTellEachBarsStockPriceAndSource) {
    ShopDrawing shop;
    const CuttingPlan plan = shop.plan({.kerf = 0, .trim = 0, .cheapest = true});
    const QString text = CuttingPlanText(plan);
    EXPECT_TRUE(text.contains(QStringLiteral("3  2×4  定尺 1000mm  残材  (3) 900  端材 100")))
        << text.toStdString();

    const QJsonObject root = QJsonDocument::fromJson(CuttingPlanJson(plan, "棚")).object();
    EXPECT_EQ(root["method"].toString(), "cheapest");
    EXPECT_TRUE(root["proven_optimal"].toBool());
    EXPECT_EQ(root["lower_bound_cost"].toDouble(), 698);
    const QJsonArray bars = root["bars"].toArray();
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[1].toObject()["stock"].toDouble(), 2440);
    EXPECT_EQ(bars[1].toObject()["price"].toInt(), 498);
    EXPECT_EQ(bars[1].toObject()["source"].toString(), "buy");
    EXPECT_EQ(bars[2].toObject()["source"].toString(), "leftover");
    const QJsonObject twoByFour = root["materials"].toArray()[1].toObject();
    EXPECT_EQ(twoByFour["cost"].toInt(), 498);
    const QJsonArray offers = twoByFour["offers"].toArray();
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers[0].toObject()["stock"].toDouble(), 2440);
    EXPECT_EQ(offers[0].toObject()["bars"].toInt(), 1);
    EXPECT_EQ(offers[1].toObject()["source"].toString(), "leftover");
}

TEST(CheapestPlan, WithoutOffersItIsTheFewestBarsAtTheOwnPrice) {
    ShopDrawing shop;
    shop.offers.clear();
    const CuttingPlan cheapest = shop.plan();
    const CuttingPlan fewest = shop.plan({.fewestBars = true});
    EXPECT_EQ(cheapest.Bars.size(), fewest.Bars.size());
    EXPECT_EQ(cheapest.TotalCost, fewest.TotalCost);
    for (const StockBar& bar : cheapest.Bars) EXPECT_EQ(bar.Stock, 1820);
}

}  // namespace

namespace {

TEST(OffcutLeftovers, KeepsTheLongOffcutsAsFreeLeftoversCountedTogether) {
    PlanDrawing d;
    d.material(0, QStringLiteral(" 2×4 "), 1820, 398);
    d.material(1, QStringLiteral("1×2"), 1820, 200, 38, 19);
    // 2×4: two bars of 1500 (offcut 320 each) and one of 1600 (offcut 220); 1×2 one 3000 bar
    // too long for its stock, which leaves nothing.
    d.pieces(0, 1500, 2);
    d.piece(0, 1600);
    d.piece(1, 3000);
    const CuttingPlan plan = d.plan();
    const std::vector<StockOffer> leftovers = OffcutsAsLeftovers(plan, 300);
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0], (StockOffer{QStringLiteral("2×4"), 320, 0, 2}));
    EXPECT_EQ(OffcutsAsLeftovers(plan, 200).size(), 2u);
    EXPECT_TRUE(OffcutsAsLeftovers(plan, 321).empty());

    // Into stock.sys: the same leftover counts up, a shop's offer of that length stays apart.
    const std::vector<StockOffer> before{{QStringLiteral("2×4"), 320, 498, UnlimitedCount},
                                         {QStringLiteral("2×4"), 320, 0, 1}};
    const std::vector<StockOffer> after = WithLeftovers(before, leftovers);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1].Count, 3);
    EXPECT_EQ(WithLeftovers({}, leftovers), leftovers);
}

}  // namespace
