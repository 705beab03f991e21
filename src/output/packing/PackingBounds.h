// Lower bounds on the number of bins: no packing of the sizes into bins of the capacity uses fewer.
#pragma once

#include <cstdint>
#include <vector>

namespace kizamo {

// The larger of the sum bound and Martello and Toth's L2 over distinct sizes in descending order
// with their counts. A size above the capacity counts as a bin of its own.
int BinLowerBound(const std::int64_t* sizes, const int* counts, int classes, std::int64_t capacity);

// The same over a plain list of sizes in any order.
int BinLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity);

// Martello and Toth's L3: bins that some best packing is sure to contain are set aside (an item
// that nothing fits beside, or beside which one item beats every pair), L2 bounds the rest, and
// the smallest item is dropped in turn to let more bins be set aside. Never below L2.
int ReducedLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity);

// The fewest bins, no fewer than `from`, that hold the sizes (each within the capacity, any order)
// when counting how many items a bin can take. Most bins take the most items a bin can hold;
// the others hold the rest, and since those are at best the largest items, their bins leave
// room that all the bins' room together must cover. Where a bar takes three or four items of
// about a quarter, this is often a bin above the relaxation over bar patterns.
int CardinalityLowerBound(std::vector<std::int64_t> sizes, std::int64_t capacity, int from);

}  // namespace kizamo
