// Offcuts of a plan as leftovers in stock.sys.
#include "output/plan/OffcutLeftovers.h"

#include <algorithm>

#include "output/plan/SheetText.h"

namespace kizamo {
namespace {

// Counts a leftover into `into`, with a leftover alike when there is one.
void CountIn(std::vector<StockOffer>& into, const StockOffer& leftover) {
    const auto same = std::find_if(into.begin(), into.end(), [&](const StockOffer& offer) {
        return !offer.unlimited() && offer.Price == 0 && offer.Material == leftover.Material &&
               offer.Length == leftover.Length;
    });
    if (same == into.end())
        into.push_back(leftover);
    else
        same->Count = std::min(MaxOfferCount, same->Count + leftover.Count);
}

}  // namespace

std::vector<StockOffer> OffcutsAsLeftovers(const CuttingPlan& plan, double minimum) {
    std::vector<StockOffer> leftovers;
    for (const StockBar& bar : plan.Bars) {
        if (bar.TooLong || !(bar.Offcut > 0) || bar.Offcut < minimum) continue;
        const MaterialGroup& group = plan.Groups[size_t(bar.Group)];
        CountIn(leftovers, {TrimmedName(group.Material), bar.Offcut, 0, 1});
    }
    return leftovers;
}

std::vector<StockOffer> WithLeftovers(std::vector<StockOffer> offers,
                                      const std::vector<StockOffer>& leftovers) {
    for (const StockOffer& leftover : leftovers) CountIn(offers, leftover);
    return offers;
}

}  // namespace kizamo
