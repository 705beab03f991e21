// A plain RGBA raster: the program's drawn bitmaps and the 3D renderer's frames live in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kizamo {

// 0xAARRGGBB with straight (not premultiplied) alpha: the layout of QImage::Format_ARGB32, so
// the windows can wrap `pixels` in a QImage without converting.
using Argb = std::uint32_t;

constexpr Argb MakeArgb(int a, int r, int g, int b) {
    return (Argb(a & 0xFF) << 24) | (Argb(r & 0xFF) << 16) | (Argb(g & 0xFF) << 8) | Argb(b & 0xFF);
}
constexpr Argb MakeRgb(int r, int g, int b) {
    return MakeArgb(255, r, g, b);
}
constexpr int AlphaOf(Argb c) {
    return int(c >> 24);
}
constexpr int RedOf(Argb c) {
    return int((c >> 16) & 0xFF);
}
constexpr int GreenOf(Argb c) {
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(Argb c) {
    return int(c & 0xFF);
}

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;  // row by row from the top, `width` pixels a row, no padding

    RgbaImage() = default;
    // Negative sizes give an empty image.
    RgbaImage(int w, int h, Argb fillColour = 0)
        : width(w > 0 && h > 0 ? w : 0),
          height(w > 0 && h > 0 ? h : 0),
          pixels(std::size_t(width) * std::size_t(height), fillColour) {}

    bool isNull() const { return pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Callers keep (x, y) inside; contains() tells.
    Argb pixel(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
    void setPixel(int x, int y, Argb c) { pixels[std::size_t(y) * std::size_t(width) + x] = c; }
    Argb* row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    const Argb* row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }

    void fill(Argb c) { pixels.assign(pixels.size(), c); }
};

}  // namespace kizamo
