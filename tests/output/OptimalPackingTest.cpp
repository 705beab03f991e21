// Packing pieces into stock lengths: first fit as the plan has always done it, the fewest-bars
// plan on instances whose best plan is known by hand, saw kerf and end trim, pieces longer than
// the stock, and input no drawing should hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "output/packing/DecimalUnits.h"
#include "output/packing/OptimalPacking.h"

using namespace kizamo;

namespace {

using Bars = std::vector<std::vector<int>>;

Bars PiecesOf(const PackingResult& result) {
    Bars bars;
    for (const PackedBar& bar : result.bars) bars.push_back(bar.pieces);
    return bars;
}

PackingRequest Request(std::vector<double> lengths, double stock, double kerf = 0,
                       double trim = 0) {
    PackingRequest request;
    request.lengths = std::move(lengths);
    request.stock = stock;
    request.kerf = kerf;
    request.trim = trim;
    return request;
}

TEST(DecimalUnits, CountsEveryLengthInWholeUnitsOfTheFinestDecimal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<double> lengths;
        int decimals;
        double value;
        std::optional<std::int64_t> units;
    } cases[] = {
        {"whole millimetres", {1820, 600, 0}, 0, 600, 600},
        {"tenths", {1818, 302, 1.2}, 1, 1.2, 12},
        {"thousandths win over tenths", {0.5, 6.125}, 3, 0.5, 500},
        {"a third of 1820 as far as it is written", {1820.0 / 3}, 13, 1820.0 / 3, 6066666666666666},
        {"negative lengths too", {-2.25}, 2, -2.25, -225},
        {"what is no length is left out", {nan, 1e300, 3.5}, 1, 1e300, std::nullopt},
        {"so many decimals that the unit is coarsened", {1e-30, 1000}, 13, 1e-30, 0},
        {"a value finer than the unit is rounded", {2.5}, 1, 2.25, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DecimalUnits units = DecimalUnits::For(c.lengths, 300);
        EXPECT_EQ(units.decimals(), c.decimals);
        EXPECT_EQ(units.of(c.value), c.units);
    }
    // Sums come back as the double nearest their decimal.
    const DecimalUnits tenths = DecimalUnits::For({0.1}, 2);
    EXPECT_EQ(tenths.millimetres(*tenths.of(1820) - *tenths.of(606.7) - *tenths.of(606.7)), 606.6);
}

TEST(PackFirstFit, TakesTheFirstPieceThenEachLaterOneThatStillFits) {
    const struct {
        std::vector<double> lengths;
        double stock;
        Bars bars;
    } cases[] = {
        {{900, 900, 600, 600, 450}, 1820, {{0, 1}, {2, 3, 4}}},
        {{1000, 820}, 1820, {{0, 1}}},  // 820 equals the free length
        {{1000, 900, 800}, 1820, {{0, 2}, {1}}},
        {{910, 728, 728, 546, 364, 364}, 1820, {{0, 1}, {2, 3, 4}, {5}}},
        {{600.5, 600.5, 600.5}, 1801.5, {{0, 1, 2}}},
        {{}, 1820, {}},
    };
    for (const auto& c : cases) {
        const PackingResult plan = PackFirstFit(Request(c.lengths, c.stock));
        EXPECT_EQ(PiecesOf(plan), c.bars) << c.lengths.size() << " pieces on " << c.stock;
        for (const PackedBar& bar : plan.bars) EXPECT_FALSE(bar.tooLong);
    }
}

TEST(PackFewestBars, FindsAndProvesTheBestPlanWhereFirstFitWastesABar) {
    const PackingRequest request = Request({910, 728, 728, 546, 364, 364}, 1820);
    const PackingResult plan = PackFewestBars(request);
    EXPECT_EQ(PiecesOf(plan), (Bars{{0, 3, 4}, {1, 2, 5}}));  // 910+546+364, 728+728+364
    EXPECT_EQ(plan.lowerBound, 2);
    EXPECT_TRUE(plan.provenOptimal);
    EXPECT_EQ(PackFirstFit(request).bars.size(), 3u);
}

TEST(PackFewestBars, ProvesByExhaustingTheSearchWhatNoBoundShows) {
    // 199 mm of pieces on bars of 100, yet no two bars hold them: no split of the six into two
    // sets of at most 100 exists, which only the search can tell.
    const PackingResult plan = PackFewestBars(Request({47, 43, 37, 26, 24, 22}, 100));
    EXPECT_EQ(plan.bars.size(), 3u);
    EXPECT_EQ(plan.lowerBound, 3);
    EXPECT_TRUE(plan.provenOptimal);
}

TEST(PackFewestBars, GathersTheOffcutInOneBar) {
    // Two bars either way; 400+300+300 leaves the whole offcut of 500 in the other bar, where
    // first fit leaves 100 and 400.
    const PackingRequest request = Request({500, 400, 300, 300}, 1000);
    EXPECT_EQ(PiecesOf(PackFirstFit(request)), (Bars{{0, 1}, {2, 3}}));
    EXPECT_EQ(PiecesOf(PackFewestBars(request)), (Bars{{0}, {1, 2, 3}}));
}

TEST(Packing, KerfAndTrimTakeTheirShare) {
    const struct {
        double kerf, trim;
        std::size_t bars;
    } cases[] = {
        {0, 0, 1},                // 1800 of 1820
        {6.6, 0, 1},              // 1800 + 3 × 6.6 = 1819.8
        {7, 0, 2},                // 1821
        {0, 20, 1},               // 1800 of 1800
        {0, 20.5, 2}, {5, 5, 1},  // 1815 of 1815
        {5, 5.1, 2},
    };
    for (const auto& c : cases) {
        const PackingRequest request = Request({450, 450, 450, 450}, 1820, c.kerf, c.trim);
        EXPECT_EQ(PackFirstFit(request).bars.size(), c.bars) << c.kerf << " " << c.trim;
        EXPECT_EQ(PackFewestBars(request).bars.size(), c.bars) << c.kerf << " " << c.trim;
    }
}

TEST(PackFewestBars, FillsABarToTheLastTenthWhateverTheOrderOfTheSums) {
    // Each adds up to exactly the stock, but added in binary fractions longest first it comes out
    // a hair over: first fit and the fewest-bars plan must still use the one bar.
    const struct {
        std::vector<double> lengths;
        double stock, kerf;
    } cases[] = {
        {{694.7, 202.1}, 900, 3.2},         // 694.7 + 3.2 + 202.1
        {{1212.4, 613.9, 613.7}, 2440, 0},  // in doubles only as 613.7, 613.9, 1212.4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengths.front());
        const PackingRequest request = Request(c.lengths, c.stock, c.kerf);
        ASSERT_EQ(PackFirstFit(request).bars.size(), 1u);
        const PackingResult plan = PackFewestBars(request);
        ASSERT_EQ(plan.bars.size(), 1u);
        EXPECT_TRUE(plan.provenOptimal);
        // Counted in tenths, as the lengths are written.
        long free = std::lround((request.stock + request.kerf) * 10);
        for (int piece : plan.bars[0].pieces) {
            const long room = std::lround((request.lengths[piece] + request.kerf) * 10);
            ASSERT_LE(room, free);
            free -= room;
        }
    }
}

TEST(Packing, APieceLongerThanItsStockGetsABarOfItsOwn) {
    const PackingRequest request = Request({2000, 900, 900, 500}, 1820);
    for (const PackingResult& plan : {PackFirstFit(request), PackFewestBars(request)}) {
        ASSERT_EQ(PiecesOf(plan), (Bars{{0}, {1, 2}, {3}}));
        EXPECT_TRUE(plan.bars[0].tooLong);
        EXPECT_FALSE(plan.bars[1].tooLong);
    }
    const PackingResult fewest = PackFewestBars(request);
    EXPECT_EQ(fewest.lowerBound, 3);
    EXPECT_TRUE(fewest.provenOptimal);
    // The trim shortens what a stock piece gives: 1810 no longer fits.
    EXPECT_TRUE(PackFewestBars(Request({1810}, 1820, 0, 20)).bars[0].tooLong);
}

TEST(Packing, InputNoDrawingShouldHoldIsPlannedWithoutLosingAPiece) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        PackingRequest request;
        std::size_t bars;
        std::size_t tooLong;
    } cases[] = {
        {"300 pieces of 0 mm", Request(std::vector<double>(300, 0.0), 1820), 1, 0},
        {"0 mm pieces, kerf 10", Request(std::vector<double>(300, 0.0), 100, 10), 28, 0},
        {"a NaN piece", Request({900, nan, 900}, 1820), 2, 1},
        {"a negative piece", Request({1820, -500, 500}, 1820), 2, 0},
        {"huge pieces", Request({1e7, -1e7, 1e7}, 1820), 3, 2},
        {"an endless piece", Request({inf, 100}, 1820), 2, 1},
        {"stock 0", Request({10, 0, 20}, 0), 3, 2},
        {"negative stock", Request({10, 20}, -1820), 2, 2},
        {"NaN stock", Request({10, 20}, nan), 2, 2},
        {"endless stock", Request({1e7, 20, inf}, inf), 2, 1},
        {"huge stock", Request({1e7, 1e7, 3}, 1e7), 3, 0},
        {"NaN kerf and trim", Request({900, 920}, 1820, nan, nan), 1, 0},
        {"negative kerf and trim", Request({900, 921}, 1820, -5, -5), 2, 0},
        {"third of a millimetre", Request({1820.0 / 3, 1820.0 / 3, 1820.0 / 3}, 1820), 1, 0},
    };
    for (const auto& c : cases) {
        for (const PackingResult& plan : {PackFirstFit(c.request), PackFewestBars(c.request)}) {
            std::vector<int> seen(c.request.lengths.size(), 0);
            std::size_t tooLong = 0;
            for (const PackedBar& bar : plan.bars) {
                for (int piece : bar.pieces) ++seen.at(piece);
                tooLong += bar.tooLong;
            }
            EXPECT_EQ(seen, std::vector<int>(seen.size(), 1)) << c.what;
            EXPECT_EQ(plan.bars.size(), c.bars) << c.what;
            EXPECT_EQ(tooLong, c.tooLong) << c.what;
        }
    }
}

