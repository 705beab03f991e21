// Bin completion: the most constrained item's bin first, lower-bound pruning, dominance, forced
// bins, restarts, and a memory of hopeless states that outlives the restarts.
#include "output/packing/BinCompletionSearch.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

#include "output/packing/CompletionEnumerator.h"
#include "output/packing/PackingBounds.h"
#include "output/packing/SplitMix.h"

namespace kizamo {

namespace {

// When choosing whose bin to fill next, each item's completions are counted up to this many.
constexpr int CountedCompletions = 32;
constexpr std::int64_t CountingSteps = 400;
// Only this many of the largest and of the smallest sizes are candidates.
constexpr int ProbedClasses = 16;

// The completions of a bin tried fullest first, before the rest follow in enumeration order.
constexpr std::size_t OrderedCompletions = 16;

// A run visits at most this many bins times Luby's sequence (1, 1, 2, 1, 1, 2, 4, ...) before
// the search restarts: runs that went wrong early end soon, and the limits keep growing, so the
// search stays complete.
constexpr std::int64_t RestartBins = 256;

// Capacities up to this many units get a table from sizes to classes.
constexpr std::int64_t MaxSizeTable = 1 << 20;

// States shown hopeless are remembered up to this many (a few megabytes).
constexpr std::size_t MaxRememberedStates = 1 << 18;

std::int64_t Luby(std::int64_t i) {  // 1-based
    for (std::int64_t k = 1;; ++k) {
        const std::int64_t whole = (std::int64_t{1} << k) - 1;
        if (i == whole) return std::int64_t{1} << (k - 1);
        if (i < whole) return Luby(i - (whole >> 1));
    }
}

// The items left and the bins left say everything about a state; two independent 64-bit hashes
// make mistaking one state for another practically impossible.
struct StateKey {
    std::uint64_t a = 0, b = 0;
    bool operator==(const StateKey&) const = default;
};
struct StateKeyHash {
    std::size_t operator()(const StateKey& key) const { return key.a; }
};

struct Completion {
    std::vector<Take> takes;
    std::int64_t waste = 0;
};

// Stopped: the run's bin limit or the whole budget ran out, so nothing was shown.
enum class Outcome { Found, Impossible, Stopped };

class BinCompletion {
public:
    BinCompletion(const SizeClasses& classes, std::int64_t capacity, WorkBudget& budget)
        : sizes_(classes.size),
          count_(classes.count),
          classes_(classes.classes()),
          capacity_(capacity),
          budget_(budget),
          probe_(classes.size, budget) {
        std::uint64_t seed = 0x6B697A616D6Full;  // fixed, so runs are repeatable
        for (int d = 0; d <= classes_; ++d) {
            hashA_.push_back(SplitMix64(seed));
            hashB_.push_back(SplitMix64(seed));
        }
        // For small capacities a table answers "the first class of at most this size" at once.
        if (capacity_ >= 0 && capacity_ <= MaxSizeTable) {
            classAtMost_.resize(capacity_ + 1);
            int d = 0;
            for (std::int64_t size = capacity_; size >= 0; --size) {
                while (d < classes_ && sizes_[d] > size) ++d;
                classAtMost_[size] = d;
            }
        }
        for (int d = 0; d < classes_; ++d) {
            remaining_ += count_[d];
            stateA_ += count_[d] * hashA_[d];
            stateB_ += count_[d] * hashB_[d];
        }
    }

    // Runs take turns between two ways of choosing the next bin, each with its own growing
    // limits: the largest item first (best where partners are plenty), and the most constrained
    // item first with ties shuffled anew each run (best where every bin must be filled exactly).
    // The hopeless states each run shows spare the runs after it.
    SearchOutcome run(int binCount, std::int64_t waste) {
        for (std::int64_t attempt = 1;; ++attempt) {
            binsLeftInRun_ = RestartBins * Luby((attempt + 1) / 2);
            tieSeed_ = static_cast<std::uint64_t>(attempt - 1);
            largestFirst_ = attempt % 2 == 1;
            switch (solve(binCount, waste)) {
                case Outcome::Found:
                    return SearchOutcome::Found;
                case Outcome::Impossible:
                    return SearchOutcome::Impossible;
                case Outcome::Stopped:
                    if (budget_.exhausted()) return SearchOutcome::OutOfWork;
                    break;
            }
        }
    }

