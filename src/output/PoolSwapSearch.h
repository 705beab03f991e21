// A local search for a plan with fewer bins: the items of the emptiest bins wait in a pool, and
// swaps between the bins and the pool fill the bins until the pool is empty.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "output/PackingInstance.h"
#include "output/WorkBudget.h"

namespace kizamo {

// A packing of the items (sizes per item) into `binCount` bins of `capacity`, found starting from
// `plan` (a packing with more bins); nothing when the budget ran out first. It never proves that
// there is none. Seeded from the plan only, so the same input gives the same answer.
std::optional<ItemBins> RepackIntoFewerBins(const std::vector<std::int64_t>& sizes,
                                            std::int64_t capacity, const ItemBins& plan,
                                            int binCount, WorkBudget& budget);

}  // namespace kizamo
