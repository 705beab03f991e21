// Whether a packing is sound: every item in exactly one bin, no bin empty or overfilled.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "output/packing/PackingInstance.h"

namespace kizamo::test {

// Checks the bins place each of the classes' items once, none is empty, and none holds more than
// the capacity.
inline void ExpectSoundPacking(const ItemBins& bins, const std::vector<std::int64_t>& sizes,
                               std::int64_t capacity) {
    std::vector<int> placed(sizes.size(), 0);
    for (const std::vector<int>& bin : bins) {
        EXPECT_FALSE(bin.empty());
        std::int64_t load = 0;
        for (int item : bin) {
            ASSERT_GE(item, 0);
            ASSERT_LT(item, static_cast<int>(sizes.size()));
            ++placed[item];
            load += sizes[item];
        }
        EXPECT_LE(load, capacity);
    }
    for (int count : placed) EXPECT_EQ(count, 1);
}

}  // namespace kizamo::test
