// Lower bounds on the number of stock bars, on instances whose bound is known by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "output/packing/PackingBounds.h"

using namespace kizamo;

namespace {

TEST(PackingBounds, SumL2AndReductionBounds) {
    const struct {
        std::vector<std::int64_t> sizes;
        std::int64_t capacity;
        int l2;       // BinLowerBound
        int reduced;  // ReducedLowerBound
    } cases[] = {
        {{}, 100, 0, 0},
        {{50, 50, 50, 50}, 100, 2, 2},
        {{60, 60, 60}, 100, 3, 3},          // no two share a bar, whatever the sum says
        {{70, 70, 40, 40}, 100, 3, 3},      // the 40s fit beside neither 70
        {{40, 40, 40, 40, 40}, 100, 2, 3},  // no three share a bar: two and two and one
        {{120, 30, 30}, 100, 2, 2},         // too large for any bar: a bar of its own
        {{90, 90, 15, 15, 15}, 100, 3, 3},  // the 15s cannot sit beside a 90
        {{55, 55, 30, 30, 30}, 100, 2, 3},  // each 55 takes one 30 and no more
        {{51, 51, 51, 49, 49, 49, 2}, 100, 4, 4},
        {{81, 81, 81, 19, 19, 19, 19}, 100, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BinLowerBound(c.sizes, c.capacity), c.l2) << c.sizes.size();
        EXPECT_EQ(ReducedLowerBound(c.sizes, c.capacity), c.reduced) << c.sizes.size();
    }
}

TEST(PackingBounds, CountingTheItemsABarTakesRaisesTheBound) {
    const struct {
        std::vector<std::int64_t> sizes;
        int from;
        int expected;
    } cases[] = {
        {{}, 0, 0},
        {{35, 32, 30, 28, 26, 24, 23}, 2, 3},  // 198 of 200, but the three largest waste 3
        {{32, 30, 29, 29, 28, 28, 27, 27, 24, 23, 20}, 3, 4},
        {{25, 25, 25, 25, 25, 25, 25, 25}, 2, 2},  // four to a bar, both full
        {{60, 60, 60}, 1, 3},                       // one to a bar
        {{30, 30, 30}, 5, 5},                       // never below where it is asked to start
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardinalityLowerBound(c.sizes, 100, c.from), c.expected) << c.sizes.size();
}

// The fewest bins by trying every split of a handful of items.
int FewestBinsOfFew(const std::vector<std::int64_t>& sizes, std::int64_t capacity) {
    const int all = (1 << sizes.size()) - 1;
    std::vector<std::int64_t> load(all + 1, 0);
    std::vector<int> fewest(all + 1, 0);
    for (int mask = 1; mask <= all; ++mask) {
        const int low = mask & -mask;
        load[mask] = load[mask ^ low] + sizes[__builtin_ctz(mask)];
        fewest[mask] = static_cast<int>(sizes.size()) + 1;
        for (int part = mask; part; part = (part - 1) & mask)
            if ((part & low) && load[part] <= capacity)
                fewest[mask] = std::min(fewest[mask], fewest[mask ^ part] + 1);
    }
    return fewest[all];
}

TEST(PackingBounds, CountingBoundNeverPassesTheFewestBins) {
    std::uint64_t state = 7;
    int raised = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::int64_t> sizes(6 + round % 6);
        // Mostly a quarter to a third of the bar, where counting bites; now and then anything.
        for (std::int64_t& size : sizes) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const auto draw = static_cast<std::int64_t>(state >> 33);
            size = round % 4 == 0 ? 1 + draw % 100 : 20 + draw % 16;
        }
        const int fewest = FewestBinsOfFew(sizes, 100);
        const int sum = BinLowerBound(sizes, 100);
        const int counted = CardinalityLowerBound(sizes, 100, sum);
        EXPECT_LE(counted, fewest) << round;
        raised += counted > sum;
    }
    EXPECT_GT(raised, 5);   // the instances really were ones where counting tells more
}

}  // namespace
