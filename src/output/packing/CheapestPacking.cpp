// The cheapest mix of stock lengths. The priced relaxation (bars of every length in fractions of
// a pattern, by column generation) is solved and rounded into a plan; the bars of the least price
// that give the pieces' room are filled one by one; then quick plans from the fewest-bars packing
// of each length, a greedy fill by price per length used, repacking of a few bars at a time, and
// a depth-first search over the pieces, longest first, bounded below by the cheapest way to buy
// the length still missing. The price is shown least by the search going through every plan, or
// by a bound: item prices (the relaxation's, or improved by subgradient steps) taken off the
// pieces' total for what each stock length's best load is worth above its price, times the bars
// of it there can be, those bars also having to give the pieces' room in whole bars.
#include "output/packing/CheapestPacking.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

#include "output/packing/BarKnapsack.h"
#include "output/packing/BarMeasure.h"
#include "output/packing/CheapestRelaxation.h"
#include "output/packing/DecimalUnits.h"
#include "output/packing/OptimalPacking.h"
#include "output/packing/SizeClasses.h"
#include "output/packing/WideInt.h"
#include "output/packing/WorkBudget.h"

namespace kizamo {

namespace {

// Shares of the budget: the fewest-bars plans of the stock lengths, the bound, and the search.
constexpr double QuickShare = 0.25;
constexpr double QuickSecondsAtMost = 0.15;
// The search over every plan has what is left of the budget: it finishes on a few pieces, and on
// many it still finds cheaper plans on its way.
// Steps the whole-bar price of the missing room may take at one node of the search.
constexpr std::int64_t CoverSteps = 200;
// One of its steps works out a fractional price over the kinds: worth several search steps.
constexpr std::int64_t CoverStepWeight = 4;
constexpr std::int64_t BoundSteps = 1'500'000;
constexpr std::int64_t PairSteps = 6'000'000;
// Groups of three bars among the few with the most room left, each searched through in at most
// so many steps.
constexpr std::int64_t RepackSteps = 4'000'000;
constexpr std::int64_t RepackGroupSteps = 40'000;
constexpr std::size_t RepackCandidates = 8;
constexpr std::int64_t LoadSteps = 20'000;
constexpr int BoundRounds = 120;
// Item prices of the bound are whole numbers of this fraction of a yen.
constexpr std::int64_t PriceScale = 1 << 12;
// The priced relaxation and its rounding into a plan: steps for all of it, and the pieces left
// when the rest is searched through directly, in at most so many steps.
constexpr std::int64_t DiveSteps = 6'000'000;
constexpr std::int64_t RelaxSteps = 4'000'000;
constexpr std::int64_t DoubleCoverSteps = 20'000;
// The relaxation keeps a square table over the lengths of piece: past this many (over a
// megabyte), it is not worth its memory.
constexpr int MaxRelaxedClasses = 400;
constexpr int FinishPieces = 12;
constexpr std::int64_t FinishSteps = 300'000;
// In the relaxation a bar costs a little more than its price, a limited one less still, so that
// of plans of one price it leans to the fewest bars, then the fewest leftovers.
constexpr double BarTie = 1e-5;
constexpr double LimitedTie = 1e-8;
// Item prices taken from the relaxation are whole numbers of this fraction of a yen.
constexpr std::int64_t RelaxedPriceScale = std::int64_t{1} << 20;

// The least cost of whole bars giving `missing` units of room, bar j giving `fill[j]` at a cost
// of `cost[j]` (no less than zero), at most `most[j]` of it: a search over how many of each, the
// cheapest per unit first, pruned by taking fractions of a bar; when it runs past `steps`, the
// fractional cost, which is no more than the least.
WideInt LeastCover(const std::vector<WideInt>& cost, const std::vector<std::int64_t>& fill,
                   const std::vector<std::int64_t>& most, std::int64_t missing,
                   std::int64_t& steps, std::vector<std::int64_t>* counts = nullptr) {
    if (counts) counts->assign(cost.size(), 0);
    if (missing <= 0) return 0;
    std::vector<int> order;
    for (int j = 0; j < static_cast<int>(cost.size()); ++j)
        if (most[size_t(j)] > 0 && fill[size_t(j)] > 0) order.push_back(j);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return cost[size_t(a)] * fill[size_t(b)] < cost[size_t(b)] * fill[size_t(a)];
    });
    const auto fractional = [&](std::size_t from, std::int64_t left) -> std::optional<WideInt> {
        WideInt total = 0;
        for (std::size_t i = from; i < order.size() && left > 0; ++i) {
            const int j = order[i];
            const WideInt room = WideProduct(fill[size_t(j)], most[size_t(j)]);
            if (room >= left) return total + cost[size_t(j)] * left / fill[size_t(j)];
            total += cost[size_t(j)] * most[size_t(j)];
            left -= static_cast<std::int64_t>(room);
        }
        if (left > 0) return std::nullopt;
        return total;
    };
    const std::optional<WideInt> floor = fractional(0, missing);
    if (!floor) return std::numeric_limits<std::int64_t>::max();  // cannot be covered at all
    std::optional<WideInt> best;
    std::int64_t budget = steps;
    std::vector<std::int64_t> taking(cost.size(), 0);
    const std::function<void(std::size_t, std::int64_t, WideInt)> cover =
        [&](std::size_t i, std::int64_t left, WideInt price) {
            if (--budget < 0) return;
            if (left <= 0) {
                if (!best || price < *best) {
                    best = price;
                    if (counts) *counts = taking;
                }
                return;
            }
            if (i == order.size()) return;
            const std::optional<WideInt> rest = fractional(i, left);
            if (!rest || (best && price + *rest >= *best)) return;
            const int j = order[i];
            const std::int64_t needed = (left + fill[size_t(j)] - 1) / fill[size_t(j)];
            for (std::int64_t bars = std::min(most[size_t(j)], needed); bars >= 0; --bars) {
                taking[size_t(j)] = bars;
                cover(i + 1, left - bars * fill[size_t(j)], price + cost[size_t(j)] * bars);
                taking[size_t(j)] = 0;
                if (budget < 0 || (best && *best == *floor)) return;
            }
        };
    cover(0, missing, 0);
    const bool finished = budget >= 0;
    steps = std::max<std::int64_t>(budget, 0);
    if (counts && !best) counts->clear();
    return finished && best ? *best : *floor;
}

// The least price of whole bars, bar j costing `price[j]`, at most `most[j]` of it, whose
// `worth` adds up to at least `worthNeeded` and whose `room` to at least `roomNeeded`; nothing
// when the search runs past `steps` or no bars can.
std::optional<std::int64_t> LeastDoubleCover(const std::vector<std::int64_t>& price,
                                             const std::vector<WideInt>& worth,
                                             const std::vector<std::int64_t>& room,
                                             const std::vector<std::int64_t>& most,
                                             WideInt worthNeeded, std::int64_t roomNeeded,
                                             std::int64_t& steps) {
    const int kinds = static_cast<int>(price.size());
    // Fractions of bars that give one of the two, the cheapest per unit first.
    const auto fractional = [&](int from, const auto& give, WideInt needed) -> std::optional<WideInt> {
        if (needed <= 0) return WideInt{0};
        std::vector<int> order;
        for (int j = from; j < kinds; ++j)
            if (give(j) > 0 && most[size_t(j)] > 0) order.push_back(j);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return WideInt(price[size_t(a)]) * give(b) < WideInt(price[size_t(b)]) * give(a);
        });
        WideInt total = 0;
        for (int j : order) {
            const WideInt all = give(j) * most[size_t(j)];
            if (all >= needed) return total + WideInt(price[size_t(j)]) * needed / give(j);
            total += WideInt(price[size_t(j)]) * most[size_t(j)];
            needed -= all;
        }
        return std::nullopt;
    };
    const auto worthOf = [&](int j) { return worth[size_t(j)]; };
    const auto roomOf = [&](int j) { return WideInt(room[size_t(j)]); };
    std::optional<std::int64_t> best;
    std::vector<std::int64_t> taking(size_t(kinds), 0);
    const std::function<void(int, WideInt, std::int64_t, std::int64_t)> cover =
        [&](int j, WideInt worthLeft, std::int64_t roomLeft, std::int64_t paid) {
            if (--steps < 0) return;
            if (worthLeft <= 0 && roomLeft <= 0) {
                if (!best || paid < *best) best = paid;
                return;
            }
            if (j == kinds) return;
            const std::optional<WideInt> byWorth = fractional(j, worthOf, worthLeft);
            const std::optional<WideInt> byRoom = fractional(j, roomOf, roomLeft);
            if (!byWorth || !byRoom) return;
            if (best && paid + std::max(*byWorth, *byRoom) >= *best) return;
            for (std::int64_t bars = most[size_t(j)]; bars >= 0; --bars) {
                // More bars than either needs are of no use.
                if (bars > 0 && (worth[size_t(j)] <= 0 || (bars - 1) * worth[size_t(j)] >= worthLeft) &&
                    (room[size_t(j)] <= 0 || (bars - 1) * room[size_t(j)] >= roomLeft))
                    continue;
                cover(j + 1, worthLeft - worth[size_t(j)] * bars,
                      roomLeft - room[size_t(j)] * bars, paid + price[size_t(j)] * bars);
                if (steps < 0) return;
            }
        };
    cover(0, worthNeeded, roomNeeded, 0);
    if (steps < 0) return std::nullopt;
    return best;
}

