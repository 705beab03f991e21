// The plan with the fewest stock bars: bounds, quick plans, swaps, exact search, then the offcut.
#include <algorithm>
#include <memory>
#include <optional>

#include "output/packing/BarMeasure.h"
#include "output/packing/BinCompletionSearch.h"
#include "output/packing/OffcutPolish.h"
#include "output/packing/OptimalPacking.h"
#include "output/packing/PackingBounds.h"
#include "output/packing/PackingHeuristics.h"
#include "output/packing/PackingInstance.h"
#include "output/packing/PatternBound.h"
#include "output/packing/PatternDiving.h"
#include "output/packing/PoolSwapSearch.h"
#include "output/packing/SizeClasses.h"
#include "output/packing/WideInt.h"
#include "output/packing/WorkBudget.h"

namespace kizamo {

namespace {

constexpr std::int64_t QuickPlanSteps = 4'000'000;
constexpr std::int64_t MaxPiecesForAverage = 5;
constexpr std::int64_t GatheringSteps = 2'000'000;
constexpr std::int64_t PatternBoundSteps = 24'000'000;
constexpr std::int64_t SwapSearchSteps = 8'000'000;
constexpr std::int64_t DivingSteps = 6'000'000;
constexpr std::int64_t SwapStepsPerPiece = 40'000;
constexpr std::size_t MaxSwapStarts = 4;
constexpr std::int64_t SwapTurns = 4;
constexpr std::int64_t FirstSwapShare = 4;
constexpr double NoClockCap = 3600;

// The pieces of a request by how they are planned.
struct PieceKinds {
    std::vector<int> tooLong;   // no stock bar gives them: a bar of their own each
    std::vector<int> noRoom;    // take no room at all (0 mm, no kerf): ride along on any bar
    std::vector<int> loners;    // fit a bar, but only alone once measured in whole units
    std::vector<int> packable;  // everything else
};

PieceKinds SortPieces(const PackingRequest& request, const BarMeasure& measure) {
    PieceKinds kinds;
    for (int piece = 0; piece < static_cast<int>(request.lengths.size()); ++piece) {
        if (!measure.fitsEmptyBar(piece))
            kinds.tooLong.push_back(piece);
        else if (measure.needOf(piece) == 0)
            kinds.noRoom.push_back(piece);
        else
            kinds.packable.push_back(piece);
    }
    return kinds;
}

// A bar's pieces in placement order, longest first as the sheet shows them, if the bar holds them
// as first fit measures them. The measure is exact, so the order of the pieces cannot matter.
bool PlaceOnBar(std::vector<int>& pieces, const BarMeasure& measure) {
    std::sort(pieces.begin(), pieces.end());
    return measure.fits(pieces);
}

// The bars of a plan of the instance's items, with the pieces planned apart; nothing when a bar
// would not hold its pieces by first fit's measure.
std::optional<std::vector<PackedBar>> AssembleBars(const ItemBins& bins,
                                                   const PackingInstance& instance,
                                                   const PieceKinds& kinds,
                                                   const BarMeasure& measure) {
    std::vector<PackedBar> bars;
    for (const std::vector<int>& bin : bins) {
        PackedBar bar;
        for (int item : bin) bar.pieces.push_back(instance.pieces[item]);
        std::sort(bar.pieces.begin(), bar.pieces.end());
        bars.push_back(std::move(bar));
    }
    for (int piece : kinds.loners) bars.push_back({{piece}, false});
    std::sort(bars.begin(), bars.end(), [](const PackedBar& a, const PackedBar& b) {
        return a.pieces.front() < b.pieces.front();
    });
    if (!kinds.noRoom.empty()) {
        if (bars.empty()) bars.emplace_back();
        for (int piece : kinds.noRoom) bars.front().pieces.push_back(piece);
    }
    for (PackedBar& bar : bars)
        if (!PlaceOnBar(bar.pieces, measure)) return std::nullopt;
    for (int piece : kinds.tooLong) bars.push_back({{piece}, true});
    std::stable_sort(bars.begin(), bars.end(), [](const PackedBar& a, const PackedBar& b) {
        return *std::min_element(a.pieces.begin(), a.pieces.end()) <
               *std::min_element(b.pieces.begin(), b.pieces.end());
    });
    return bars;
}

// First fit's plan over the instance's items only.
ItemBins ItemBinsOf(const PackingResult& plan, const PackingInstance& instance,
                    std::size_t pieceCount) {
    std::vector<int> itemOfPiece(pieceCount, -1);
    for (int item = 0; item < static_cast<int>(instance.pieces.size()); ++item)
        itemOfPiece[instance.pieces[item]] = item;
    ItemBins bins;
    for (const PackedBar& bar : plan.bars) {
        std::vector<int> items;
        for (int piece : bar.pieces)
            if (itemOfPiece[piece] >= 0) items.push_back(itemOfPiece[piece]);
        if (!items.empty()) bins.push_back(std::move(items));
    }
    return bins;
}

PackingResult WithBound(PackingResult plan, int lowerBound) {
    // Only at absurd magnitudes could millimetres and units disagree; the plan in hand wins.
    plan.lowerBound = std::min(lowerBound, static_cast<int>(plan.bars.size()));
    plan.provenOptimal = static_cast<int>(plan.bars.size()) == lowerBound;
    return plan;
}

}  // namespace

PackingResult PackFewestBars(const PackingRequest& request) {
    const BarMeasure measure(request);
    const PackingResult firstFit = PackFirstFit(request);
    PieceKinds kinds = SortPieces(request, measure);
    const int tooLong = static_cast<int>(kinds.tooLong.size());
    const int anyOnBars = kinds.packable.empty() && kinds.noRoom.empty() ? 0 : 1;

    std::optional<PackingInstance> instance =
        BuildPackingInstance(request, measure, kinds.packable);
    if (!instance) return WithBound(firstFit, tooLong + anyOnBars);
    const int lowerItems =
        std::max(ReducedLowerBound(instance->relaxedSizes, instance->relaxedCapacity), anyOnBars);
    // Rounding lengths up to whole units can leave a piece that fits alone no partner, or make a
    // tiny piece take no unit at all; both are planned apart.
    if (std::any_of(instance->sizes.begin(), instance->sizes.end(),
                    [&](std::int64_t size) { return size <= 0 || size > instance->capacity; })) {
        kinds.packable.clear();
        for (std::size_t item = 0; item < instance->sizes.size(); ++item) {
            const std::int64_t size = instance->sizes[item];
            const int piece = instance->pieces[item];
            (size <= 0                   ? kinds.noRoom
             : size > instance->capacity ? kinds.loners
                                         : kinds.packable)
                .push_back(piece);
        }
        std::sort(kinds.noRoom.begin(), kinds.noRoom.end());
        instance = BuildPackingInstance(request, measure, kinds.packable);
        if (!instance) return WithBound(firstFit, tooLong + anyOnBars);
    }

    WorkBudget budget(request.timeBudgetSeconds);
    const SizeClasses classes(instance->sizes);
    // The quick plans and the offcut gathering count their own steps and never look at the
    // clock, so that they come out the same however busy the computer is.
    WorkBudget quick(QuickPlanSteps, NoClockCap);
    std::vector<ItemBins> plans{ItemBinsOf(firstFit, *instance, request.lengths.size()),
                                FirstFitDecreasing(*instance), BestFitDecreasing(*instance),
                                MinimumBinSlack(classes, instance->capacity, quick)};
    budget.spend(QuickPlanSteps - quick.left());
    int fewest = static_cast<int>(plans.front().size());
    for (const ItemBins& plan : plans) fewest = std::min(fewest, static_cast<int>(plan.size()));

    // Pack into one bin fewer than the best plan so far, again and again down to the lower bound.
    // A target above the bound is likely reachable and gets half of what is left, so that the
    // targets below it get their turn; a target shown impossible proves the best plan optimal.
    int proven = 0;
    // Counting the items a bar can take bounds the bars needed on its own terms, apart from how
    // their lengths add up; the relaxed lengths keep it a bound for the pieces as measured.
    const int counted =
        CardinalityLowerBound(instance->relaxedSizes, instance->relaxedCapacity, lowerItems);
    int lowest = std::max(
        counted,
        instance->sizes.empty() ? 0 : ReducedLowerBound(instance->sizes, instance->capacity));
    WideInt total = 0;
    for (std::int64_t size : instance->sizes) total += size;
    // Where a bar holds only a few pieces and the quick plans fall short of the bound, nearly
    // every bar must be nearly full: holding the average up finds many such plans, and with few
    // pieces to a bar its fills are quickly counted. Where the pieces would fill the bound's bars
    // exactly, the exact search below does better.
    if (fewest > lowest && total != WideProduct(lowest, instance->capacity) &&
        WideProduct(classes.size.back(), MaxPiecesForAverage) >= instance->capacity) {
        WorkBudget held(QuickPlanSteps, NoClockCap);
        plans.push_back(AverageHeldSlack(classes, instance->capacity, held));
        budget.spend(QuickPlanSteps - held.left());
        fewest = std::min(fewest, static_cast<int>(plans.back().size()));
    }
    // A plan counts once its bars hold their pieces as first fit measures them.
    const auto usable = [&](const ItemBins& plan) {
        return AssembleBars(plan, *instance, kinds, measure).has_value();
    };
    // Each step below gets a portion of the budget and pays back what it used.
    const auto withPortion = [&budget](std::int64_t steps, auto&& work) {
        const std::int64_t given = std::min(budget.left(), steps);
        WorkBudget portion = budget.portion(given);
        auto result = work(portion);
        budget.spendPortion(portion, given);
        return result;
    };
    // For each target, swapping items between the best plan's bins comes first: it finds most
    // shorter plans that exist far sooner than the exact search. The pattern bound costs more
    // than the other bounds, so it is only asked once a shorter plan is not found that way.
    int patternBound = 0;
    bool patternAsked = false;
    for (int target = fewest - 1; target >= lowest && !budget.exhausted();) {
        // Its steps grow with the pieces, and it never takes more than a quarter of what is left.
        // Where it gets stuck the pattern bound may show the target out of reach, so that is
        // asked after the first part of the swaps, before the rest.
        const std::int64_t swapSteps =
            std::min({SwapStepsPerPiece * static_cast<std::int64_t>(instance->sizes.size()),
                      SwapSearchSteps, budget.left() / 4});
        // One search from each different plan with the fewest bars, taking turns: which start
        // leads to a shorter plan soonest differs from one problem to the next.
        std::vector<std::unique_ptr<SwapSearch>> swaps;
        std::vector<const ItemBins*> starts;
        for (const ItemBins& plan : plans) {
            if (static_cast<int>(plan.size()) != fewest || starts.size() == MaxSwapStarts ||
                std::any_of(starts.begin(), starts.end(),
                            [&](const ItemBins* start) { return *start == plan; }))
                continue;
            starts.push_back(&plan);
            swaps.push_back(
                std::make_unique<SwapSearch>(instance->sizes, instance->capacity, plan, target));
        }
        const auto swap = [&](std::int64_t steps) {
            const std::int64_t slice = std::max<std::int64_t>(
                1, steps / (SwapTurns * static_cast<std::int64_t>(swaps.size())));
            for (std::int64_t spent = 0; spent < steps && !budget.exhausted();) {
                const std::int64_t roundStart = spent;
                for (std::unique_ptr<SwapSearch>& search : swaps) {
                    const std::int64_t before = budget.left();
                    std::optional<ItemBins> swapped = withPortion(
                        slice, [&](WorkBudget& portion) { return search->run(portion); });
                    spent += before - budget.left();
                    if (!swapped || !usable(*swapped)) continue;
                    plans.push_back(std::move(*swapped));
                    fewest = target--;
                    return true;
                }
                if (spent == roundStart) break;  // every search is stuck for good
            }
            return false;
        };
        // When the pieces would fill the target's bars exactly, every bar must be full: the
        // exact search then cuts its tree down hard, and the pattern bound almost never helps.
        if (!patternAsked && total == WideProduct(target, instance->capacity)) patternAsked = true;
        // Otherwise the swaps get a first part only: the relaxation rounded into a plan finds
        // most of what they would, sooner.
        if (swap(patternAsked ? swapSteps : swapSteps / FirstSwapShare)) continue;
        if (!patternAsked) {
            patternAsked = true;
            // Rounding the relaxation finds most plans of as many bars as it shows are needed.
            // Each solution on its way is rounded, as soon as it comes: which one leads to a plan
            // is hard to foresee, and one that does spares solving the rest. Its patterns serve
            // as they are where the units were not rounded; otherwise the rounding solves its own.
            ItemBins dived;
            std::vector<PatternUse> lastStage;
            const auto roundQuickly = [&](const std::vector<PatternUse>& uses, WorkBudget& within) {
                const std::int64_t given = std::min(DivingSteps, within.left() / 4);
                WorkBudget part = within.portion(given);
                ItemBins quick = DiveForPacking(classes, instance->capacity, target, uses,
                                                Rounding::AllAtOnce, part);
                within.spendPortion(part, given);
                if (dived.empty() || quick.size() < dived.size()) dived = std::move(quick);
                return static_cast<int>(dived.size()) <= target;
            };
            const StageCheck roundStage = [&](const std::vector<PatternUse>& uses,
                                              WorkBudget& within) {
                lastStage = uses;
                return roundQuickly(uses, within);
            };
            patternBound = withPortion(
                std::min(PatternBoundSteps, budget.left() / 4 * 3), [&](WorkBudget& portion) {
                    return PatternLowerBound(instance->relaxedSizes, instance->relaxedCapacity,
                                             lowest, fewest, portion,
                                             instance->exact ? &roundStage : nullptr);
                });
            lowest = std::max(lowest, std::min(patternBound, fewest));
            if (target < lowest) break;
            if (dived.empty()) roundQuickly({}, budget);
            // The careful rounding solves the relaxation again and again; where the quick one
            // missed, it gets half of what is left, more than the searches after it make of it.
            if (static_cast<int>(dived.size()) > target) {
                ItemBins careful = withPortion(budget.left() / 2, [&](WorkBudget& portion) {
                    return DiveForPacking(classes, instance->capacity, target, std::move(lastStage),
                                          Rounding::OneAtATime, portion);
                });
                if (careful.size() < dived.size()) dived = std::move(careful);
            }
            const int divedBins = static_cast<int>(dived.size());
            if (divedBins <= fewest && usable(dived)) {
                // Short of the target, the swaps start from it first: its bars are the fullest.
                if (divedBins == fewest)
                    swaps.insert(swaps.begin(),
                                 std::make_unique<SwapSearch>(instance->sizes, instance->capacity,
                                                              dived, target));
                plans.push_back(std::move(dived));
                if (divedBins < fewest) {
                    fewest = divedBins;
                    target = fewest - 1;
                    continue;
                }
            }
            if (swap(swapSteps - swapSteps / FirstSwapShare)) continue;
        }
        SearchResult search = withPortion(
            target > lowest ? budget.left() / 2 : budget.left(), [&](WorkBudget& portion) {
                return SearchPacking(classes, instance->capacity, target, portion);
            });
        if (search.outcome == SearchOutcome::Found && usable(search.bins)) {
            plans.push_back(std::move(search.bins));
            fewest = target--;
            continue;
        }
        if (search.outcome == SearchOutcome::Impossible && instance->exact) proven = target + 1;
        break;
    }
    const int lowerBound = tooLong + std::max({lowerItems, counted, proven, patternBound});

    std::vector<ItemBins> best;
    std::vector<ItemBins> ungathered;
    for (ItemBins& plan : plans) {
        if (static_cast<int>(plan.size()) != fewest) continue;
        ungathered.push_back(plan);
        GatherOffcuts(plan, *instance, GatheringSteps);
        best.push_back(std::move(plan));
    }
    std::stable_sort(best.begin(), best.end(), [&](const ItemBins& a, const ItemBins& b) {
        return ComparePlans(a, b, *instance) < 0;
    });
    // Should gathering have filled a bar to where millimetres disagree, the plans as found remain.
    for (ItemBins& plan : ungathered) best.push_back(std::move(plan));
    for (const ItemBins& plan : best) {
        if (std::optional<std::vector<PackedBar>> bars =
                AssembleBars(plan, *instance, kinds, measure)) {
            PackingResult result;
            result.bars = std::move(*bars);
            return WithBound(std::move(result), lowerBound);
        }
    }
    return WithBound(firstFit, lowerBound);
}

}  // namespace kizamo
