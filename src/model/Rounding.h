// Whole numbers as the program rounds them: halves go to the even neighbour.
#pragma once

#include <algorithm>
#include <cmath>

namespace kizamo {

// Rounds to the nearest whole number, halves to even (the default rounding mode), held inside
// ±limit so that the result fits the field it goes to; a value that is not a number, or infinite,
// gives 0.
inline int RoundHalfEven(double v, double limit = 1e9) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limit, limit)));
}

}  // namespace kizamo
