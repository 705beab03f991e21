// First fit into stock lengths: bars, offcuts, part numbers, counts and costs, the 200-bar limit
// and pieces longer than their stock.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "output/PlanDrawing.h"
#include "output/plan/CuttingPlan.h"
#include "output/plan/CuttingPlanText.h"
#include "output/plan/SheetText.h"

using namespace kizamo;
using test::DescribeBars;
using test::PlanDrawing;

namespace {

struct Material {
    const char* name;
    double maxLength;
    double price;
};

TEST(BuildCuttingPlan, PacksFirstFitPerMaterial) {
    struct Case {
        const char* what;
        std::vector<Material> materials;             // catalogue entries 0, 1, ...
        std::vector<std::pair<int, double>> pieces;  // material, length; in any order
        const char* bars;
        double scaleLength;
        double total;
    };
    const Case cases[] = {
        {"worked example",
         {{"A", 1820, 398}},
         {{0, 600}, {0, 900}, {0, 450}, {0, 900}, {0, 600}},
         "A:(1)900,(1)900/20 | A:(2)600,(2)600,(3)450/170",
         1820,
         796},
        {"a piece equal to the free length fits",
         {{"A", 1820, 100}},
         {{0, 820}, {0, 1000}},
         "A:(1)1000,(2)820/0",
         1820,
         100},
        {"a later piece fills the gap",
         {{"A", 1820, 100}},
         {{0, 800}, {0, 900}, {0, 1000}},
         "A:(1)1000,(3)800/20 | A:(2)900/920",
         1820,
         200},
        {"half a millimetre apart are two parts",
         {{"A", 1820, 0}},
         {{0, 600}, {0, 600.5}},
         "A:(1)600.5,(2)600/619.5",
         1820,
         0},
        {"the higher catalogue entry first; each material on its own bars",
         {{"A", 1820, 398}, {"B", 2440, 1000.5}},
         {{0, 600}, {1, 1000}, {0, 600}},
         "B:(1)1000/1440 | A:(2)600,(2)600/620",
         2440,
         1000 + 398},
        {"stock and price rounded halves to even",
         {{"A", 1820.5, 397.5}},
         {{0, 1820}, {0, 0.5}},
         "A:(1)1820/0 | A:(2)0.5/1819.5",
         1820.5,
         2 * 398},
        {"no stock lengths at all: every piece too long, drawn to the default scale",
         {{"A", 0, 10}},
         {{0, 300}, {0, 200}},
         "A:(1)300! | A:(2)200!",
         2000,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanDrawing d;
        for (size_t m = 0; m < c.materials.size(); ++m)
            d.material(int(m), c.materials[m].name, c.materials[m].maxLength, c.materials[m].price);
        for (auto [material, length] : c.pieces) d.piece(material, length);
        const CuttingPlan plan = d.plan();
        EXPECT_EQ(DescribeBars(plan), c.bars);
        EXPECT_EQ(plan.ScaleLength, c.scaleLength);
        EXPECT_EQ(plan.TotalCost, c.total);
        EXPECT_TRUE(plan.Unplaced.empty());
        EXPECT_TRUE(UnplacedNote(plan).isEmpty());
        EXPECT_EQ(plan.ListedGroups, int(plan.Groups.size()));
    }
}

TEST(BuildCuttingPlan, CountsAndPricesEachMaterial) {
    PlanDrawing d;
    d.material(0, "2×4", 1820, 398).material(2, "1×4", 1820, 250);
    d.pieces(0, 900, 5);
    d.pieces(2, 1000, 2);
    const CuttingPlan plan = d.plan();
    ASSERT_EQ(plan.Groups.size(), 2u);
    const MaterialGroup& first = plan.Groups[0];
    EXPECT_EQ(first.MaterialIndex, 2);
    EXPECT_EQ(first.FirstPiece, 1);
    EXPECT_EQ(first.MemberCount, 2);
    EXPECT_EQ(first.BarCount, 2);
    EXPECT_EQ(first.Cost, 500);
    const MaterialGroup& second = plan.Groups[1];
    EXPECT_EQ(second.FirstPiece, 3);
    EXPECT_EQ(second.BarCount, 3);
    EXPECT_EQ(second.Cost, 3 * 398);
    EXPECT_EQ(plan.TotalCost, 500 + 3 * 398);

    std::vector<bool> firstOfGroup;
    for (const StockBar& bar : plan.Bars) firstOfGroup.push_back(bar.FirstOfGroup);
    EXPECT_EQ(firstOfGroup, (std::vector<bool>{true, false, true, false, false}));
    // Offsets run along the bar.
    EXPECT_EQ(plan.Bars[2].Cuts[1].Offset, 900);
    EXPECT_EQ(plan.Bars[2].Cuts[1].Piece, 4);
}

// Each 1000 mm piece takes a bar of 1820 alone; the plan ends at 200 bars.
TEST(BuildCuttingPlan, StopsAtTwoHundredBars) {
    struct Case {
        int higher;  // pieces of the higher catalogue entry, packed first
        int lower;
        int listedGroups;
        std::vector<int> barCounts;
        int unplaced;
    };
    const Case cases[] = {
        {250, 0, 1, {200}, 50},
        {201, 10, 1, {200, 0}, 11},
        // Bar 200 finishes the first material: the second is listed with no bars.
        {200, 5, 2, {200, 0}, 5},
        {150, 60, 2, {150, 50}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.higher << " + " << c.lower);
        PlanDrawing d;
        d.material(0, "A", 1820, 100).material(1, "B", 1820, 10);
        d.pieces(1, 1000, c.higher);
        d.pieces(0, 1000, c.lower);
        const CuttingPlan plan = d.plan();
        EXPECT_EQ(plan.Bars.size(), size_t(MaxStockBars));
        EXPECT_EQ(plan.ListedGroups, c.listedGroups);
        for (size_t g = 0; g < c.barCounts.size(); ++g)
            EXPECT_EQ(plan.Groups[g].BarCount, c.barCounts[g]) << g;
        ASSERT_EQ(int(plan.Unplaced.size()), c.unplaced);
        EXPECT_EQ(plan.Unplaced.front(), 201);
        EXPECT_EQ(plan.Unplaced.back(), c.higher + c.lower);
        double total = 0;
        for (int g = 0; g < plan.ListedGroups; ++g) total += double(plan.Groups[g].Cost);
        EXPECT_EQ(plan.TotalCost, total);
        // The sheet says that pieces were left out.
        EXPECT_TRUE(UnplacedNote(plan).contains(QStringLiteral("木材%1本").arg(c.unplaced)));
    }
}

TEST(BuildCuttingPlan, GivesAPieceLongerThanItsStockABarOfItsOwn) {
    PlanDrawing d;
    d.material(0, "A", 1820, 398);
    d.piece(0, 300);
    d.piece(0, 2400);
    d.piece(0, 1500);
    d.piece(0, 1900);
    const CuttingPlan plan = d.plan();
    EXPECT_EQ(DescribeBars(plan), "A:(1)2400! | A:(2)1900! | A:(3)1500,(4)300/20");
    EXPECT_EQ(plan.Groups[0].BarCount, 3);
    EXPECT_EQ(plan.TotalCost, 3 * 398);
    // The sheet's scale reaches the longest piece, so that it is drawn to its real length.
    EXPECT_EQ(plan.ScaleLength, 2400);
}

TEST(BuildCuttingPlan, BinsOfAnotherPackingAreLaidOutTheSameWay) {
    PlanDrawing d;
    d.material(0, "A", 1820, 100);
    d.pieces(0, 600, 3);
    d.piece(0, 500);
    SortAndNumberParts(*d.doc);
    CuttingPlan plan = PlanFrame(*d.doc);
    LayOutBars(plan, *d.doc, {{{{4, 1}, false}, {{2, 3}, false}}});
    EXPECT_EQ(DescribeBars(plan), "A:(2)500,(1)600/720 | A:(1)600,(1)600/620");
    EXPECT_EQ(plan.Groups[0].BarCount, 2);
    EXPECT_EQ(plan.TotalCost, 200);
}

// "0+600,603+600/11": each cut's offset and length, then the bar's offcut.
QString DescribeOffsets(const CuttingPlan& plan) {
    QStringList bars;
    for (const StockBar& bar : plan.Bars) {
        QStringList cuts;
        for (const PlacedCut& cut : bar.Cuts)
            cuts << PlainNumber(cut.Offset) + u'+' + PlainNumber(cut.Length);
        bars << cuts.join(u',') + u'/' + PlainNumber(bar.Offcut);
    }
    return bars.join(QStringLiteral(" | "));
}

TEST(BuildCuttingPlan, AllowsForTheSawKerfAndTheEndTrim) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double kerf, trim;
        std::vector<double> lengths;  // on stock of 1820
        const char* bars;
    };
    const Case cases[] = {
        {"a kerf after each piece; the last cut comes out of the offcut",
         3,
         0,
         {600, 600, 600},
         "0+600,603+600,1206+600/11"},
        {"the kerf that makes the fourth piece miss",
         7,
         0,
         {450, 450, 450, 450},
         "0+450,457+450,914+450/449 | 0+450/1363"},
        {"the trim before the first piece", 2.5, 10, {900, 900}, "10+900,912.5+900/5"},
        {"pieces reaching the stock's end need no last cut", 2, 0, {909, 909}, "0+909,911+909/0"},
        {"less than a kerf left is no offcut", 2, 0, {909, 908}, "0+909,911+908/0"},
        {"a negative kerf and a trim that is no number count as none",
         -3,
         nan,
         {920, 900},
         "0+920,920+900/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanDrawing d;
        d.material(0, "A", 1820, 100);
        for (double length : c.lengths) d.piece(0, length);
        const CuttingPlan plan = d.plan({.kerf = c.kerf, .trim = c.trim});
        EXPECT_EQ(DescribeOffsets(plan), c.bars);
        EXPECT_EQ(plan.TotalCost, 100.0 * double(plan.Bars.size()));
    }
}

// Each cut's offset and length, then the bar's offcut, every number in its shortest decimal form:
// a sum a hair off shows as 909.5999999999999.
QString DescribeExactly(const StockBar& bar) {
    const auto shortest = [](double mm) {
        return QString::number(mm, 'g', QLocale::FloatingPointShortest);
    };
    QStringList cuts;
    for (const PlacedCut& cut : bar.Cuts)
        cuts << shortest(cut.Offset) + u'+' + shortest(cut.Length);
    return cuts.join(u',') + u'/' + shortest(bar.Offcut);
}

// Bars filled to the last tenth of a millimetre: added up in binary fractions each comes out a
// hair over, and the last piece would go to a bar of its own.
TEST(BuildCuttingPlan, FitsOffsetsAndOffcutsAreExactInDecimalMillimetres) {
    struct Case {
        const char* what;
        double stock, kerf, trim;
        std::vector<std::pair<double, int>> pieces;  // length, count
        int bars;
        const char* firstBar;
    };
    const Case cases[] = {
        {"6 × 302 and 5 kerfs of 1.2 make 1818",
         1818,
         1.2,
         0,
         {{302, 60}},
         10,
         "0+302,303.2+302,606.4+302,909.6+302,1212.8+302,1516+302/0"},
        {"995.6 + 700.2 + 124.2 make 1820",
         1820,
         0,
         0,
         {{995.6, 1}, {700.2, 1}, {124.2, 1}},
         1,
         "0+995.6,995.6+700.2,1695.8+124.2/0"},
        {"the offcut of two 606.7 on 1820",
         1820,
         0,
         0,
         {{606.7, 2}},
         1,
         "0+606.7,606.7+606.7/606.6"},
        {"trim and kerf in tenths",
         1000,
         0.1,
         0.3,
         {{333.2, 2}, {332.9, 1}},
         1,
         "0.3+333.2,333.6+333.2,666.9+332.9/0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanDrawing d;
        d.material(0, "A", c.stock, 100);
        for (auto [length, count] : c.pieces) d.pieces(0, length, count);
        for (const bool fewestBars : {false, true}) {
            SCOPED_TRACE(fewestBars ? "fewest bars" : "first fit");
            const CuttingPlan plan =
                d.plan({.fewestBars = fewestBars, .kerf = c.kerf, .trim = c.trim});
            ASSERT_EQ(int(plan.Bars.size()), c.bars);
            EXPECT_EQ(DescribeExactly(plan.Bars[0]), c.firstBar);
            if (fewestBars) EXPECT_TRUE(plan.ProvenOptimal);
            // The JSON prints the offcut as it is.
            const QString offcut = QString::fromLatin1(c.firstBar).section(u'/', 1);
            EXPECT_TRUE(QString::fromUtf8(CuttingPlanJson(plan, "t"))
                            .contains(QStringLiteral("\"offcut\":") + offcut + u','));
        }
    }
}

// 910, 728, 728, 546, 364, 364 fill two bars of 1820 exactly; first fit needs three.
TEST(BuildCuttingPlan, FewestBarsSavesTheBarFirstFitWastes) {
    PlanDrawing d;
    d.material(0, "A", 1820, 398).material(1, "B", 1000, 50);
    for (double length : {364, 728, 910, 364, 546, 728}) d.piece(0, length);
    d.piece(1, 1200);  // too long for its stock: a bar of its own in either plan
    d.piece(1, 400);

    const CuttingPlan firstFit = d.plan();
    EXPECT_EQ(firstFit.Groups[1].BarCount, 3);
    EXPECT_EQ(firstFit.BarsSaved, 0);
    EXPECT_FALSE(firstFit.ProvenOptimal);

    const CuttingPlan fewest = d.plan({.fewestBars = true});
    EXPECT_EQ(DescribeBars(fewest),
              "B:(1)1200! | B:(2)400/600 | A:(3)910,(5)546,(6)364/0 | A:(4)728,(4)728,(6)364/0");
    EXPECT_EQ(fewest.Groups[0].BarCount, 2);
    EXPECT_EQ(fewest.Groups[0].LowerBound, 2);
    EXPECT_EQ(fewest.Groups[1].BarCount, 2);
    EXPECT_EQ(fewest.Groups[1].LowerBound, 2);
    EXPECT_TRUE(fewest.ProvenOptimal);
    EXPECT_EQ(fewest.BarsSaved, 1);
    EXPECT_EQ(fewest.CostSaved, 398);
    EXPECT_EQ(fewest.TotalCost, 2 * 50 + 2 * 398);
    EXPECT_EQ(fewest.Bars[3].Cuts[1].Offset, 728);
    EXPECT_TRUE(fewest.Unplaced.empty());
}

TEST(MarkMaterialGroups, WritesGroupNumbersIntoThePieces) {
    PlanDrawing d;
    d.material(0, "A", 1820).material(1, "B", 1820);
    d.piece(0, 600);
    d.piece(1, 900);
    d.piece(1, 800);
    const CuttingPlan plan = d.plan();
    MarkMaterialGroups(*d.doc, plan);
    EXPECT_EQ(d.doc->Pieces[1].PartNumber, 1);
    EXPECT_EQ(d.doc->Pieces[2].PartNumber, 1);
    EXPECT_EQ(d.doc->Pieces[3].PartNumber, 2);
    // The plan keeps its own part numbers for the sheet and the print.
    EXPECT_EQ(plan.PartNumbers, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
