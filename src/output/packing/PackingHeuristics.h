// Quick packings that give the search its first plans to beat.
#pragma once

#include "output/packing/PackingInstance.h"
#include "output/packing/SizeClasses.h"
#include "output/packing/WorkBudget.h"

namespace kizamo {

// First fit decreasing: each item, largest first, into the first bin with room.
ItemBins FirstFitDecreasing(const PackingInstance& instance);

// Best fit decreasing: each item, largest first, into the bin it leaves with the least room.
ItemBins BestFitDecreasing(const PackingInstance& instance);

// Minimum bin slack: bin after bin, the largest item left plus the items that fill the rest
// best, as far as a few thousand steps per bin find.
ItemBins MinimumBinSlack(const SizeClasses& classes, std::int64_t capacity, WorkBudget& budget);

// Minimum bin slack with the average held up: a bin's items must on average be at least as
// large as the items left before it, so that the small items that fill gaps are not used up by
// the first bins and the large ones left to pair badly at the end. A bin with no such fill takes
// its fullest fill.
ItemBins AverageHeldSlack(const SizeClasses& classes, std::int64_t capacity, WorkBudget& budget);

}  // namespace kizamo