    const std::vector<ClassBin>& bins() const { return bins_; }

private:
    Outcome solve(int binsLeft, std::int64_t wasteLeft) {
        if (remaining_ == 0) return Outcome::Found;
        if (wasteLeft < 0 || binsLeft <= 0) return Outcome::Impossible;
        if (--binsLeftInRun_ < 0 || !budget_.spend(1 + classes_ / 4)) return Outcome::Stopped;
        const StateKey key{stateA_ + binsLeft * hashA_[classes_],
                           stateB_ + binsLeft * hashB_[classes_]};
        if (hopeless_.count(key)) return Outcome::Impossible;
        if (BinLowerBound(sizes_.data(), count_.data(), classes_, capacity_) > binsLeft)
            return remember(key);

        const int first = largestFirst_ ? largestClass() : mostConstrainedClass(wasteLeft);
        if (first == NoWay) return remember(key);
        if (first == Unknown) return Outcome::Stopped;
        take(first, 1);
        const std::int64_t room = capacity_ - sizes_[first];
        Outcome outcome = Outcome::Impossible;
        if (const std::optional<Completion> forced = forcedCompletion(room)) {
            if (forced->waste <= wasteLeft)
                outcome = tryCompletion(first, forced->takes, forced->waste, binsLeft, wasteLeft);
        } else {
            CompletionEnumerator& completions = enumeratorAt(binsLeft);
            completions.start(count_, room, wasteLeft);
            // The first few completions are tried fullest first, as a person cutting would; the
            // rest in the order they come.
            std::vector<Completion> batch;
            while (batch.size() < OrderedCompletions && completions.next())
                batch.push_back({completions.takes(), completions.waste()});
            std::stable_sort(
                batch.begin(), batch.end(),
                [](const Completion& a, const Completion& b) { return a.waste < b.waste; });
            for (const Completion& completion : batch) {
                outcome =
                    tryCompletion(first, completion.takes, completion.waste, binsLeft, wasteLeft);
                if (outcome != Outcome::Impossible) break;
            }
            while (outcome == Outcome::Impossible && completions.next())
                outcome = tryCompletion(first, completions.takes(), completions.waste(), binsLeft,
                                        wasteLeft);
            if (outcome == Outcome::Impossible && completions.cutShort())
                outcome = Outcome::Stopped;
        }
        if (outcome == Outcome::Found) return outcome;
        giveBack(first, 1);
        return outcome == Outcome::Impossible ? remember(key) : outcome;
    }

    // One enumerator per depth of the search, reused from bin to bin.
    CompletionEnumerator& enumeratorAt(int binsLeft) {
        if (static_cast<int>(enumerators_.size()) <= binsLeft) enumerators_.resize(binsLeft + 1);
        if (!enumerators_[binsLeft])
            enumerators_[binsLeft] = std::make_unique<CompletionEnumerator>(sizes_, budget_);
        return *enumerators_[binsLeft];
    }

    Outcome remember(const StateKey& key) {
        if (hopeless_.size() < MaxRememberedStates) hopeless_.insert(key);
        return Outcome::Impossible;
    }

    static constexpr int NoWay = -1;
    static constexpr int Unknown = -2;

