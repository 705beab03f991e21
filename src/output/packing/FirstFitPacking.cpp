// First fit over the plan's order, the plan every other plan is measured against.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "output/packing/BarMeasure.h"
#include "output/packing/OptimalPacking.h"

namespace kizamo {

PackingResult PackFirstFit(const PackingRequest& request) {
    const BarMeasure measure(request);
    const std::vector<double>& lengths = request.lengths;
    const std::size_t count = lengths.size();
    std::vector<bool> placed(count, false);
    PackingResult result;
    std::size_t first = 0;
    for (;;) {
        while (first < count && placed[first]) ++first;
        if (first == count) break;
        PackedBar bar;
        placed[first] = true;
        bar.pieces.push_back(static_cast<int>(first));
        // A piece no stock piece can give is shown on a bar of its own rather than left out.
        if (!measure.fitsEmptyBar(static_cast<int>(first))) {
            bar.tooLong = true;
            result.bars.push_back(std::move(bar));
            continue;
        }
        std::int64_t free = measure.emptyRoom - *measure.needOf(static_cast<int>(first));
        for (std::size_t k = first + 1; k < count; ++k) {
            if (placed[k]) continue;
            const std::optional<std::int64_t>& room = measure.needOf(static_cast<int>(k));
            if (!room || *room > free) continue;
            placed[k] = true;
            bar.pieces.push_back(static_cast<int>(k));
            free -= *room;
        }
        result.bars.push_back(std::move(bar));
    }
    return result;
}

}  // namespace kizamo