// Stock pieces alike in room, price and being limited, taken as one kind.
struct StockKind {
    std::int64_t room = 0;  // stock - trim + kerf, in units
    std::int64_t price = 0;
    bool limited = false;
    int available = 0;         // limited kinds: pieces on hand
    std::vector<int> choices;  // the request's choices of this kind, in request order
};

// How a plan ranks: price, then bars, then pieces of limited stock.
struct PlanKey {
    std::int64_t price = 0;
    int bars = 0;
    int limited = 0;
    auto operator<=>(const PlanKey&) const = default;
};

// Items (longest first) grouped by equal size, for the load searches.
struct ItemGroups {
    std::vector<std::int64_t> sizes;
    std::vector<int> counts;
    std::vector<std::vector<int>> members;  // the items of each size

    ItemGroups(const std::vector<int>& items, const std::vector<std::int64_t>& sizeOf) {
        std::vector<std::int64_t> itemSizes;
        for (int item : items) itemSizes.push_back(sizeOf[size_t(item)]);
        const SizeClasses classes(itemSizes);
        sizes = classes.size;
        counts = classes.count;
        for (const std::vector<int>& positions : classes.items) {
            members.emplace_back();
            for (int position : positions) members.back().push_back(items[size_t(position)]);
        }
    }
};

// A bar of the search: its kind and the items on it.
struct KindBar {
    int kind = 0;
    std::vector<int> items;
};

class CheapestSolver {
public:
    explicit CheapestSolver(const CheapestRequest& request)
        : request_(request), budget_(request.timeBudgetSeconds) {
        const double kerf = Allowance(request.kerf);
        const double trim = Allowance(request.trim);
        std::vector<double> values = request.lengths;
        for (const StockChoice& choice : request.choices) values.push_back(choice.length);
        values.insert(values.end(), {kerf, trim});
        units_ = DecimalUnits::For(values, 2 * request.lengths.size() + 4);
        const std::int64_t kerfUnits = units_.of(kerf).value_or(0);
        const std::int64_t trimUnits = units_.of(trim).value_or(0);

        for (int c = 0; c < static_cast<int>(request.choices.size()); ++c) {
            const StockChoice& choice = request.choices[c];
            const std::optional<std::int64_t> stock = units_.of(choice.length);
            const bool limited = c > 0 && choice.limited();
            if (!stock || *stock - trimUnits <= 0 || choice.price < 0 || (limited && choice.count == 0))
                continue;
            const std::int64_t room = *stock - trimUnits + kerfUnits;
            auto same = std::find_if(kinds_.begin(), kinds_.end(), [&](const StockKind& kind) {
                return kind.room == room && kind.price == choice.price && kind.limited == limited;
            });
            if (same == kinds_.end()) {
                kinds_.push_back({room, choice.price, limited, 0, {}});
                same = kinds_.end() - 1;
            }
            same->choices.push_back(c);
            if (limited) same->available += choice.count;
        }

        std::int64_t widest = 0;
        for (const StockKind& kind : kinds_) widest = std::max(widest, kind.room);
        for (int piece = 0; piece < static_cast<int>(request.lengths.size()); ++piece) {
            const std::optional<std::int64_t> length = units_.of(request.lengths[piece]);
            const std::int64_t size =
                length ? std::max<std::int64_t>(*length, 0) + kerfUnits : widest + 1;
            if (size > widest) {
                tooLong_.push_back(piece);
                continue;
            }
            items_.push_back(piece);
            sizes_.push_back(size);
        }
        // Longest first; equal ones in the request's order.
        std::vector<int> order(items_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return sizes_[a] > sizes_[b]; });
        std::vector<int> items;
        std::vector<std::int64_t> sizes;
        for (int k : order) {
            items.push_back(items_[k]);
            sizes.push_back(sizes_[k]);
        }
        items_ = std::move(items);
        sizes_ = std::move(sizes);
        // The kinds by price per unit of room, for the bound of the search.
        byRate_.resize(kinds_.size());
        std::iota(byRate_.begin(), byRate_.end(), 0);
        std::stable_sort(byRate_.begin(), byRate_.end(), [&](int a, int b) {
            return WideProduct(kinds_[a].price, kinds_[b].room) <
                   WideProduct(kinds_[b].price, kinds_[a].room);
        });
    }

    CheapestResult solve() {
        const int n = static_cast<int>(items_.size());
        // One stock length to be had in any number: the cheapest plan is the fewest bars.
        if (n > 0 && kinds_.size() == 1 && !kinds_[0].limited) return fewestBarsPlan();
        std::int64_t bound = 0;
        if (n > 0) {
            fullestLoads();
            bound = relaxAndRound();
            if (haveBest_ && bound >= best_.price) return result(bound, true);
            targetPlan();
            if (haveBest_ && bound >= best_.price) return result(bound, true);
            quickPlans();
            if (!haveBest_) greedyPlan();  // every quick plan fell short: the pieces need limits
            if (!haveBest_) setAsideUnplaceable();
            if (haveBest_) improvePairs();
            if (haveBest_) repackBars();
        }
        bool proven = n == 0;
        if (haveBest_ || n == 0) {
            bound = std::max(bound, lowerBound());
            // Bars chosen by what the bound's prices say their loads are worth, then repacked in
            // pairs again.
            if (n > 0 && !itemWorth_.empty() && bound < best_.price) {
                const PlanKey before = best_;
                greedyPlan(&itemWorth_);
                if (best_ < before) improvePairs();
            }
            // Whole bars that give the pieces' room: sometimes more than the patterns show.
            if (n > 0) {
                used_.assign(kinds_.size(), 0);
                std::int64_t steps = 0;
                const std::int64_t room = std::accumulate(sizes_.begin(), sizes_.end(), std::int64_t{0});
                const std::int64_t whole = coverPrice(room, steps);
                budget_.spend(steps * CoverStepWeight);
                if (whole < std::numeric_limits<std::int64_t>::max() / 4) bound = std::max(bound, whole);
            }
            proven = proven || (haveBest_ && bound >= best_.price);
            if (!proven && haveBest_) proven = search() || bound >= best_.price;
            if (proven && haveBest_) bound = best_.price;
        }
        return result(bound, proven);
    }