    // The class whose item has the fewest ways to complete a bin: its bin is the likeliest to
    // go wrong, so it is settled first. NoWay when an item has no way at all, Unknown when the
    // budget ran out while counting.
    int mostConstrainedClass(std::int64_t wasteLeft) {
        nonEmpty_.clear();
        itemsFrom_.assign(classes_ + 1, 0);
        for (int d = classes_ - 1; d >= 0; --d) itemsFrom_[d] = itemsFrom_[d + 1] + count_[d];
        for (int d = 0; d < classes_; ++d)
            if (count_[d] > 0) nonEmpty_.push_back(d);
        smallest_.clear();
        for (int k = static_cast<int>(nonEmpty_.size()) - 1; k >= 0 && smallest_.size() < 4; --k)
            for (int c = 0; c < count_[nonEmpty_[k]] && smallest_.size() < 4; ++c)
                smallest_.push_back(sizes_[nonEmpty_[k]]);
        const int kinds = static_cast<int>(nonEmpty_.size());
        budget_.spend(classes_ / 4 + 1);

        int best = NoWay;
        std::int64_t fewest = INT64_MAX;
        std::uint64_t bestTie = 0;
        for (int k = 0; k < kinds; ++k) {
            // The extremes are where the constraints bite: the largest items need small partners,
            // the smallest ones large partners. Where every bin must be filled exactly, an item
            // of any size may have a single way left, so the sizes between are counted too,
            // unless an item with a single way is already in hand: their single items and pairs
            // that fill the bin, one more where a few small items would let three or more fit
            // (an estimate, never taken for "no way").
            bool middle = false;
            if (k >= ProbedClasses && k < kinds - ProbedClasses) {
                if (wasteLeft > 0 || fewest <= 1)
                    k = kinds - ProbedClasses;
                else
                    middle = true;
            }
            const int d = nonEmpty_[k];
            const std::int64_t room = capacity_ - sizes_[d];
            std::int64_t ways;
            if (middle && smallestThreeBeside(sizes_[d]) <= room) {
                ways = waysWithTwoAtMost(d, room, wasteLeft) + 1;
            } else if (smallestThreeBeside(sizes_[d]) > room) {
                ways = waysWithTwoAtMost(d, room, wasteLeft);
            } else {
                take(d, 1);
                probe_.start(count_, room, wasteLeft, CountingSteps);
                ways = 0;
                while (ways < CountedCompletions && probe_.next()) ++ways;
                if (probe_.cutShort()) ways = CountedCompletions;
                giveBack(d, 1);
            }
            if (budget_.exhausted()) return Unknown;
            if (ways == 0) return NoWay;
            ways = std::min<std::int64_t>(ways, CountedCompletions);
            std::uint64_t tieState = tieSeed_ * 0x9E3779B97F4A7C15ull + static_cast<unsigned>(d);
            const std::uint64_t tie = tieSeed_ == 0 ? 0 : SplitMix64(tieState);
            if (ways < fewest || (ways == fewest && tie < bestTie)) {
                best = d;
                fewest = ways;
                bestTie = tie;
            }
        }
        return best;
    }

    int largestClass() const {
        int d = 0;
        while (count_[d] == 0) ++d;
        return d;
    }

    // The three smallest items left apart from one of the given size, together.
    std::int64_t smallestThreeBeside(std::int64_t size) const {
        std::int64_t sum = 0;
        int used = 0;
        bool skipped = false;
        for (std::int64_t s : smallest_) {
            if (!skipped && s == size) {
                skipped = true;
                continue;
            }
            if (used < 3) sum += s, ++used;
        }
        return used == 3 ? sum : INT64_MAX;
    }

    // The first class whose size is at most `size` (classes_ when there is none).
    int classAtMostSize(std::int64_t size) const {
        if (size < 0) return classes_;
        if (size < static_cast<std::int64_t>(classAtMost_.size())) return classAtMost_[size];
        return static_cast<int>(
            std::lower_bound(sizes_.begin(), sizes_.end(), size, std::greater<std::int64_t>()) -
            sizes_.begin());
    }

    // Items left of at most this size.
    std::int64_t itemsAtMost(std::int64_t size) const {
        return size < 0 ? 0 : itemsFrom_[classAtMostSize(size)];
    }
    std::int64_t itemsBetween(std::int64_t low, std::int64_t high) const {
        return high < low ? 0 : itemsAtMost(high) - itemsAtMost(low - 1);
    }

    // Completions of a bin holding an item of class `d` when at most two more items fit:
    // single items and pairs of items, counted item by item, that leave at most the allowed
    // waste.
    std::int64_t waysWithTwoAtMost(int d, std::int64_t room, std::int64_t wasteLeft) {
        budget_.spend(static_cast<std::int64_t>(nonEmpty_.size()));
        const std::int64_t low = std::max<std::int64_t>(room - wasteLeft, 0);
        const std::int64_t self = sizes_[d];
        const auto inWindow = [&](std::int64_t sum) { return sum >= low && sum <= room; };
        std::int64_t ordered = 0, doubled = 0;
        // Only sizes that leave room for the smallest item can be one of a pair.
        const int firstPartner = classAtMostSize(room - smallest_.front());
        for (auto it = std::lower_bound(nonEmpty_.begin(), nonEmpty_.end(), firstPartner);
             it != nonEmpty_.end(); ++it) {
            const int e = *it;
            ordered += count_[e] * itemsBetween(low - sizes_[e], room - sizes_[e]);
            if (inWindow(2 * sizes_[e])) doubled += count_[e];
        }
        // Pairs among all items, less those that use the bin's own item.
        std::int64_t pairs = (ordered - doubled) / 2;
        pairs -= itemsBetween(low - self, room - self) - (inWindow(2 * self) ? 1 : 0);
        std::int64_t singles = itemsBetween(low, room) - (inWindow(self) ? 1 : 0);
        if (pairs + singles == 0 && room <= wasteLeft && itemsAtMost(room) - (self <= room) == 0)
            return 1;  // nothing fits: the bin stays as it is
        return pairs + singles;
    }

