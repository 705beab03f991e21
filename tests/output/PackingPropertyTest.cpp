// Random cutting problems: every plan must place each piece once and overfill no bar, the
// fewest-bars plan must never need more bars than first fit nor fewer than its bound, and for a
// handful of pieces it must match the best plan found by trying every way to split them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "output/packing/OptimalPacking.h"
#include "output/packing/SplitMix.h"

using namespace kizamo;

namespace {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() { return SplitMix64(state_); }
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

struct Problem {
    PackingRequest request;
    bool wholeMillimetres = true;  // lengths, kerf and trim are whole numbers
};

Problem RandomProblem(std::uint64_t seed) {
    Random random(seed);
    Problem problem;
    PackingRequest& request = problem.request;
    const int stocks[] = {910, 1000, 1820, 3650};
    request.stock = stocks[random.between(0, 3)];
    const int stock = static_cast<int>(request.stock);
    const int pieces = random.between(1, seed % 3 == 0 ? 12 : 40);
    const int style = static_cast<int>(seed % 5);
    for (int i = 0; i < pieces; ++i) {
        double length = 0;
        switch (style) {
            case 0:
                length = random.between(50, stock);
                break;
            case 1:
                length = random.between(stock / 5, stock / 2);
                break;  // three or four a bar
            case 2:     // tenths of a millimetre
                length = random.between(500, stock * 10 / 2) / 10.0;
                problem.wholeMillimetres = false;
                break;
            case 3:
                length = 100 * random.between(1, stock / 300);
                break;  // repeated parts
            case 4:     // now and then a piece too long, or of no length
                length = random.between(0, 9) == 0   ? stock + random.between(1, 500)
                         : random.between(0, 9) == 0 ? 0
                                                     : random.between(30, stock * 2 / 3);
                break;
        }
        request.lengths.push_back(length);
    }
    if (random.between(0, 1)) {
        const double kerfs[] = {1, 3, 3.2, 6.6};
        request.kerf = kerfs[random.between(0, 3)];
        problem.wholeMillimetres &= request.kerf == std::floor(request.kerf);
    }
    if (random.between(0, 2) == 0) {
        request.trim = random.between(0, 1) ? 10 : 5.5;
        problem.wholeMillimetres &= request.trim == std::floor(request.trim);
    }
    std::sort(request.lengths.begin(), request.lengths.end(), std::greater<>());
    request.timeBudgetSeconds = 0.05;
    return problem;
}

// Does the bar hold these pieces, placed in this order? Each piece takes its length and a kerf;
// the bar gives stock - trim and the kerf that the last piece needs no cut for.
// Counted in tenths of a millimetre, the finest the problems are written in, so a bar filled to
// the last tenth holds its pieces.
bool BarHolds(const PackingRequest& request, const std::vector<int>& pieces) {
    const auto tenths = [](double mm) { return std::llround(mm * 10); };
    long long free = tenths(request.stock) - tenths(request.trim) + tenths(request.kerf);
    for (int piece : pieces) {
        const long long room = tenths(std::max(request.lengths[piece], 0.0)) + tenths(request.kerf);
        if (room > free) return false;
        free -= room;
    }
    return true;
}

// The fewest bars for a few pieces of whole millimetres, over every way to split them.
int BestByTryingAll(const PackingRequest& request) {
    const int n = static_cast<int>(request.lengths.size());
    const long capacity = std::lround(request.stock - request.trim + request.kerf);
    std::vector<long> load(1 << n, 0);
    for (int mask = 1; mask < (1 << n); ++mask) {
        const int low = __builtin_ctz(mask);
        load[mask] = load[mask & (mask - 1)] + std::lround(request.lengths[low] + request.kerf);
    }
    int tooLong = 0, usable = 0;
    for (int i = 0; i < n; ++i) {
        if (std::lround(request.lengths[i] + request.kerf) > capacity)
            ++tooLong;
        else
            usable |= 1 << i;
    }
    std::vector<int> fewest(1 << n, n + 1);
    fewest[0] = 0;
    for (int mask = 1; mask < (1 << n); ++mask) {
        if ((mask & usable) != mask) continue;
        const int low = mask & -mask;
        for (int part = mask; part; part = (part - 1) & mask)
            if ((part & low) && load[part] <= capacity)
                fewest[mask] = std::min(fewest[mask], fewest[mask ^ part] + 1);
    }
    return fewest[usable] + tooLong;
}

std::string Describe(std::uint64_t seed, const PackingRequest& request) {
    std::ostringstream text;
    text << "seed " << seed << ", stock " << request.stock << " kerf " << request.kerf << " trim "
         << request.trim << ":";
    for (double length : request.lengths) text << " " << length;
    return text.str();
}

TEST(PackingProperties, EveryPlanIsSoundAndTheFewestIsNoWorseThanFirstFit) {
    int compared = 0, repeated = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const Problem problem = RandomProblem(seed);
        const PackingRequest& request = problem.request;
        SCOPED_TRACE(Describe(seed, request));
        const PackingResult firstFit = PackFirstFit(request);
        const PackingResult fewest = PackFewestBars(request);
        for (const PackingResult* plan : {&firstFit, &fewest}) {
            std::vector<int> placed(request.lengths.size(), 0);
            for (const PackedBar& bar : plan->bars) {
                ASSERT_FALSE(bar.pieces.empty());
                for (int piece : bar.pieces) ++placed.at(piece);
                if (bar.tooLong) {
                    ASSERT_EQ(bar.pieces.size(), 1u);
                    EXPECT_FALSE(BarHolds(request, bar.pieces));
                } else {
                    EXPECT_TRUE(BarHolds(request, bar.pieces));
                }
            }
            EXPECT_EQ(placed, std::vector<int>(placed.size(), 1));
        }
        EXPECT_LE(fewest.bars.size(), firstFit.bars.size());
        EXPECT_LE(fewest.lowerBound, static_cast<int>(fewest.bars.size()));
        EXPECT_EQ(fewest.provenOptimal, fewest.lowerBound == static_cast<int>(fewest.bars.size()));

        // The same request gives the same plan. (A plan not proven may have been cut short by
        // the clock on a busy computer, which is the one thing allowed to differ.)
        const PackingResult again = PackFewestBars(request);
        if (fewest.provenOptimal && again.provenOptimal) {
            ++repeated;
            ASSERT_EQ(again.bars.size(), fewest.bars.size());
            for (std::size_t b = 0; b < again.bars.size(); ++b)
                EXPECT_EQ(again.bars[b].pieces, fewest.bars[b].pieces);
        }

        if (problem.wholeMillimetres && request.lengths.size() <= 12) {
            ++compared;
            EXPECT_EQ(static_cast<int>(fewest.bars.size()), BestByTryingAll(request));
            EXPECT_TRUE(fewest.provenOptimal);
        }
    }
    EXPECT_GT(compared, 50);  // the brute-force comparison really ran
    EXPECT_GT(repeated, 150);
}

}  // namespace
