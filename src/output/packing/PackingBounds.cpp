// The sum bound and Martello and Toth's L2, in one pass over the distinct sizes.
#include "output/packing/PackingBounds.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "output/packing/WideInt.h"

namespace kizamo {

namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return a <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

int BinLowerBound(const std::int64_t* sizes, const int* counts, int classes,
                  std::int64_t capacity) {
    std::int64_t oversized = 0, total = 0;
    int first = 0;
    for (; first < classes && sizes[first] > capacity; ++first) oversized += counts[first];
    if (capacity <= 0) {
        for (int d = first; d < classes; ++d) oversized += counts[d];
        return static_cast<int>(oversized);
    }
    // Sizes above half the capacity never share a bin: each opens one.
    int half = first;
    std::int64_t large = 0;
    for (; half < classes && 2 * sizes[half] > capacity; ++half) large += counts[half];
    for (int d = first; d < classes; ++d) total += counts[d] * sizes[d];
    std::int64_t best = std::max(large, CeilDiv(total, capacity));

    // For a threshold alpha (each small size in turn, descending), the sizes from alpha up to half
    // the capacity must go into the room the large sizes leave when they are at most
    // capacity - alpha, or into new bins.
    int sharing = half;  // large sizes [sharing, half) are at most capacity - alpha
    std::int64_t sharingCount = 0, sharingSum = 0, smallSum = 0;
    for (int d = half; d < classes; ++d) {
        if (counts[d] == 0) continue;
        const std::int64_t alpha = sizes[d];
        smallSum += counts[d] * alpha;
        while (sharing > first && sizes[sharing - 1] <= capacity - alpha) {
            --sharing;
            sharingCount += counts[sharing];
            sharingSum += counts[sharing] * sizes[sharing];
        }
        const std::int64_t room = sharingCount * capacity - sharingSum;
        best = std::max(best, large + CeilDiv(smallSum - room, capacity));
    }
    return static_cast<int>(oversized + best);
}

int BinLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity) {
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    std::vector<std::int64_t> distinct;
    std::vector<int> counts;
    for (std::int64_t size : sizes) {
        if (!distinct.empty() && distinct.back() == size) {
            ++counts.back();
        } else {
            distinct.push_back(size);
            counts.push_back(1);
        }
    }
    return BinLowerBound(distinct.data(), counts.data(), static_cast<int>(distinct.size()),
                         capacity);
}

