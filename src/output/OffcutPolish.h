// Gathering a plan's offcut into as few bars as it will go, without adding bars.
#pragma once

#include "output/PackingInstance.h"
#include "output/WorkBudget.h"

namespace kizamo {

// Moves and swaps of one or two items from an emptier bin into a fuller one while the fuller bin
// still fits: every move fills the fuller bin further, so the offcut gathers in fewer, longer
// pieces (and a bin that empties is dropped).
void GatherOffcuts(ItemBins& bins, const PackingInstance& instance, WorkBudget& budget);

// Orders plans: fewer bins first, then fewer bins with any offcut, then the longest offcuts.
// Negative when `a` is the better plan, 0 when they are alike.
int ComparePlans(const ItemBins& a, const ItemBins& b, const PackingInstance& instance);

}  // namespace kizamo
