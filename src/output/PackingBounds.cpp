// The sum bound and Martello and Toth's L2, in one pass over the distinct sizes.
#include "output/PackingBounds.h"

#include <algorithm>
#include <functional>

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

// Takes out of `sizes` (descending) bins that some best packing contains, largest item first: an
// item with nothing fitting beside it, with an item filling its room exactly, or with no two
// items fitting beside it (then the largest that fits is as good as any). Returns their number.
int SetAsideForcedBins(std::vector<std::int64_t>& sizes, std::int64_t capacity) {
    const std::size_t n = sizes.size();
    std::vector<bool> used(n, false);
    int bins = 0;
    for (std::size_t first = 0; first < n; ++first) {
        if (used[first]) continue;
        const std::int64_t room = capacity - sizes[first];
        // Partners may be larger than the item itself when it is not the largest left.
        std::size_t fit =
            std::lower_bound(sizes.begin(), sizes.end(), room, std::greater<>()) - sizes.begin();
        while (fit < n && (used[fit] || fit == first)) ++fit;
        std::size_t smallest = n, second = n;  // the two smallest unused items besides `first`
        for (std::size_t k = n; k-- > 0 && second == n;) {
            if (used[k] || k == first) continue;
            (smallest == n ? smallest : second) = k;
        }
        const bool nothingFits = fit == n;
        const bool exactFill = !nothingFits && sizes[fit] == room;
        const bool noPairFits = second == n || sizes[smallest] + sizes[second] > room;
        if (!nothingFits && !exactFill && !noPairFits) continue;
        used[first] = true;
        if (!nothingFits) used[fit] = true;
        ++bins;
    }
    std::vector<std::int64_t> kept;
    for (std::size_t k = 0; k < n; ++k)
        if (!used[k]) kept.push_back(sizes[k]);
    sizes = std::move(kept);
    return bins;
}

}  // namespace

int ReducedLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity) {
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    int best = BinLowerBound(sizes, capacity);
    if (capacity <= 0) return best;
    int setAside = 0;
    while (!sizes.empty()) {
        setAside += SetAsideForcedBins(sizes, capacity);
        best = std::max(best, setAside + BinLowerBound(sizes, capacity));
        if (!sizes.empty()) sizes.pop_back();
    }
    return best;
}

}  // namespace kizamo