private:
    void fullestLoads() {
        const SizeClasses classes(sizes_);
        fill_.clear();
        for (const StockKind& kind : kinds_) {
            std::int64_t steps = 0;
            const BestLoad<std::int64_t> load = MostValuableLoad(
                classes.size, classes.count, classes.size, kind.room, LoadSteps * 4, steps);
            budget_.spend(steps);
            // Never above the room; the bound of an unfinished search is still no less than the
            // true fullest load.
            fill_.push_back(std::max<std::int64_t>(1, std::min(kind.room, load.atMost)));
        }
        coverOrder_.resize(kinds_.size());
        std::iota(coverOrder_.begin(), coverOrder_.end(), 0);
        std::stable_sort(coverOrder_.begin(), coverOrder_.end(), [&](int a, int b) {
            return WideProduct(kinds_[a].price, fill_[size_t(b)]) <
                   WideProduct(kinds_[b].price, fill_[size_t(a)]);
        });
    }

    // ----- plans -----

    PlanKey keyOf(const std::vector<KindBar>& bars) const {
        PlanKey key;
        for (const KindBar& bar : bars) {
            key.price += kinds_[bar.kind].price;
            ++key.bars;
            key.limited += kinds_[bar.kind].limited ? 1 : 0;
        }
        return key;
    }

    std::int64_t loadOf(const std::vector<int>& items) const {
        std::int64_t load = 0;
        for (int item : items) load += sizes_[item];
        return load;
    }

    bool valid(const std::vector<KindBar>& bars) const {
        std::vector<int> used(kinds_.size(), 0);
        std::vector<int> seen(items_.size(), 0);
        for (const KindBar& bar : bars) {
            const StockKind& kind = kinds_[bar.kind];
            if (loadOf(bar.items) > kind.room) return false;
            if (kind.limited && ++used[bar.kind] > kind.available) return false;
            for (int item : bar.items) ++seen[item];
        }
        return std::all_of(seen.begin(), seen.end(), [](int s) { return s == 1; });
    }

    void offer(std::vector<KindBar> bars) {
        if (!valid(bars)) return;
        const PlanKey key = keyOf(bars);
        if (!haveBest_ || key < best_) {
            best_ = key;
            bestBars_ = std::move(bars);
            haveBest_ = true;
        }
    }

    // Each load on the cheapest kind that holds it, the fullest loads choosing first; among kinds
    // of one price the shortest, keeping the longer ones for longer loads, and bought before
    // limited.
    std::optional<std::vector<KindBar>> priced(std::vector<std::vector<int>> loads) const {
        std::stable_sort(loads.begin(), loads.end(),
                         [&](const auto& a, const auto& b) { return loadOf(a) > loadOf(b); });
        std::vector<int> used(kinds_.size(), 0);
        std::vector<KindBar> bars;
        for (std::vector<int>& load : loads) {
            const std::int64_t size = loadOf(load);
            int chosen = -1;
            for (int k = 0; k < static_cast<int>(kinds_.size()); ++k) {
                const StockKind& kind = kinds_[k];
                if (kind.room < size || (kind.limited && used[k] >= kind.available)) continue;
                if (chosen < 0 ||
                    std::tuple(kind.price, kind.limited, kind.room) <
                        std::tuple(kinds_[chosen].price, kinds_[chosen].limited,
                                   kinds_[chosen].room))
                    chosen = k;
            }
            if (chosen < 0) return std::nullopt;
            ++used[chosen];
            bars.push_back({chosen, std::move(load)});
        }
        return bars;
    }

    // The fewest-bars plan on each kind that holds every piece, first fit on the material's own
    // stock, each bar then moved to the cheapest stock that holds it.
    void quickPlans() {
        std::vector<double> lengths;
        for (int item : items_) lengths.push_back(request_.lengths[item]);
        const auto loadsOf = [&](const PackingResult& packing) {
            std::vector<std::vector<int>> loads;
            for (const PackedBar& bar : packing.bars) {
                if (bar.tooLong) return std::vector<std::vector<int>>{};
                loads.push_back(bar.pieces);  // item k is lengths[k]
            }
            return loads;
        };
        const auto tryLoads = [&](std::vector<std::vector<int>> loads) {
            if (loads.empty()) return;
            if (std::optional<std::vector<KindBar>> bars = priced(std::move(loads)))
                offer(std::move(*bars));
        };
        std::vector<int> unlimited;
        for (int k = 0; k < static_cast<int>(kinds_.size()); ++k)
            if (!kinds_[k].limited && kinds_[k].room >= sizes_.front()) unlimited.push_back(k);
        const double share = std::min(request_.timeBudgetSeconds * QuickShare, QuickSecondsAtMost) /
                             static_cast<double>(std::max<std::size_t>(1, unlimited.size()));
        PackingRequest packing{lengths, 0, Allowance(request_.kerf), Allowance(request_.trim), 0};
        if (!request_.choices.empty()) {
            packing.stock = request_.choices.front().length;
            tryLoads(loadsOf(PackFirstFit(packing)));
        }
        for (int k : unlimited) {
            packing.stock = request_.choices[kinds_[k].choices.front()].length;
            packing.timeBudgetSeconds = share;
            tryLoads(loadsOf(PackFewestBars(packing)));
            budget_.spend(static_cast<std::int64_t>(share * WorkBudget::StepsPerSecond / 4));
        }
        greedyPlan();
    }

    // Bar after bar on the stock that gives the most length per yen: the best load of every kind
    // still to be had, the one with the lowest price per unit loaded chosen.
    // With `worth` (per item), the load of each bar is the one of most worth instead of the
    // fullest, and the kind the one of most worth per yen.
    // With `unplaced`, the items left when nothing still to be had holds the longest of them go
    // there (and no plan is offered).
    void greedyPlan(const std::vector<std::int64_t>* worth = nullptr,
                    std::vector<int>* unplaced = nullptr) {
        std::vector<bool> placed(items_.size(), false);
        std::vector<int> used(kinds_.size(), 0);
        std::vector<KindBar> bars;
        for (;;) {
            std::vector<int> left;
            for (int i = 0; i < static_cast<int>(items_.size()); ++i)
                if (!placed[i]) left.push_back(i);
            if (left.empty()) break;
            const ItemGroups groups(left, sizes_);
            const std::vector<std::int64_t>& sizes = groups.sizes;
            const std::vector<int>& counts = groups.counts;
            const std::vector<std::vector<int>>& members = groups.members;
            std::vector<std::int64_t> values;
            for (const std::vector<int>& group : members)
                values.push_back(worth ? (*worth)[size_t(group.front())] : sizes_[group.front()]);
            int chosen = -1;
            std::int64_t chosenLoad = 0;
            std::vector<Take> chosenTakes;
            for (int k = 0; k < static_cast<int>(kinds_.size()); ++k) {
                const StockKind& kind = kinds_[k];
                if (kind.limited && used[k] >= kind.available) continue;
                std::int64_t steps = 0;
                const BestLoad<std::int64_t> load =
                    MostValuableLoad(sizes, counts, values, kind.room, LoadSteps, steps);
                budget_.spend(steps);
                if (load.value <= 0) continue;
                const bool better =
                    chosen < 0 ||
                    WideProduct(kind.price, chosenLoad) <
                        WideProduct(kinds_[chosen].price, load.value) ||
                    (WideProduct(kind.price, chosenLoad) ==
                         WideProduct(kinds_[chosen].price, load.value) &&
                     load.value > chosenLoad);
                if (better) {
                    chosen = k;
                    chosenLoad = load.value;
                    chosenTakes = load.takes;
                }
            }
            if (chosen < 0) {  // what is left fits nothing still to be had
                if (unplaced) *unplaced = left;
                return;
            }
            KindBar bar{chosen, {}};
            for (const Take& take : chosenTakes)
                for (int copy = 0; copy < take.copies; ++copy) {
                    const int item = members[take.sizeClass][copy];
                    placed[item] = true;
                    bar.items.push_back(item);
                }
            ++used[chosen];
            bars.push_back(std::move(bar));
        }
        std::vector<std::vector<int>> loads;
        for (const KindBar& bar : bars) loads.push_back(bar.items);
        offer(bars);
        if (std::optional<std::vector<KindBar>> repriced = priced(std::move(loads)))
            offer(std::move(*repriced));
    }

    // Pieces that only limited stock holds, more than there is of it: those the greedy fill
    // leaves over are shown alone on the material's own stock, like pieces too long for any, and
    // the rest planned.
    void setAsideUnplaceable() {
        std::vector<int> unplaced;
        greedyPlan(nullptr, &unplaced);
        if (unplaced.empty()) return;
        std::vector<int> items;
        std::vector<std::int64_t> sizes;
        for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
            if (std::find(unplaced.begin(), unplaced.end(), i) != unplaced.end()) {
                tooLong_.push_back(items_[size_t(i)]);
                continue;
            }
            items.push_back(items_[size_t(i)]);
            sizes.push_back(sizes_[size_t(i)]);
        }
        items_ = std::move(items);
        sizes_ = std::move(sizes);
        relaxedPrices_.clear();
        if (!items_.empty()) greedyPlan();
    }

    CheapestResult fewestBarsPlan() {
        std::vector<double> lengths;
        for (int item : items_) lengths.push_back(request_.lengths[item]);
        const StockKind& kind = kinds_[0];
        const PackingResult fewest =
            PackFewestBars({lengths, request_.choices[kind.choices.front()].length,
                            Allowance(request_.kerf), Allowance(request_.trim),
                            request_.timeBudgetSeconds});
        std::vector<KindBar> bars;
        for (const PackedBar& bar : fewest.bars) bars.push_back({0, bar.pieces});
        offer(bars);
        if (!haveBest_) return result(0, false);
        const bool proven = fewest.provenOptimal || kind.price == 0;
        return result(proven ? best_.price : fewest.lowerBound * kind.price, proven);
    }

    // The cheapest kind still to be had that holds `load`, or -1.
    int cheapestFor(std::int64_t load, const std::vector<int>& used) const {
        int chosen = -1;
        for (int k = 0; k < static_cast<int>(kinds_.size()); ++k) {
            const StockKind& kind = kinds_[k];
            if (kind.room < load || (kind.limited && used[k] >= kind.available)) continue;
            if (chosen < 0 || std::tuple(kind.price, kind.limited, kind.room) <
                                  std::tuple(kinds_[chosen].price, kinds_[chosen].limited,
                                             kinds_[chosen].room))
                chosen = k;
        }
        return chosen;
    }

    // Two bars at a time: their pieces on one bar, or on the fullest load of each kind and the
    // cheapest bar for the rest, whenever that is cheaper (or as cheap on fewer bars).
    void improvePairs() {
        WorkBudget budget = budget_.portion(PairSteps);
        const std::int64_t given = budget.left();
        std::vector<KindBar> bars = bestBars_;
        std::vector<int> used(kinds_.size(), 0);
        for (const KindBar& bar : bars) ++used[bar.kind];
        const auto key = [&](int kind) {
            return PlanKey{kinds_[kind].price, 1, kinds_[kind].limited ? 1 : 0};
        };
        const auto plus = [](PlanKey a, PlanKey b) {
            return PlanKey{a.price + b.price, a.bars + b.bars, a.limited + b.limited};
        };
        bool improved = true;
        while (improved && !budget.exhausted()) {
            improved = false;
            for (size_t a = 0; a < bars.size() && !improved && !budget.exhausted(); ++a)
                for (size_t b = a + 1; b < bars.size() && !improved; ++b) {
                    // Pooling, sorting and the loads cost more than their search steps say.
                    budget.spend(static_cast<std::int64_t>(
                        (bars[a].items.size() + bars[b].items.size() + 8) * kinds_.size() * 40));
                    std::vector<int> pooled = bars[a].items;
                    pooled.insert(pooled.end(), bars[b].items.begin(), bars[b].items.end());
                    std::sort(pooled.begin(), pooled.end());  // longest first
                    --used[bars[a].kind];
                    --used[bars[b].kind];
                    PlanKey best = plus(key(bars[a].kind), key(bars[b].kind));
                    std::vector<KindBar> better;
                    if (const int k = cheapestFor(loadOf(pooled), used); k >= 0 && key(k) < best) {
                        best = key(k);
                        better = {{k, pooled}};
                    }
                    const ItemGroups groups(pooled, sizes_);
                    const std::vector<std::int64_t>& sizes = groups.sizes;
                    const std::vector<int>& counts = groups.counts;
                    const std::vector<std::vector<int>>& members = groups.members;
                    for (int k = 0; k < static_cast<int>(kinds_.size()); ++k) {
                        const StockKind& kind = kinds_[k];
                        if (kind.limited && used[k] >= kind.available) continue;
                        std::int64_t steps = 0;
                        const BestLoad<std::int64_t> load =
                            MostValuableLoad(sizes, counts, sizes, kind.room, LoadSteps, steps);
                        budget.spend(steps);
                        if (load.value <= 0) continue;
                        std::vector<int> first, rest;
                        std::vector<int> taken(sizes.size(), 0);
                        for (const Take& take : load.takes) taken[take.sizeClass] = take.copies;
                        for (size_t d = 0; d < sizes.size(); ++d)
                            for (size_t c = 0; c < members[d].size(); ++c)
                                (int(c) < taken[d] ? first : rest).push_back(members[d][c]);
                        if (rest.empty()) continue;  // the one-bar case above
                        ++used[k];
                        const int other = cheapestFor(loadOf(rest), used);
                        --used[k];
                        if (other < 0) continue;
                        const PlanKey option = plus(key(k), key(other));
                        if (option < best) {
                            best = option;
                            better = {{k, first}, {other, rest}};
                        }
                    }
                    if (better.empty()) {
                        ++used[bars[a].kind];
                        ++used[bars[b].kind];
                        continue;
                    }
                    bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(b));
                    bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(a));
                    for (KindBar& bar : better) {
                        ++used[bar.kind];
                        bars.push_back(std::move(bar));
                    }
                    improved = true;
                }
        }
        budget_.spendPortion(budget, given);
        offer(std::move(bars));
    }

    // The bars of the least price that give the pieces' room (each at most its fullest load),
    // filled one after the other, shortest stock first, each as full as it goes with the longest
    // piece it holds on it; what is left over goes into the room the bars have left, or is
    // searched through onto further bars.
    void targetPlan() {
        const int n = static_cast<int>(items_.size());
        std::vector<WideInt> cost;
        std::vector<std::int64_t> most, counts;
        for (const StockKind& kind : kinds_) {
            cost.push_back(kind.price);
            most.push_back(kind.limited ? std::min(kind.available, n) : n);
        }
        std::int64_t steps = CoverSteps * 20;
        const std::int64_t room = std::accumulate(sizes_.begin(), sizes_.end(), std::int64_t{0});
        LeastCover(cost, fill_, most, room, steps, &counts);
        budget_.spend((CoverSteps * 20 - steps) * CoverStepWeight);
        if (counts.empty()) return;
        std::vector<int> order;  // the bars' kinds, shortest first
        for (int k = 0; k < static_cast<int>(kinds_.size()); ++k)
            for (std::int64_t c = 0; c < counts[size_t(k)]; ++c) order.push_back(k);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return kinds_[a].room < kinds_[b].room; });
        std::vector<bool> placed(items_.size(), false);
        std::vector<KindBar> bars;
        std::vector<int> used(kinds_.size(), 0);
        for (int k : order) {
            std::vector<int> left;
            for (int i = 0; i < n; ++i)
                if (!placed[size_t(i)]) left.push_back(i);
            if (left.empty()) break;
            // The longest piece left that the bar holds goes on it first.
            const auto holds = std::find_if(left.begin(), left.end(),
                                            [&](int i) { return sizes_[i] <= kinds_[k].room; });
            if (holds == left.end()) continue;
            const int first = *holds;
            left.erase(holds);
            KindBar bar{k, {first}};
            placed[size_t(first)] = true;
            if (!left.empty()) {
                const ItemGroups groups(left, sizes_);
                // As full as it goes; of loads as full, the one of longer pieces, keeping the
                // short ones to fill the last bars.
                std::vector<std::int64_t> values;
                for (std::int64_t size : groups.sizes)
                    values.push_back(size * (std::int64_t{1} << 31) + size * size);
                std::int64_t loadSteps = 0;
                const BestLoad<std::int64_t> load =
                    MostValuableLoad(groups.sizes, groups.counts, values,
                                     kinds_[k].room - sizes_[first], LoadSteps, loadSteps);
                budget_.spend(loadSteps + static_cast<std::int64_t>(left.size()));
                for (const Take& take : load.takes)
                    for (int copy = 0; copy < take.copies; ++copy) {
                        const int item = groups.members[size_t(take.sizeClass)][size_t(copy)];
                        placed[size_t(item)] = true;
                        bar.items.push_back(item);
                    }
            }
            ++used[size_t(k)];
            bars.push_back(std::move(bar));
        }
        std::vector<int> rest;
        for (int i = 0; i < n; ++i)
            if (!placed[size_t(i)]) rest.push_back(i);
        rest = fitIntoBars(bars, std::move(rest));
        if (finishOnNewBars(rest, used, bars, budget_)) offer(std::move(bars));
    }

    // The best plan of `rest` (longest first) on bars of their own, with `used` bars of each
    // kind gone, the search given a few steps, added to `bars`; false when it found none.
    bool finishOnNewBars(const std::vector<int>& rest, const std::vector<int>& used,
                         std::vector<KindBar>& bars, WorkBudget& budget) {
        if (rest.empty()) return true;
        WorkBudget part = budget.portion(FinishSteps);
        const std::int64_t given = part.left();
        std::vector<KindBar> found;
        const PlanKey anything{std::numeric_limits<std::int64_t>::max() / 4,
                               std::numeric_limits<int>::max(), 0};
        searchAmong(rest, used, anything, part, found);
        budget.spendPortion(part, given);
        for (KindBar& bar : found) bars.push_back(std::move(bar));
        return !found.empty();
    }

    // Places what it can of `rest` (longest first) in the room the bars have left: an item that
    // fits nowhere takes the place of a shorter one on a bar where that makes room, and the
    // shorter one is placed in turn. Returns what is still left over.
    std::vector<int> fitIntoBars(std::vector<KindBar>& bars, std::vector<int> rest) {
        std::vector<std::int64_t> free;
        for (const KindBar& bar : bars) free.push_back(kinds_[bar.kind].room - loadOf(bar.items));
        std::sort(rest.begin(), rest.end());  // longest first
        std::vector<int> still;
        for (int item : rest) {
            budget_.spend(static_cast<std::int64_t>(bars.size()) * 4);
            for (int moves = 0; item >= 0 && moves < 64; ++moves) {
                budget_.spend(static_cast<std::int64_t>(items_.size()));
                const std::int64_t size = sizes_[item];
                int fit = -1;
                for (int b = 0; b < static_cast<int>(bars.size()); ++b)
                    if (free[size_t(b)] >= size && (fit < 0 || free[size_t(b)] < free[size_t(fit)]))
                        fit = b;
                if (fit >= 0) {
                    bars[size_t(fit)].items.push_back(item);
                    free[size_t(fit)] -= size;
                    item = -1;
                    break;
                }
                // An item moved to another bar, or two items of two bars exchanged, so that
                // one of the bars has room for this one.
                if (exchangeFor(bars, free, item)) {
                    item = -1;
                    break;
                }
                // The shortest item whose place gives this one room.
                int swapBar = -1, swapAt = -1;
                for (int b = 0; b < static_cast<int>(bars.size()); ++b)
                    for (int at = 0; at < static_cast<int>(bars[size_t(b)].items.size()); ++at) {
                        const int other = bars[size_t(b)].items[size_t(at)];
                        if (sizes_[other] >= size || free[size_t(b)] + sizes_[other] < size) continue;
                        if (swapBar < 0 ||
                            sizes_[other] < sizes_[bars[size_t(swapBar)].items[size_t(swapAt)]])
                            swapBar = b, swapAt = at;
                    }
                if (swapBar < 0) break;
                int& slot = bars[size_t(swapBar)].items[size_t(swapAt)];
                free[size_t(swapBar)] += sizes_[slot] - size;
                std::swap(slot, item);
            }
            if (item >= 0) still.push_back(item);
        }
        return still;
    }

    // Makes room for `item` on a bar by moving one of its items to another bar, or exchanging it
    // for a shorter one there, and puts `item` on it; false when no such move is found.
    bool exchangeFor(std::vector<KindBar>& bars, std::vector<std::int64_t>& free, int item) {
        const std::int64_t size = sizes_[item];
        std::vector<std::pair<int, int>> placed;  // bar and position of every item on the bars
        for (int b = 0; b < static_cast<int>(bars.size()); ++b)
            for (int at = 0; at < static_cast<int>(bars[size_t(b)].items.size()); ++at)
                placed.emplace_back(b, at);
        budget_.spend(static_cast<std::int64_t>(placed.size() * placed.size() / 4 + 1));
        for (const auto& [a, at] : placed) {
            const int x = bars[size_t(a)].items[size_t(at)];
            const std::int64_t gained = free[size_t(a)] + sizes_[x];
            if (gained < size) continue;
            // x to another bar, in exchange for nothing or for an item short enough.
            for (int b = 0; b < static_cast<int>(bars.size()); ++b) {
                if (b == a) continue;
                if (free[size_t(b)] >= sizes_[x]) {
                    bars[size_t(b)].items.push_back(x);
                    free[size_t(b)] -= sizes_[x];
                    bars[size_t(a)].items[size_t(at)] = item;
                    free[size_t(a)] = gained - size;
                    return true;
                }
            }
            for (const auto& [b, bt] : placed) {
                if (b == a) continue;
                const int y = bars[size_t(b)].items[size_t(bt)];
                if (gained - sizes_[y] < size || free[size_t(b)] + sizes_[y] < sizes_[x]) continue;
                bars[size_t(b)].items[size_t(bt)] = x;
                free[size_t(b)] += sizes_[y] - sizes_[x];
                bars[size_t(a)].items[size_t(at)] = y;
                bars[size_t(a)].items.push_back(item);
                free[size_t(a)] = gained - sizes_[y] - size;
                return true;
            }
        }
        return false;
    }

    // ----- the priced relaxation -----

    // Solves the relaxation of the whole plan, whose item prices give a bound (returned), and
    // rounds it into a plan: the patterns it cuts whole are fixed, the relaxation of the pieces
    // left is solved again (the most used pattern fixed once when none is cut whole), and the
    // last few pieces are searched through.
    std::int64_t relaxAndRound() {
        const SizeClasses classes(sizes_);
        if (classes.classes() > MaxRelaxedClasses) return 0;
        const int n = static_cast<int>(items_.size());
        std::vector<RelaxedStock> stocks;
        for (const StockKind& kind : kinds_)
            stocks.push_back({kind.room,
                              static_cast<double>(kind.price) + BarTie - (kind.limited ? LimitedTie : 0),
                              kind.limited});
        CheapestRelaxation relaxation(classes.size, std::move(stocks));
        std::vector<int> demand = classes.count;
        std::vector<int> available;
        for (const StockKind& kind : kinds_) available.push_back(kind.limited ? kind.available : n);
        WorkBudget budget = budget_.portion(DiveSteps);
        const std::int64_t given = budget.left();
        std::int64_t bound = 0;
        std::vector<std::pair<int, int>> fixed;  // column and copies
        int left = n;
        const auto copiesFitting = [&](int column) {
            const RelaxedColumn& pattern = relaxation.columns()[size_t(column)];
            int copies = available[size_t(pattern.stock)];
            for (const Take& take : pattern.takes)
                copies = std::min(copies, demand[size_t(take.sizeClass)] / take.copies);
            return copies;
        };
        const auto fix = [&](int column, int copies) {
            const RelaxedColumn& pattern = relaxation.columns()[size_t(column)];
            available[size_t(pattern.stock)] -= copies;
            for (const Take& take : pattern.takes) {
                demand[size_t(take.sizeClass)] -= take.copies * copies;
                left -= take.copies * copies;
            }
            fixed.emplace_back(column, copies);
        };
        for (bool first = true; first || (left > FinishPieces && !budget.exhausted());
             first = false) {
            WorkBudget part = budget.portion(first ? RelaxSteps : budget.left());
            const std::int64_t partGiven = part.left();
            const RelaxedSolution relaxed = relaxation.solve(demand, available, part);
            budget.spendPortion(part, partGiven);
            if (first) {
                bound = certifiedBound(classes, relaxed.classPrices, budget);
                relaxedPrices_ = relaxed.classPrices;
            }
            // A relaxation not solved in time guides no plan: the plan comes from elsewhere.
            if (first && !relaxed.solved) {
                budget_.spendPortion(budget, given);
                return bound;
            }
            if (!relaxed.feasible || left <= FinishPieces) break;  // a few: searched through
            bool any = false;
            for (const auto& [column, times] : relaxed.uses) {
                const int copies =
                    std::min(copiesFitting(column), static_cast<int>(std::floor(times + 1e-6)));
                if (copies <= 0) continue;
                fix(column, copies);
                any = true;
            }
            if (any) continue;
            int most = -1;
            double mostTimes = 0;
            for (const auto& [column, times] : relaxed.uses)
                if (times > mostTimes && copiesFitting(column) > 0) {
                    most = column;
                    mostTimes = times;
                }
            if (most < 0) break;
            fix(most, 1);
        }

        // The bars fixed, with the pieces of each class handed out in order, and the rest.
        std::vector<KindBar> bars;
        std::vector<int> used(kinds_.size(), 0), handed(size_t(classes.classes()), 0);
        for (const auto& [column, copies] : fixed) {
            const RelaxedColumn& pattern = relaxation.columns()[size_t(column)];
            for (int copy = 0; copy < copies; ++copy) {
                KindBar bar{pattern.stock, {}};
                for (const Take& take : pattern.takes)
                    for (int c = 0; c < take.copies; ++c)
                        bar.items.push_back(
                            classes.items[size_t(take.sizeClass)][size_t(handed[size_t(take.sizeClass)]++)]);
                ++used[size_t(pattern.stock)];
                bars.push_back(std::move(bar));
            }
        }
        std::vector<int> rest;
        for (int d = 0; d < classes.classes(); ++d)
            for (size_t c = size_t(handed[size_t(d)]); c < classes.items[size_t(d)].size(); ++c)
                rest.push_back(classes.items[size_t(d)][c]);
        rest = fitIntoBars(bars, std::move(rest));
        std::sort(rest.begin(), rest.end());  // longest first
        const bool finished = finishOnNewBars(rest, used, bars, budget);
        budget_.spendPortion(budget, given);
        if (finished) offer(std::move(bars));
        return bound;
    }

    // No plan costs less than this, worked out in whole numbers from item prices (yen per piece
    // of each class), first lowered by the share the bars' small extra cost in the relaxation may
    // have added: every plan's price is the pieces' worth less what each bar falls short of its
    // load's worth, and the bars must give the pieces' room.
    std::int64_t certifiedBound(const SizeClasses& classes, const std::vector<double>& prices,
                                WorkBudget& budget) const {
        const int n = static_cast<int>(items_.size());
        double lower = 1;
        for (const StockKind& kind : kinds_)
            if (!kind.limited && kind.price > 0)
                lower = std::min(lower, static_cast<double>(kind.price) /
                                            (static_cast<double>(kind.price) + BarTie));
        const int m = classes.classes();
        std::vector<std::int64_t> whole(static_cast<std::size_t>(m));
        WideInt value = 0;
        for (int d = 0; d < m; ++d) {
            whole[size_t(d)] = static_cast<std::int64_t>(std::clamp(
                std::floor(prices[size_t(d)] * lower * RelaxedPriceScale), 0.0, 1e15 / std::max(1, n)));
            value += WideProduct(whole[size_t(d)], classes.count[size_t(d)]);
        }
        // The best load of each kind at these prices, and its price less that.
        std::vector<WideInt> best;
        for (const StockKind& kind : kinds_) {
            std::int64_t steps = 0;
            const BestLoad<std::int64_t> load = MostValuableLoad(
                classes.size, classes.count, whole, kind.room, LoadSteps * 4, steps);
            budget.spend(steps);
            best.push_back(load.atMost);
        }
        // Every plan buys whole bars that give the pieces' room: at the item prices scaled by
        // each of a few shares, the least that the bars can fall short of their loads' worth
        // while giving that room. The share 0 is that room bought at the stock prices, the share
        // 1 the relaxation's bound.
        const std::int64_t room = std::accumulate(sizes_.begin(), sizes_.end(), std::int64_t{0});
        std::vector<std::int64_t> most;
        for (const StockKind& kind : kinds_) most.push_back(kind.limited ? std::min(kind.available, n) : n);
        std::int64_t bound = 0;
        constexpr std::int64_t Shares = 64;
        for (std::int64_t share : {Shares, Shares * 63 / 64, Shares * 31 / 32, Shares * 15 / 16,
                                   Shares * 7 / 8, Shares * 3 / 4, Shares / 2, std::int64_t{0}}) {
            WideInt base = value * share;
            std::vector<WideInt> cost;
            std::vector<std::int64_t> fillOf, mostOf;
            for (size_t k = 0; k < kinds_.size(); ++k) {
                const WideInt reduced =
                    WideProduct(kinds_[k].price, RelaxedPriceScale) * Shares - best[k] * share;
                if (reduced <= 0) {
                    base += reduced * most[k];  // as many as there can be: the least it can be
                    continue;
                }
                cost.push_back(reduced);
                fillOf.push_back(fill_[k]);
                mostOf.push_back(most[k]);
            }
            std::int64_t steps = CoverSteps * 20;
            std::int64_t missing = room;
            for (size_t k = 0; k < kinds_.size(); ++k) {
                const WideInt reduced =
                    WideProduct(kinds_[k].price, RelaxedPriceScale) * Shares - best[k] * share;
                if (reduced <= 0) missing -= fill_[k] * most[k];
            }
            const WideInt least = LeastCover(cost, fillOf, mostOf, missing, steps);
            budget.spend((CoverSteps * 20 - steps) * CoverStepWeight);
            const WideInt total = base + least;
            const WideInt unit = WideProduct(RelaxedPriceScale, Shares);
            if (total > 0)
                bound = std::max(bound, static_cast<std::int64_t>((total + unit - 1) / unit));
        }
        // The same two at once, exactly: the bars' best loads worth at least the pieces, and
        // their room at least the pieces'.
        std::vector<std::int64_t> stockPrices;
        for (const StockKind& kind : kinds_) stockPrices.push_back(kind.price);
        std::int64_t steps = DoubleCoverSteps;
        const std::optional<std::int64_t> both =
            LeastDoubleCover(stockPrices, best, fill_, most, value, room, steps);
        budget.spend((DoubleCoverSteps - std::max<std::int64_t>(steps, 0)) * CoverStepWeight);
        if (both) bound = std::max(bound, *both);
        return bound;
    }

    // ----- the bound -----

    // No plan of the items costs less: the Lagrangian bound of the bar patterns, with item prices
    // improved by subgradient steps. Exact in whole numbers for every set of item prices.
    std::int64_t lowerBound() {
        if (items_.empty()) return 0;
        const SizeClasses classes(sizes_);
        const int m = classes.classes();
        const int n = static_cast<int>(items_.size());
        const std::int64_t target =
            haveBest_ ? best_.price : std::numeric_limits<std::int64_t>::max() / 4;

        // Start from prices in proportion to length at the cheapest rate of an unlimited kind.
        std::vector<double> prices(m, 0);
        for (int k : byRate_)
            if (!kinds_[k].limited) {
                const double rate =
                    static_cast<double>(kinds_[k].price) / static_cast<double>(kinds_[k].room);
                for (int d = 0; d < m; ++d)
                    prices[d] = rate * static_cast<double>(classes.size[d]) * PriceScale;
                break;
            }
        // Or from the relaxation's, where it gave them.
        if (static_cast<int>(relaxedPrices_.size()) == m)
            for (int d = 0; d < m; ++d) prices[d] = relaxedPrices_[size_t(d)] * PriceScale;

        WorkBudget budget = budget_.portion(BoundSteps);
        const std::int64_t given = budget.left();
        std::int64_t best = 0, withRoom = 0;
        double step = 1;
        int sinceBetter = 0;
        for (int round = 0; round < BoundRounds && !budget.exhausted(); ++round) {
            std::vector<std::int64_t> whole(m);
            for (int d = 0; d < m; ++d)
                whole[d] = static_cast<std::int64_t>(
                    std::clamp(std::floor(prices[d]), 0.0, 1e15 / std::max(1, n)));
            WideInt value = 0;
            for (int d = 0; d < m; ++d) value += WideProduct(whole[d], classes.count[d]);
            std::vector<double> gradient(classes.count.begin(), classes.count.end());
            for (int k = 0; k < static_cast<int>(kinds_.size()); ++k) {
                const StockKind& kind = kinds_[k];
                std::int64_t steps = 0;
                const BestLoad<std::int64_t> load =
                    MostValuableLoad(classes.size, classes.count, whole, kind.room,
                                     LoadSteps * 4, steps);
                budget.spend(steps);
                const WideInt over = WideInt(load.atMost) - WideProduct(kind.price, PriceScale);
                if (over <= 0) continue;
                const int bars = kind.limited ? std::min(kind.available, n) : n;
                value -= over * bars;
                for (const Take& take : load.takes)
                    gradient[take.sizeClass] -= static_cast<double>(take.copies) * bars;
            }
            const std::int64_t yen =
                value <= 0 ? 0
                           : static_cast<std::int64_t>((value + PriceScale - 1) / PriceScale);
            if (yen > best) {
                best = yen;
                sinceBetter = 0;
                // The same prices, the bars also having to give the pieces' room.
                std::vector<double> inYen;
                for (std::int64_t price : whole)
                    inYen.push_back(static_cast<double>(price) / PriceScale);
                withRoom = std::max(withRoom, certifiedBound(classes, inYen, budget));
                // What each item is worth at these prices, kept for the greedy plan; one unit
                // more, so that an item of no price is still placed.
                itemWorth_.assign(items_.size(), 1);
                for (int d = 0; d < m; ++d)
                    for (int item : classes.items[size_t(d)]) itemWorth_[size_t(item)] += whole[d];
            } else if (++sinceBetter % 8 == 0) {
                step /= 2;
            }
            if (std::max(best, withRoom) >= target) break;
            double norm = 0;
            for (double g : gradient) norm += g * g;
            if (norm == 0) break;  // the prices are as good as they get
            const double gap =
                (static_cast<double>(target) + 1) * PriceScale - static_cast<double>(value);
            for (int d = 0; d < m; ++d)
                prices[d] = std::max(0.0, prices[d] + step * gap * gradient[d] / norm);
        }
        budget_.spendPortion(budget, given);
        return std::max(best, withRoom);
    }

    // ----- the search -----

    // Goes through the plans, longest item first, into a bar already open (each distinct bar
    // once; equal items in the order of their bars) or onto a new bar of each kind to be had.
    // True when it went through all of them.
    bool search() {
        std::vector<int> all(items_.size());
        std::iota(all.begin(), all.end(), 0);
        std::vector<KindBar> found;
        WorkBudget budget = budget_.portion(budget_.left());
        const std::int64_t given = budget.left();
        const bool complete = searchAmong(all, std::vector<int>(kinds_.size(), 0), best_, budget,
                                          found);
        budget_.spendPortion(budget, given);
        if (!found.empty()) offer(std::move(found));
        return complete;
    }

    // Goes through the plans of `items` (longest first) with `used` bars of each kind gone, for
    // one that ranks before `toBeat`: into `found` when there is one. True when it went through
    // all of them.
    bool searchAmong(const std::vector<int>& items, std::vector<int> used, PlanKey toBeat,
                     WorkBudget& budget, std::vector<KindBar>& found) {
        const int n = static_cast<int>(items.size());
        order_ = items;
        suffix_.assign(n + 1, 0);
        for (int i = n - 1; i >= 0; --i) suffix_[i] = suffix_[i + 1] + sizes_[order_[i]];
        used_ = std::move(used);
        openBars_.clear();
        free_.clear();
        barOf_.assign(n, -1);
        complete_ = true;
        searchBest_ = toBeat;
        searchFound_ = &found;
        searchBudget_ = &budget;
        descend(0, {0, 0, 0});
        searchBudget_ = nullptr;
        searchFound_ = nullptr;
        return complete_;
    }

    // Two or three bars at a time, those with the most room left first: their pieces planned
    // afresh through every plan, with what the other bars leave of each kind.
    void repackBars() {
        WorkBudget budget = budget_.portion(RepackSteps);
        const std::int64_t given = budget.left();
        std::vector<KindBar> bars = bestBars_;
        bool improved = true;
        while (improved && !budget.exhausted()) {
            improved = false;
            std::vector<int> byRoom(bars.size());
            std::iota(byRoom.begin(), byRoom.end(), 0);
            std::stable_sort(byRoom.begin(), byRoom.end(), [&](int a, int b) {
                return kinds_[bars[a].kind].room - loadOf(bars[a].items) >
                       kinds_[bars[b].kind].room - loadOf(bars[b].items);
            });
            byRoom.resize(std::min(byRoom.size(), RepackCandidates));
            std::vector<std::vector<int>> groups;
            for (size_t a = 0; a < byRoom.size(); ++a)
                for (size_t b = a + 1; b < byRoom.size(); ++b)
                    for (size_t c = b + 1; c < byRoom.size(); ++c)
                        groups.push_back({byRoom[a], byRoom[b], byRoom[c]});
            for (const std::vector<int>& group : groups) {
                if (budget.exhausted()) break;
                std::vector<int> items, used(kinds_.size(), 0);
                PlanKey current;
                for (size_t b = 0; b < bars.size(); ++b) {
                    const bool in = std::find(group.begin(), group.end(), int(b)) != group.end();
                    if (!in) {
                        ++used[bars[b].kind];
                        continue;
                    }
                    items.insert(items.end(), bars[b].items.begin(), bars[b].items.end());
                    current.price += kinds_[bars[b].kind].price;
                    ++current.bars;
                    current.limited += kinds_[bars[b].kind].limited ? 1 : 0;
                }
                std::sort(items.begin(), items.end());  // longest first
                WorkBudget part = budget.portion(RepackGroupSteps);
                const std::int64_t partGiven = part.left();
                std::vector<KindBar> found;
                searchAmong(items, std::move(used), current, part, found);
                budget.spendPortion(part, partGiven);
                if (found.empty()) continue;
                std::vector<KindBar> next;
                for (size_t b = 0; b < bars.size(); ++b)
                    if (std::find(group.begin(), group.end(), int(b)) == group.end())
                        next.push_back(std::move(bars[b]));
                for (KindBar& bar : found) next.push_back(std::move(bar));
                bars = std::move(next);
                improved = true;
                break;
            }
        }
        budget_.spendPortion(budget, given);
        offer(std::move(bars));
    }

    // The least price that buys `missing` units of room from what is still to be had, fractions
    // of a bar allowed.
    // The least price that buys `missing` units of room (each bar giving at most the fullest load
    // the pieces can make of it) from the kinds from coverOrder_[first] on,
    // fractions of a bar allowed, as a real number; infinite when they cannot give that much.
    double fractionalCover(std::size_t first, std::int64_t missing) const {
        double price = 0;
        for (std::size_t j = first; j < coverOrder_.size() && missing > 0; ++j) {
            const int k = coverOrder_[j];
            const StockKind& kind = kinds_[k];
            const std::int64_t bars = kind.limited ? kind.available - used_[k] : missing;
            if (bars <= 0) continue;
            const WideInt room = WideProduct(fill_[size_t(k)], bars);
            const std::int64_t take = room >= missing ? missing : static_cast<std::int64_t>(room);
            price += static_cast<double>(kind.price) * static_cast<double>(take) /
                     static_cast<double>(fill_[size_t(k)]);
            missing -= take;
        }
        return missing > 0 ? HUGE_VAL : price;
    }

    // The least price of whole bars still to be had that give `missing` units of room: a small
    // search over how many of each kind, cheapest rate first, pruned by the fractional price;
    // the fractional price itself when the search runs past its steps.
    std::int64_t coverPrice(std::int64_t missing, std::int64_t& stepsTaken) const {
        if (missing <= 0) return 0;
        const double fractional = fractionalCover(0, missing);
        if (fractional == HUGE_VAL) return std::numeric_limits<std::int64_t>::max() / 4;
        const std::int64_t floor = static_cast<std::int64_t>(std::ceil(fractional - 1e-6));
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        std::int64_t steps = CoverSteps;
        const std::function<void(std::size_t, std::int64_t, std::int64_t)> cover =
            [&](std::size_t j, std::int64_t left, std::int64_t price) {
                if (--steps < 0) return;
                if (left <= 0) {
                    best = std::min(best, price);
                    return;
                }
                if (j == coverOrder_.size()) return;
                if (static_cast<double>(price) + fractionalCover(j, left) - 1e-6 >=
                    static_cast<double>(best))
                    return;
                const int k = coverOrder_[j];
                const StockKind& kind = kinds_[k];
                const std::int64_t needed = (left + fill_[size_t(k)] - 1) / fill_[size_t(k)];
                const std::int64_t most =
                    kind.limited ? std::min<std::int64_t>(kind.available - used_[k], needed)
                                 : needed;
                for (std::int64_t bars = most; bars >= 0 && best > floor; --bars)
                    cover(j + 1, left - bars * fill_[size_t(k)], price + bars * kind.price);
            };
        cover(0, missing, 0);
        stepsTaken += CoverSteps - std::max<std::int64_t>(steps, 0);
        return steps < 0 || best == std::numeric_limits<std::int64_t>::max() ? floor
                                                                               : std::max(best, floor);
    }

    void descend(int i, PlanKey sofar) {
        if (!searchBudget_->spend(1 + static_cast<std::int64_t>(openBars_.size()))) {
            complete_ = false;
            return;
        }
        if (i == static_cast<int>(order_.size())) {
            if (sofar < searchBest_) {
                searchBest_ = sofar;
                *searchFound_ = openBars_;
            }
            return;
        }
        std::int64_t room = 0;
        // Room too short for the shortest piece still to place is of no use.
        const std::int64_t shortest = sizes_[order_.back()];
        for (std::int64_t f : free_)
            if (f >= shortest) room += f;
        const std::int64_t missing = suffix_[i] - room;
        std::int64_t coverSteps = 0;
        const std::int64_t cover = coverPrice(missing, coverSteps);
        searchBudget_->spend(coverSteps * CoverStepWeight);
        const PlanKey least{sofar.price + cover, sofar.bars + (missing > 0 ? 1 : 0),
                            sofar.limited};
        if (!(least < searchBest_)) return;

        const int item = order_[i];
        const std::int64_t size = sizes_[item];
        const int from = i > 0 && sizes_[order_[i - 1]] == size ? barOf_[i - 1] : 0;
        // Open bars, the fullest that holds the item first; a bar it fills exactly is the only
        // one worth trying.
        std::vector<int> bars;
        for (int b = std::max(from, 0); b < static_cast<int>(openBars_.size()); ++b)
            if (free_[b] >= size) bars.push_back(b);
        std::stable_sort(bars.begin(), bars.end(), [&](int a, int b) { return free_[a] < free_[b]; });
        if (!bars.empty() && free_[bars.front()] == size) bars.resize(1);
        std::vector<std::pair<int, std::int64_t>> tried;
        for (int b : bars) {
            const std::pair<int, std::int64_t> look{openBars_[b].kind, free_[b]};
            if (std::find(tried.begin(), tried.end(), look) != tried.end()) continue;
            tried.push_back(look);
            free_[b] -= size;
            openBars_[b].items.push_back(item);
            barOf_[i] = b;
            descend(i + 1, sofar);
            openBars_[b].items.pop_back();
            free_[b] += size;
            if (!complete_ && searchBudget_->exhausted()) return;
        }
        // A new bar of each kind, the cheapest rate first.
        for (int k : byRate_) {
            const StockKind& kind = kinds_[k];
            if (kind.room < size || (kind.limited && used_[k] >= kind.available)) continue;
            ++used_[k];
            openBars_.push_back({k, {item}});
            free_.push_back(kind.room - size);
            barOf_[i] = static_cast<int>(openBars_.size()) - 1;
            descend(i + 1, {sofar.price + kind.price, sofar.bars + 1,
                            sofar.limited + (kind.limited ? 1 : 0)});
            free_.pop_back();
            openBars_.pop_back();
            --used_[k];
            if (!complete_ && searchBudget_->exhausted()) return;
        }
    }

    // ----- the answer -----

    CheapestResult result(std::int64_t bound, bool proven) const {
        CheapestResult result;
        std::vector<int> takenOf(request_.choices.size(), 0);
        std::vector<CheapestBar> bars;
        for (const KindBar& bar : bestBars_) {
            const StockKind& kind = kinds_[bar.kind];
            int choice = kind.choices.front();
            if (kind.limited)
                for (int c : kind.choices)
                    if (takenOf[c] < request_.choices[c].count) {
                        choice = c;
                        break;
                    }
            ++takenOf[choice];
            CheapestBar out{choice, {}, false};
            for (int item : bar.items) out.pieces.push_back(items_[item]);
            std::sort(out.pieces.begin(), out.pieces.end());
            bars.push_back(std::move(out));
            result.price += kind.price;
            result.limitedUsed += kind.limited ? 1 : 0;
        }
        // A piece no stock gives is shown alone on the material's own stock, at its price.
        const std::int64_t ownPrice = request_.choices.empty() ? 0 : request_.choices[0].price;
        for (int piece : tooLong_) {
            bars.push_back({0, {piece}, true});
            result.price += ownPrice;
        }
        std::stable_sort(bars.begin(), bars.end(), [](const CheapestBar& a, const CheapestBar& b) {
            return std::tuple(a.choice, a.pieces.front()) < std::tuple(b.choice, b.pieces.front());
        });
        result.bars = std::move(bars);
        const std::int64_t fixed = ownPrice * static_cast<std::int64_t>(tooLong_.size());
        result.provenOptimal = proven && (haveBest_ || items_.empty());
        result.lowerBound = std::min(result.price, bound + fixed);
        return result;
    }

    const CheapestRequest& request_;
    WorkBudget budget_;
    DecimalUnits units_;
    std::vector<StockKind> kinds_;
    std::vector<int> byRate_;
    // What a bar of each kind can hold at most of the pieces, and the kinds by price per unit of
    // it: the whole-bar price of missing room counts in these.
    std::vector<std::int64_t> fill_;
    std::vector<int> coverOrder_;
    std::vector<std::int64_t> itemWorth_;  // per item, at the bound's best prices
    std::vector<double> relaxedPrices_;    // per class of all items, from the relaxation
    std::vector<int> items_;  // request pieces, longest first
    std::vector<std::int64_t> sizes_;
    std::vector<int> tooLong_;

    bool haveBest_ = false;
    PlanKey best_;
    std::vector<KindBar> bestBars_;

    // The search's state.
    std::vector<std::int64_t> suffix_;
    std::vector<int> used_;
    std::vector<KindBar> openBars_;
    std::vector<std::int64_t> free_;
    std::vector<int> barOf_;
    bool complete_ = true;
    WorkBudget* searchBudget_ = nullptr;
    std::vector<int> order_;  // the items the search places, longest first
    PlanKey searchBest_;      // what the search must beat, then the best it found
    std::vector<KindBar>* searchFound_ = nullptr;
};

}  // namespace

CheapestResult PackCheapest(const CheapestRequest& request) {
    return CheapestSolver(request).solve();
}

}  // namespace kizamo
