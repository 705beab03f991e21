// The priced relaxation of the cheapest plan: its value on hand instances where the best
// fractional mix of patterns is known, limited stock never used past its count.
#include <gtest/gtest.h>

#include <vector>

#include "output/packing/CheapestRelaxation.h"

using namespace kizamo;

TEST(CheapestRelaxation, FindsTheLeastFractionalPriceWithinTheLimitedStock) {
    // Two pieces of 6 and two of 4; bars of 10 at 1, and bars of 6 free but limited. With one
    // free bar: a 6 on it, (6, 4) on a bar of 10 and half of (4, 4): 1.5. With none: (6, 4)
    // twice. With two: both 6s free, then (4, 4) once.
    const struct {
        int free;
        double value;
    } cases[] = {{1, 1.5}, {0, 2.0}, {2, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.free);
        CheapestRelaxation relaxation({6, 4}, {{10, 1, false}, {6, 0, true}});
        WorkBudget budget(1.0);
        const RelaxedSolution solution = relaxation.solve({2, 2}, {0, c.free}, budget);
        ASSERT_TRUE(solution.feasible);
        EXPECT_TRUE(solution.solved);
        EXPECT_NEAR(solution.value, c.value, 1e-4);
        double freeBars = 0;
        double pieces[2] = {0, 0};
        for (const auto& [column, times] : solution.uses) {
            const RelaxedColumn& pattern = relaxation.columns()[column];
            if (pattern.stock == 1) freeBars += times;
            for (const Take& take : pattern.takes) pieces[take.sizeClass] += take.copies * times;
        }
        EXPECT_LE(freeBars, c.free + 1e-4);
        EXPECT_GE(pieces[0], 2 - 1e-4);
        EXPECT_GE(pieces[1], 2 - 1e-4);
        // The prices of the pieces never value a bar of 10 above its price.
        EXPECT_LE(solution.classPrices[0] + solution.classPrices[1], 1 + 1e-6);
        EXPECT_LE(2 * solution.classPrices[1], 1 + 1e-6);
    }
}

TEST(CheapestRelaxation, NoStockForAPieceIsNoSolution) {
    // The only bar long enough for the 8 is a leftover already used up.
    CheapestRelaxation relaxation({8, 3}, {{5, 1, false}, {9, 0, true}});
    WorkBudget budget(1.0);
    EXPECT_FALSE(relaxation.solve({1, 2}, {0, 0}, budget).feasible);
    EXPECT_TRUE(relaxation.solve({1, 2}, {0, 1}, budget).feasible);
}
