// Closing the loop: the offcuts a plan leaves, kept as leftovers for the next plans.
#pragma once

#include <vector>

#include "output/plan/CuttingPlan.h"
#include "output/plan/StockOffers.h"

namespace kizamo {

// Every offcut of the plan's bars at least `minimum` mm long as a leftover of its material at
// price 0, alike ones counted together, in the order of the bars. A bar too long for its stock
// leaves none.
std::vector<StockOffer> OffcutsAsLeftovers(const CuttingPlan& plan, double minimum);

// `offers` with `leftovers` added: a leftover already there (same material and length at price
// 0, counted) has its count raised, any other is appended.
std::vector<StockOffer> WithLeftovers(std::vector<StockOffer> offers,
                                      const std::vector<StockOffer>& leftovers);

}  // namespace kizamo
