// The cheapest mix of stock lengths: hand instances whose cheapest plan is known, limited
// leftovers, and small random instances against a plan found by trying every split and every
// choice of stock, every bar checked in whole half-millimetres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "output/packing/CheapestPacking.h"
#include "output/packing/OptimalPacking.h"
#include "output/packing/SplitMix.h"

using namespace kizamo;

namespace {

// Lengths in whole halves of a millimetre, so that a bar's fit is checked with integers.
std::int64_t Halves(double millimetres) {
    return static_cast<std::int64_t>(std::llround(millimetres * 2));
}

bool BarHolds(const CheapestRequest& request, int choice, const std::vector<int>& pieces) {
    std::int64_t used = Halves(request.trim);
    for (size_t k = 0; k < pieces.size(); ++k)
        used += Halves(request.lengths[pieces[k]]) + (k > 0 ? Halves(request.kerf) : 0);
    return used <= Halves(request.choices[choice].length);
}

// Every piece on one bar, every bar holding its pieces, no limited stock used past its count,
// and the price the sum of the bars'. Returns the plan's (price, bars, limited bars).
std::tuple<std::int64_t, int, int> CheckCheapPlan(const CheapestRequest& request,
                                                  const CheapestResult& result) {
    std::vector<int> seen(request.lengths.size(), 0);
    std::vector<int> used(request.choices.size(), 0);
    std::int64_t price = 0;
    int limited = 0;
    for (const CheapestBar& bar : result.bars) {
        EXPECT_FALSE(bar.tooLong);
        EXPECT_TRUE(BarHolds(request, bar.choice, bar.pieces)) << "choice " << bar.choice;
        for (int piece : bar.pieces) ++seen[piece];
        ++used[bar.choice];
        price += request.choices[bar.choice].price;
        limited += request.choices[bar.choice].limited() && bar.choice > 0 ? 1 : 0;
    }
    for (int s : seen) EXPECT_EQ(s, 1);
    for (size_t c = 1; c < request.choices.size(); ++c)
        if (request.choices[c].limited()) EXPECT_LE(used[c], request.choices[c].count);
    EXPECT_EQ(result.price, price);
    EXPECT_EQ(result.limitedUsed, limited);
    EXPECT_LE(result.lowerBound, result.price);
    if (result.provenOptimal) EXPECT_EQ(result.lowerBound, result.price);
    return {price, int(result.bars.size()), limited};
}

TEST(CheapestPacking, TakesTheCheapestMixOfStockLengths) {
    const StockChoice own1820{1820, 398, -1};
    const StockChoice shop2440{2440, 498, -1};  // cheaper per metre
    const struct {
        const char* what;
        std::vector<double> lengths;
        std::vector<StockChoice> choices;
        double kerf, trim;
        std::int64_t price;
        int bars, limited;
    } cases[] = {
        {"1820 filled exactly beats the cheaper metre", {910, 910, 910, 910}, {own1820, shop2440},
         0, 0, 796, 2, 0},
        {"2440 holds what takes two 1820", {1200, 1200}, {own1820, shop2440}, 0, 0, 498, 1, 0},
        {"a mix of both", {1200, 1200, 910, 910}, {own1820, shop2440}, 0, 0, 896, 2, 0},
        {"kerf and trim count on every length", {450, 450}, {own1820, {910, 200, -1}}, 3, 10,
         398, 1, 0},
        {"without them the short one is enough", {450, 450}, {own1820, {910, 200, -1}}, 0, 0,
         200, 1, 0},
        {"leftovers before buying, never more than there are", {900, 900, 900, 900},
         {own1820, {1000, 0, 2}}, 0, 0, 398, 3, 2},
        {"same price: fewer bars rather than a free leftover", {900, 900, 900, 900, 900, 900},
         {own1820, {1000, 0, 1}}, 0, 0, 1194, 3, 0},
        {"same price: one leftover and fewer bars", {850, 850, 850}, {own1820, {900, 0, 2}}, 0,
         0, 398, 2, 1},
        {"same price and bars: no leftover", {900}, {{1820, 0, -1}, {1000, 0, 1}}, 0, 0, 0, 1, 0},
        {"a piece longer than the own stock on a longer offer", {2000, 300},
         {own1820, {3650, 800, -1}}, 0, 0, 800, 1, 0},
        {"one offer: the fewest bars", {1000, 900, 800, 700, 600, 500}, {own1820}, 0, 0, 1194, 3,
         0},
        // Three to a 3000 bar is the cheaper metre; 31 pieces leave one over: nine of those and
        // two 2000 bars (5840) beat ten and one 2000 (6000), eleven 3000 (6160) and all 2000.
        {"many pieces: whole bars of each length", std::vector<double>(31, 1000),
         {{2000, 400, -1}, {3000, 560, -1}}, 0, 0, 5840, 11, 0},
        {"many pieces: the leftover takes the one over", std::vector<double>(31, 1000),
         {{2000, 400, -1}, {3000, 560, -1}, {1000, 0, 1}}, 0, 0, 5600, 11, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheapestRequest request{c.lengths, c.choices, c.kerf, c.trim, 1};
        const CheapestResult result = PackCheapest(request);
        EXPECT_EQ(CheckCheapPlan(request, result), std::tuple(c.price, c.bars, c.limited));
        EXPECT_TRUE(result.provenOptimal);
        // The same request gives the same plan.
        const CheapestResult again = PackCheapest(request);
        ASSERT_EQ(again.bars.size(), result.bars.size());
        for (size_t b = 0; b < result.bars.size(); ++b) {
            EXPECT_EQ(again.bars[b].choice, result.bars[b].choice);
            EXPECT_EQ(again.bars[b].pieces, result.bars[b].pieces);
        }
    }
}

TEST(CheapestPacking, APieceNoStockGivesStandsAloneOnTheOwnStock) {
    const CheapestRequest request{{2500, 600}, {{1820, 398, -1}, {2440, 498, 1}}, 0, 0, 1};
    const CheapestResult result = PackCheapest(request);
    ASSERT_EQ(result.bars.size(), 2u);
    const auto tooLong = std::find_if(result.bars.begin(), result.bars.end(),
                                      [](const CheapestBar& bar) { return bar.tooLong; });
    ASSERT_NE(tooLong, result.bars.end());
    EXPECT_EQ(tooLong->choice, 0);
    EXPECT_EQ(tooLong->pieces, std::vector<int>{0});
    EXPECT_EQ(result.price, 398 + 398);
}

TEST(CheapestPacking, PiecesOnlyUsedUpLeftoversHoldStandAloneAndNoneIsLost) {
    // Two 2000s and one leftover long enough for one of them: the other stands alone.
    const CheapestRequest request{{2000, 2000, 500, 400}, {{1820, 398, -1}, {2500, 0, 1}}, 0, 0, 1};
    const CheapestResult result = PackCheapest(request);
    std::vector<int> seen(request.lengths.size(), 0);
    int alone = 0;
    for (const CheapestBar& bar : result.bars) {
        for (int piece : bar.pieces) ++seen[piece];
        if (bar.tooLong) {
            ++alone;
            EXPECT_EQ(bar.choice, 0);
            ASSERT_EQ(bar.pieces.size(), 1u);
            EXPECT_EQ(request.lengths[bar.pieces[0]], 2000);
        }
    }
    EXPECT_EQ(seen, std::vector<int>(4, 1));
    EXPECT_EQ(alone, 1);
    EXPECT_EQ(result.price, 398 + 398);
}

// The least (price, bars, limited bars) over every split of the pieces into bars and every
// choice of stock for each bar.
std::tuple<std::int64_t, int, int> CheapestByTryingAll(const CheapestRequest& request) {
    const int n = int(request.lengths.size());
    const int choices = int(request.choices.size());
    std::tuple<std::int64_t, int, int> best{std::numeric_limits<std::int64_t>::max(), 0, 0};
    std::vector<int> block(n, 0);
    std::function<void(int, int)> split = [&](int piece, int blocks) {
        if (piece < n) {
            for (int b = 0; b <= blocks; ++b) {
                block[piece] = b;
                split(piece + 1, std::max(blocks, b + 1));
            }
            return;
        }
        std::vector<std::vector<int>> members(blocks);
        for (int p = 0; p < n; ++p) members[block[p]].push_back(p);
        std::vector<int> used(choices, 0);
        std::function<void(int, std::int64_t, int)> choose = [&](int b, std::int64_t price,
                                                                 int limited) {
            if (b == blocks) {
                best = std::min(best, std::tuple(price, blocks, limited));
                return;
            }
            for (int c = 0; c < choices; ++c) {
                const StockChoice& choice = request.choices[c];
                const bool isLimited = c > 0 && choice.limited();
                if (isLimited && used[c] >= choice.count) continue;
                if (!BarHolds(request, c, members[b])) continue;
                ++used[c];
                choose(b + 1, price + choice.price, limited + (isLimited ? 1 : 0));
                --used[c];
            }
        };
        choose(0, 0, 0);
    };
    split(0, 0);
    return best;
}

TEST(CheapestPacking, MatchesTryingEverySplitOnSmallInstances) {
    std::uint64_t state = 23;
    const auto between = [&](int low, int high) {
        return low + int(SplitMix64(state) % std::uint64_t(high - low + 1));
    };
    for (int instance = 0; instance < 60; ++instance) {
        CheapestRequest request;
        request.choices.push_back({double(between(3, 9) * 200), between(2, 8) * 100, -1});
        const int offers = between(1, 2);
        for (int o = 0; o < offers; ++o) {
            const bool leftover = between(0, 1) == 1;
            request.choices.push_back({double(between(3, 12) * 150) + (leftover ? 0.5 : 0),
                                       leftover ? between(0, 1) * 50 : between(2, 9) * 100,
                                       leftover ? between(1, 2) : -1});
        }
        const int pieces = between(3, 6);
        const double longest = request.choices.front().length;
        for (int p = 0; p < pieces; ++p) request.lengths.push_back(between(2, int(longest / 5)) * 5 / 2.0);
        std::sort(request.lengths.rbegin(), request.lengths.rend());
        if (instance % 3 == 0) request.kerf = 2.5;
        if (instance % 4 == 0) request.trim = 10;
        SCOPED_TRACE(instance);

        const CheapestResult result = PackCheapest(request);
        const auto plan = CheckCheapPlan(request, result);
        EXPECT_TRUE(result.provenOptimal);
        EXPECT_EQ(plan, CheapestByTryingAll(request));

        // Never dearer than first fit on the material's own stock.
        const PackingRequest own{request.lengths, request.choices.front().length, request.kerf,
                                 request.trim, 1};
        const std::int64_t firstFit =
            std::int64_t(PackFirstFit(own).bars.size()) * request.choices.front().price;
        EXPECT_LE(result.price, firstFit);
    }
}

TEST(CheapestPacking, OnOneStockLengthUsesAsManyBarsAsTheFewestBarsPlan) {
    std::uint64_t state = 7;
    for (int instance = 0; instance < 20; ++instance) {
        CheapestRequest request;
        request.choices.push_back({1820, 398, -1});
        const int pieces = 10 + int(SplitMix64(state) % 30);
        for (int p = 0; p < pieces; ++p) request.lengths.push_back(200 + double(SplitMix64(state) % 1400));
        std::sort(request.lengths.rbegin(), request.lengths.rend());
        const CheapestResult cheapest = PackCheapest(request);
        const PackingResult fewest = PackFewestBars({request.lengths, 1820, 0, 0, 1});
        EXPECT_EQ(cheapest.bars.size(), fewest.bars.size()) << instance;
        CheckCheapPlan(request, cheapest);
    }
}

}  // namespace
