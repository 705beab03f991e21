// First fit into stock lengths: bars, offcuts, part numbers, counts and costs, the 200-bar limit
// and pieces longer than their stock.
#include <gtest/gtest.h>

#include <vector>

#include "output/CuttingPlan.h"
#include "output/PlanDrawing.h"
#include "output/SheetText.h"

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