    void take(int d, int copies) {
        count_[d] -= copies;
        remaining_ -= copies;
        stateA_ -= copies * hashA_[d];
        stateB_ -= copies * hashB_[d];
    }
    void giveBack(int d, int copies) { take(d, -copies); }

    Outcome tryCompletion(int first, const std::vector<Take>& takes, std::int64_t waste,
                          int binsLeft, std::int64_t wasteLeft) {
        for (const Take& t : takes) take(t.sizeClass, t.copies);
        bins_.push_back({first, takes});
        const Outcome outcome = solve(binsLeft - 1, wasteLeft - waste);
        if (outcome != Outcome::Found) {
            bins_.pop_back();
            for (const Take& t : takes) giveBack(t.sizeClass, t.copies);
        }
        return outcome;
    }

    // The completion every packing can be brought to, when the first item leaves so little room
    // that the choice is plain: nothing fits, one item fills the bin exactly, or the largest item
    // that fits beats every pair that fits and no three fit.
    std::optional<Completion> forcedCompletion(std::int64_t room) {
        budget_.spend(classes_ / 8 + 1);
        int largest = 0;
        while (largest < classes_ && (count_[largest] == 0 || sizes_[largest] > room)) ++largest;
        if (largest == classes_) return Completion{{}, room};
        const std::int64_t single = sizes_[largest];
        if (single == room) return Completion{{{largest, 1}}, 0};

        std::int64_t smallestThree = 0;
        int items = 0;
        for (int d = classes_ - 1; d >= largest && items < 3; --d) {
            const int use = std::min(count_[d], 3 - items);
            smallestThree += use * sizes_[d];
            items += use;
        }
        if (items == 3 && smallestThree <= room) return std::nullopt;

        std::int64_t bestPair = 0;
        for (int d = largest; d < classes_; ++d) {
            if (count_[d] >= 2 && 2 * sizes_[d] <= room) {
                bestPair = 2 * sizes_[d];
                break;
            }
        }
        int i = largest, j = classes_ - 1;
        while (j > i && count_[j] == 0) --j;
        while (i < j) {
            if (sizes_[i] + sizes_[j] > room) {
                do ++i;
                while (i < j && count_[i] == 0);
            } else {
                bestPair = std::max(bestPair, sizes_[i] + sizes_[j]);
                do --j;
                while (j > i && count_[j] == 0);
            }
        }
        if (bestPair > single) return std::nullopt;
        return Completion{{{largest, 1}}, room - single};
    }

    const std::vector<std::int64_t>& sizes_;
    std::vector<int> count_;
    const int classes_;
    const std::int64_t capacity_;
    WorkBudget& budget_;
    int remaining_ = 0;
    std::vector<std::uint64_t> hashA_, hashB_;
    std::uint64_t stateA_ = 0, stateB_ = 0;
    std::unordered_set<StateKey, StateKeyHash> hopeless_;
    std::vector<ClassBin> bins_;
    std::vector<std::unique_ptr<CompletionEnumerator>> enumerators_;
    CompletionEnumerator probe_;
    std::int64_t binsLeftInRun_ = 0;
    std::vector<int> nonEmpty_;
    std::vector<std::int64_t> itemsFrom_;  // items left in each class and all smaller ones
    std::vector<std::int64_t> smallest_;   // the four smallest items left
    std::vector<int> classAtMost_;
    std::uint64_t tieSeed_ = 0;
    bool largestFirst_ = false;
};

}  // namespace

SearchResult SearchPacking(const SizeClasses& classes, std::int64_t capacity, int binCount,
                           WorkBudget& budget) {
    std::int64_t total = 0;
    for (int d = 0; d < classes.classes(); ++d) total += classes.count[d] * classes.size[d];
    BinCompletion search(classes, capacity, budget);
    SearchResult result;
    result.outcome = search.run(binCount, binCount * capacity - total);
    if (result.outcome == SearchOutcome::Found)
        result.bins = ItemsOfClassBins(classes, search.bins());
    return result;
}

}  // namespace kizamo