namespace {

// The items not yet set aside, found from either side of an index in near constant time (each
// item once taken out is skipped for good).
class UnusedItems {
public:
    explicit UnusedItems(std::size_t count) : after_(count + 1), before_(count + 1), none_(count) {
        std::iota(after_.begin(), after_.end(), 0);
        std::iota(before_.begin(), before_.end(), 0);  // shifted by one: before_[i] is item i - 1
    }
    // The first unused item at `item` or after it, `none` if there is none.
    std::size_t atOrAfter(std::size_t item) { return find(after_, item); }
    // The last unused item at `item` or before it, `none` if there is none.
    std::size_t atOrBefore(std::size_t item) {
        if (item == none_) return none_;
        const std::size_t shifted = find(before_, item + 1);
        return shifted == 0 ? none_ : shifted - 1;
    }
    void use(std::size_t item) {
        after_[item] = item + 1;
        before_[item + 1] = item;
    }
    std::size_t none() const { return none_; }

private:
    static std::size_t find(std::vector<std::size_t>& links, std::size_t at) {
        std::size_t root = at;
        while (links[root] != root) root = links[root];
        while (links[at] != root) at = std::exchange(links[at], root);
        return root;
    }
    std::vector<std::size_t> after_, before_;
    std::size_t none_;
};

// Takes out of `sizes` (descending) bins that some best packing contains, largest item first: an
// item with nothing fitting beside it, with an item filling its room exactly, or with no two
// items fitting beside it (then the largest that fits is as good as any). Returns their number.
int SetAsideForcedBins(std::vector<std::int64_t>& sizes, std::int64_t capacity) {
    const std::size_t n = sizes.size();
    UnusedItems unused(n);
    const std::size_t none = unused.none();
    // The unused item after (or before) `item`, passing over `skip`.
    const auto after = [&](std::size_t item, std::size_t skip) {
        const std::size_t found = unused.atOrAfter(item);
        return found == skip ? unused.atOrAfter(skip + 1) : found;
    };
    const auto before = [&](std::size_t item, std::size_t skip) {
        const std::size_t found = unused.atOrBefore(item);
        return found == skip ? (skip == 0 ? none : unused.atOrBefore(skip - 1)) : found;
    };
    int bins = 0;
    for (std::size_t first = unused.atOrAfter(0); first < n; first = unused.atOrAfter(first + 1)) {
        const std::int64_t room = capacity - sizes[first];
        // Partners may be larger than the item itself when it is not the largest left.
        const std::size_t fit = after(
            std::lower_bound(sizes.begin(), sizes.end(), room, std::greater<>()) - sizes.begin(),
            first);
        const std::size_t smallest = n == 0 ? none : before(n - 1, first);
        const std::size_t second =
            smallest == none || smallest == 0 ? none : before(smallest - 1, first);
        const bool nothingFits = fit == none;
        const bool exactFill = !nothingFits && sizes[fit] == room;
        const bool noPairFits = second == none || sizes[smallest] + sizes[second] > room;
        if (!nothingFits && !exactFill && !noPairFits) continue;
        unused.use(first);
        if (!nothingFits) unused.use(fit);
        ++bins;
    }
    std::vector<std::int64_t> kept;
    for (std::size_t k = unused.atOrAfter(0); k < n; k = unused.atOrAfter(k + 1))
        kept.push_back(sizes[k]);
    sizes = std::move(kept);
    return bins;
}

}  // namespace

int ReducedLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity) {
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    int best = BinLowerBound(sizes, capacity);
    if (capacity <= 0) return best;
    // Dropping one smallest item at a time, or a few at a time for very long lists.
    const std::size_t drop = std::max<std::size_t>(1, sizes.size() / 512);
    int setAside = 0;
    while (!sizes.empty()) {
        setAside += SetAsideForcedBins(sizes, capacity);
        best = std::max(best, setAside + BinLowerBound(sizes, capacity));
        sizes.resize(sizes.size() - std::min(drop, sizes.size()));
    }
    return best;
}

namespace {

// How many splits into fuller and emptier bins the counting bound may look at.
constexpr std::int64_t CountingLooks = 4'000'000;

}  // namespace

int CardinalityLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity, int from) {
    const int n = static_cast<int>(sizes.size());
    if (n == 0 || capacity <= 0) return std::max(from, 0);
    std::sort(sizes.begin(), sizes.end());
    // The most items one bin holds: the smallest ones, as many as fit together.
    int most = 0;
    WideInt smallest = 0;
    while (most < n && smallest + sizes[most] <= capacity) smallest += sizes[most++];
    if (most == 0) return std::max(from, n);
    // largest[v]: the v largest items together.
    std::vector<WideInt> largest(n + 1, 0);
    for (int v = 0; v < n; ++v) largest[v + 1] = largest[v] + sizes[n - 1 - v];
    const WideInt total = largest[n];
    // Every count below the one returned is ruled out, so stopping early still gives a bound.
    std::int64_t looks = 0;
    for (int bins = std::max(from, 1); bins < n; ++bins) {
        const WideInt room = WideProduct(bins, capacity) - total;
        if (room < 0 || WideProduct(bins, most) < n) continue;
        if ((looks += bins) > CountingLooks) return bins;
        // `fewer` bins hold fewer than the most items, the others exactly the most.
        for (int fewer = 0; fewer <= bins; ++fewer) {
            const std::int64_t rest = n - static_cast<std::int64_t>(most) * (bins - fewer);
            if (rest < 0 || rest > static_cast<std::int64_t>(most - 1) * fewer) continue;
            if (WideProduct(fewer, capacity) - largest[rest] <= room) return bins;
        }
    }
    return std::max(from, n);
}

}  // namespace kizamo