TEST(PackFewestBars, FindsTheBarsFilledExactlyWhenAMiddleSizedPieceHasOnePairLeft) {
    // Bars cut into three pieces each, every piece more than a quarter of a bar, so that as many
    // bars as the pieces fill must each hold three and be full. Pieces of the middle sizes are
    // often the ones with a single pair of partners left, which the search must settle first;
    // in the second, one bar was cut into four, one of them 3 long, so that four pieces can
    // share a bar.
    const struct {
        std::vector<double> lengths;
        double stock;
        std::size_t bars;
    } cases[] = {
        {{2559, 2554, 2527, 2518, 2512, 2505, 2442, 2429, 2411, 2405, 2395, 2371, 2353, 2348, 2342,
          2338, 2320, 2303, 2275, 2262, 2255, 2231, 2215, 2207, 2203, 2201, 2186, 2181, 2174, 2173,
          2165, 2116, 2108, 2098, 2047, 2019, 2000, 1957, 1935, 1911, 1898, 1872, 1869, 1858, 1801,
          1786, 1767, 1763, 1757, 1748, 1745, 1722, 1713, 1698, 1698, 1686, 1672, 1669, 1660, 1658,
          1652, 1649, 1639, 1621, 1616, 1613, 1606, 1601, 1584, 1569, 1539, 1535, 1533, 1532, 1529,
          1529, 1524, 1522, 1521, 1516, 1514, 1513, 1511, 1502, 1502, 1497, 1493, 1491, 1483, 1477,
          1474, 1474, 1472, 1466, 1452, 1443, 1435, 1427, 1424, 1420, 1416, 1413, 1413, 1412, 1410,
          1409, 1408, 1405, 1403, 1403, 1402, 1399, 1396, 1387, 1387, 1385, 1379, 1378, 1366, 1361,
          1360, 1359, 1352, 1346, 1341, 1339, 1338, 1337, 1337, 1333, 1327, 1318, 1318, 1315, 1307},
         5210,
         45},
        {{4287, 4183, 4173, 4171, 3973, 3956, 3868, 3819, 3777, 3774, 3763, 3747, 3712, 3702,
          3674, 3648, 3631, 3585, 3545, 3527, 3504, 3492, 3434, 3412, 3393, 3373, 3366, 3345,
          3343, 3297, 3285, 3268, 3266, 3236, 3230, 3195, 3167, 3157, 3141, 3132, 3114, 3078,
          3068, 3051, 3042, 2980, 2971, 2950, 2879, 2869, 2860, 2845, 2826, 2825, 2814, 2811,
          2811, 2793, 2773, 2768, 2686, 2672, 2656, 2623, 2608, 2598, 2593, 2584, 2582, 2573,
          2568, 2560, 2555, 2539, 2530, 2527, 2523, 2511, 2504, 2495, 2491, 2472, 2462, 2449,
          2417, 2415, 2415, 2405, 2400, 2384, 2377, 2377, 2373, 2363, 2345, 2343, 2336, 2320,
          2310, 2306, 2303, 2257, 2236, 2233, 2227, 3},
         8891,
         35},
    };
    for (const auto& c : cases) {
        const PackingResult plan = PackFewestBars(Request(c.lengths, c.stock));
        EXPECT_EQ(plan.bars.size(), c.bars) << c.stock;
        EXPECT_TRUE(plan.provenOptimal) << c.stock;
    }
}

TEST(PackFewestBars, NoTimeStillGivesAPlanNoWorseThanFirstFit) {
    PackingRequest request = Request({910, 728, 728, 546, 364, 364}, 1820);
    request.timeBudgetSeconds = 0;
    const PackingResult plan = PackFewestBars(request);
    EXPECT_LE(plan.bars.size(), PackFirstFit(request).bars.size());
    EXPECT_EQ(plan.lowerBound, 2);
}

TEST(PackFewestBars, ProvesWithoutSearchingWhereABarTakesAtMostFourPieces) {
    // 297 mm on bars of 100, yet four bars are needed: no bar takes five, so three bars would
    // need one of three pieces, and the three largest make only 91 where 3 mm may be left over.
    PackingRequest request = Request({32, 30, 29, 29, 28, 28, 27, 27, 24, 23, 20}, 100);
    request.timeBudgetSeconds = 0;
    const PackingResult plan = PackFewestBars(request);
    EXPECT_EQ(plan.lowerBound, 4);
    EXPECT_EQ(plan.bars.size(), 4u);
    EXPECT_TRUE(plan.provenOptimal);
}

}  // namespace
