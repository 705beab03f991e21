// The bar-pattern lower bound: the fewest bars when bars may be cut in fractions of a pattern (the
// linear relaxation over every way to fill one bar), found by generating patterns as needed.
#pragma once

#include <cstdint>
#include <vector>

#include "output/WorkBudget.h"

namespace kizamo {

// A lower bound on the bins the sizes (any order) need in bins of `capacity`, never below 0.
// Patterns are added until the relaxation is solved, until the bound reaches `enough` (no more is
// of use) or until the relaxation shows it cannot beat `known`; each stop is paid from `budget`.
// The bound is certified with whole numbers: item values scaled to integers and the exact best
// value of one bar, so rounding in the relaxation can weaken it but never make it too high.
int PatternLowerBound(const std::vector<std::int64_t>& sizes, std::int64_t capacity, int known,
                      int enough, WorkBudget& budget);

}  // namespace kizamo
