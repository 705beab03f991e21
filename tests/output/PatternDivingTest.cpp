// Rounding the bar-pattern relaxation into a plan: whatever it is given, every item lands in
// exactly one bin and no bin is overfilled; on bars that pieces fill exactly it finds the plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "output/packing/PatternBound.h"
#include "output/packing/PatternDiving.h"
#include "output/packing/SplitMix.h"
#include "support/SoundPacking.h"

using namespace kizamo;
using kizamo::test::ExpectSoundPacking;

namespace {

// Bars of `capacity` each cut at random into `perBar` pieces: the optimum is `bars`.
std::vector<std::int64_t> FilledBars(int bars, int perBar, std::int64_t capacity,
                                     std::uint64_t seed) {
    std::vector<std::int64_t> sizes;
    std::uint64_t state = seed;
    for (int bar = 0; bar < bars; ++bar) {
        std::vector<std::int64_t> cuts{0, capacity};
        for (int i = 1; i < perBar; ++i)
            cuts.push_back(capacity / (4 * perBar) +
                           static_cast<std::int64_t>(SplitMix64(state) %
                                                     static_cast<std::uint64_t>(capacity / 2)));
        std::sort(cuts.begin(), cuts.end());
        for (int i = 0; i < perBar; ++i)
            if (cuts[i + 1] > cuts[i]) sizes.push_back(cuts[i + 1] - cuts[i]);
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    return sizes;
}

}  // namespace

TEST(PatternDiving, RelaxationSolutionsCoverEachSizeExactly) {
    // The patterns of each solution handed out, times how much each is used, cover every item
    // once and fit a bar; a check that says stop ends the relaxation there.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        std::uint64_t state = seed;
        const std::int64_t capacity = 1000 + static_cast<std::int64_t>(SplitMix64(state) % 3000);
        std::vector<std::int64_t> sizes;
        for (int i = 0; i < 80; ++i)
            sizes.push_back(capacity / 10 + static_cast<std::int64_t>(SplitMix64(state) % 500));
        std::sort(sizes.begin(), sizes.end(), std::greater<>());
        const SizeClasses classes(sizes);
        for (bool stopAtFirst : {false, true}) {
            SCOPED_TRACE(seed);
            int handed = 0;
            const StageCheck check = [&](const std::vector<PatternUse>& uses, WorkBudget&) {
                ++handed;
                std::vector<double> covered(classes.classes(), 0.0);
                for (const PatternUse& use : uses) {
                    std::int64_t load = 0;
                    for (const Take& take : use.takes) {
                        EXPECT_GE(take.sizeClass, 0);
                        EXPECT_LT(take.sizeClass, classes.classes());
                        covered[take.sizeClass] += use.times * take.copies;
                        load += classes.size[take.sizeClass] * take.copies;
                    }
                    EXPECT_LE(load, capacity);
                    EXPECT_GT(use.times, 0);
                }
                for (int c = 0; c < classes.classes(); ++c)
                    EXPECT_NEAR(covered[c], classes.count[c], 1e-6);
                return stopAtFirst;
            };
            WorkBudget budget(std::int64_t{20'000'000}, 60);
            // With the first-fit count in hand, the first solution comes at once.
            PatternLowerBound(sizes, capacity, 80, 81, budget, &check);
            if (stopAtFirst)
                EXPECT_EQ(handed, 1);
            else
                EXPECT_GE(handed, 2);
        }
    }
}

TEST(PatternDiving, AnyStartGivesASoundPacking) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        std::uint64_t state = seed;
        const std::int64_t capacity = 500 + static_cast<std::int64_t>(SplitMix64(state) % 3000);
        const int count = 30 + static_cast<int>(SplitMix64(state) % 90);
        std::vector<std::int64_t> sizes;
        for (int i = 0; i < count; ++i)
            sizes.push_back(1 + static_cast<std::int64_t>(SplitMix64(state) %
                                                          static_cast<std::uint64_t>(capacity)));
        std::sort(sizes.begin(), sizes.end(), std::greater<>());
        const SizeClasses classes(sizes);
        WorkBudget boundBudget(std::int64_t{20'000'000}, 60);
        // The relaxation's own solutions, nothing, and patterns that are not fit to cut.
        std::vector<std::vector<PatternUse>> starts;
        const StageCheck keep = [&](const std::vector<PatternUse>& uses, WorkBudget&) {
            starts.push_back(uses);
            return false;
        };
        const int bound = PatternLowerBound(sizes, capacity, 0, count, boundBudget, &keep);
        ASSERT_FALSE(starts.empty());
        starts.emplace_back();
        starts.push_back({{{{classes.classes(), 1}}, 3.0},
                          {{{0, count + 1}}, 2.0},
                          {{{-1, 1}, {0, 1}}, 1.5},
                          {{{0, 1}}, -4.0},
                          {{}, 2.0},
                          {{{1, 1}}, 1e300}});
        for (const std::vector<PatternUse>& start : starts)
            for (Rounding rounding : {Rounding::AllAtOnce, Rounding::OneAtATime}) {
                SCOPED_TRACE(seed);
                WorkBudget budget(std::int64_t{4'000'000}, 60);
                const ItemBins bins =
                    DiveForPacking(classes, capacity, bound, start, rounding, budget);
                ExpectSoundPacking(bins, sizes, capacity);
                EXPECT_GE(static_cast<int>(bins.size()), bound);
            }
    }
}

TEST(PatternDiving, FindsThePlanWhereBarsAreFilledExactly) {
    // Too many pieces for the direct search at the end: the patterns must lead the way.
    struct Case {
        int bars, perBar;
        std::int64_t capacity;
    };
    for (const Case& c : {Case{25, 4, 1000}, Case{20, 4, 1820}, Case{15, 5, 3650}}) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const std::vector<std::int64_t> sizes = FilledBars(c.bars, c.perBar, c.capacity, seed);
            const SizeClasses classes(sizes);
            // The quick rounding first, then the careful one, as the plan does.
            WorkBudget budget(std::int64_t{30'000'000}, 60);
            ItemBins bins =
                DiveForPacking(classes, c.capacity, c.bars, {}, Rounding::AllAtOnce, budget);
            if (static_cast<int>(bins.size()) > c.bars)
                bins =
                    DiveForPacking(classes, c.capacity, c.bars, {}, Rounding::OneAtATime, budget);
            SCOPED_TRACE(testing::Message() << c.capacity << " seed " << seed);
            ExpectSoundPacking(bins, sizes, c.capacity);
            EXPECT_EQ(static_cast<int>(bins.size()), c.bars);
        }
    }
}
