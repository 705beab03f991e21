// Screen units: positions are kept in twips (1/1440 inch) and shown at 15 twips per pixel.
#pragma once

#include <cmath>

namespace kizamo {

constexpr int TwipsPerPixel = 15;

// Nearest whole pixel; layout values are already whole pixels, so nothing is lost for them.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

}  // namespace kizamo
