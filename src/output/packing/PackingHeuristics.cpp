// First fit decreasing, best fit decreasing and minimum bin slack over whole units.
#include "output/packing/PackingHeuristics.h"

#include "output/packing/CompletionEnumerator.h"
#include "output/packing/WideInt.h"

namespace kizamo {

namespace {

// Steps one bin of minimum bin slack may take looking for a better fill.
constexpr std::int64_t SlackStepsPerBin = 4000;

template <typename ChooseBin>
ItemBins FitDecreasing(const PackingInstance& instance, ChooseBin choose) {
    ItemBins bins;
    std::vector<std::int64_t> room;
    for (int item = 0; item < static_cast<int>(instance.sizes.size()); ++item) {
        const std::int64_t size = instance.sizes[item];
        const int bin = choose(room, size);
        if (bin < 0) {
            bins.push_back({item});
            room.push_back(instance.capacity - size);
        } else {
            bins[bin].push_back(item);
            room[bin] -= size;
        }
    }
    return bins;
}

}  // namespace

ItemBins FirstFitDecreasing(const PackingInstance& instance) {
    return FitDecreasing(instance, [](const std::vector<std::int64_t>& room, std::int64_t size) {
        for (int bin = 0; bin < static_cast<int>(room.size()); ++bin)
            if (size <= room[bin]) return bin;
        return -1;
    });
}

ItemBins BestFitDecreasing(const PackingInstance& instance) {
    return FitDecreasing(instance, [](const std::vector<std::int64_t>& room, std::int64_t size) {
        int best = -1;
        for (int bin = 0; bin < static_cast<int>(room.size()); ++bin)
            if (size <= room[bin] && (best < 0 || room[bin] < room[best])) best = bin;
        return best;
    });
}

namespace {

// Bin after bin, the largest item left plus the completion leaving the least waste; with
// `holdAverage`, only completions whose items are on average at least as large as the items left
// before the bin count, as long as there is one.
ItemBins SlackBins(const SizeClasses& classes, std::int64_t capacity, WorkBudget& budget,
                   bool holdAverage) {
    std::vector<int> count = classes.count;
    std::int64_t leftSize = 0, leftItems = 0;
    for (int d = 0; d < classes.classes(); ++d) {
        leftSize += classes.size[d] * count[d];
        leftItems += count[d];
    }
    std::vector<ClassBin> bins;
    int first = 0;
    for (;;) {
        while (first < classes.classes() && count[first] == 0) ++first;
        if (first == classes.classes()) break;
        --count[first];
        const std::int64_t room = capacity - classes.size[first];
        CompletionEnumerator completions(classes.size, count, room, room, budget, SlackStepsPerBin);
        std::vector<Take> best, fullest;
        std::int64_t fullestWaste = room + 1;
        while (completions.next()) {
            std::vector<Take> takes = completions.takes();
            if (holdAverage) {
                if (completions.waste() < fullestWaste) {
                    fullest = takes;
                    fullestWaste = completions.waste();
                }
                std::int64_t items = 1;
                for (const Take& take : takes) items += take.copies;
                if (WideProduct(capacity - completions.waste(), leftItems) <
                    WideProduct(leftSize, items))
                    continue;
            }
            best = std::move(takes);
            if (completions.waste() == 0) break;
            completions.setMaxWaste(completions.waste() - 1);
        }
        if (best.empty()) best = std::move(fullest);
        std::int64_t filled = classes.size[first];
        for (const Take& take : best) {
            count[take.sizeClass] -= take.copies;
            filled += classes.size[take.sizeClass] * take.copies;
            leftItems -= take.copies;
        }
        leftSize -= filled;
        --leftItems;
        bins.push_back({first, std::move(best)});
    }
    return ItemsOfClassBins(classes, bins);
}

}  // namespace

ItemBins MinimumBinSlack(const SizeClasses& classes, std::int64_t capacity, WorkBudget& budget) {
    return SlackBins(classes, capacity, budget, false);
}

ItemBins AverageHeldSlack(const SizeClasses& classes, std::int64_t capacity, WorkBudget& budget) {
    return SlackBins(classes, capacity, budget, true);
}

}  // namespace kizamo
