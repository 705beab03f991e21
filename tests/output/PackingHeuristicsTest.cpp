// The quick plans the fewest-bars search starts from.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "output/packing/PackingHeuristics.h"
#include "support/SoundPacking.h"

using namespace kizamo;
using kizamo::test::ExpectSoundPacking;

TEST(AverageHeldSlack, KeepsTheSmallPiecesForTheLastBars) {
    // 388 of 400: four bars must be all but full. Filling each bar as full as it goes, the
    // second bar takes 33 with 23, 22 and 22, and the larger pieces left need a fifth bar;
    // holding each bar's average at that of the pieces left keeps the small ones for the end.
    const std::vector<std::int64_t> sizes{35, 34, 33, 31, 30, 27, 27, 27, 27, 26, 24, 23, 22, 22};
    const SizeClasses classes(sizes);
    WorkBudget budget(std::int64_t{1'000'000}, 60);
    const ItemBins bins = AverageHeldSlack(classes, 100, budget);
    ExpectSoundPacking(bins, sizes, 100);
    EXPECT_EQ(bins.size(), 4u);
}
