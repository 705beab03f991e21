// Wood pictures from growth-ring fields warped by value noise: side grain, end grain and the
// 3D wood texture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "app/ProceduralArt.h"

namespace kizamo {

namespace {

constexpr double TwoPi = 6.28318530717959;

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h = (h ^ std::uint32_t(x) * 0x85EBCA6Bu);
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h = (h ^ std::uint32_t(y) * 0x27D4EB2Fu);
    h = (h ^ (h >> 16)) * 0x7FEB352Du;
    h = (h ^ (h >> 15)) * 0x846CA68Bu;
    return h ^ (h >> 16);
}

double Unit(std::uint32_t h) {
    return h / 4294967296.0;
}

int WrapIndex(int i, int period) {
    if (period <= 0) return i;
    i %= period;
    return i < 0 ? i + period : i;
}

// Smooth value noise in -1..1. A period (in lattice cells, 0 for none) makes it repeat.
double Noise(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double tx = fade(x - fx), ty = fade(y - fy);
    auto at = [&](int dx, int dy) {
        return 2 * Unit(Hash(WrapIndex(ix + dx, periodX), WrapIndex(iy + dy, periodY), seed)) - 1;
    };
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

// Octaves of Noise, each twice as fine and half as strong; about -1..1.
double Fbm(double x, double y, std::uint32_t seed, int octaves, int periodX = 0, int periodY = 0) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * Noise(x, y, seed + 101 * i, periodX, periodY);
        total += amplitude;
        x *= 2, y *= 2, periodX *= 2, periodY *= 2, amplitude *= 0.5;
    }
    return sum / total;
}

double SmoothStep(double from, double to, double t) {
    t = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Spruce-pine-fir: pale straw early wood, orange-brown late wood.
struct Palette {
    Rgb early;
    Rgb late;
};
constexpr Palette SideGrainColours{{238, 212, 166}, {201, 146, 84}};
constexpr Palette EndGrainColours{{228, 196, 146}, {186, 128, 70}};

// What one point of wood looks like, before colouring.
struct WoodSample {
    double ring = 0;      // growth rings counted from the pith; the fraction is the place in a ring
    double strength = 1;  // how dark this ring's late wood gets, 0..1
    double tone = 0;      // slow lightness drift, about -1..1
    double fibre = 0;     // fine streaks, about -1..1
};

// Pale early wood darkens gradually into late wood, which stops sharply where the next year's
// early wood begins.
double LateWood(double placeInRing) {
    return SmoothStep(0.55, 0.92, placeInRing) * (1 - SmoothStep(0.96, 1.0, placeInRing));
}

Rgb Colour(const WoodSample& s, const Palette& p) {
    const double late = LateWood(s.ring - std::floor(s.ring)) * s.strength;
    const double light = 1 + 0.045 * s.tone + 0.03 * s.fibre;
    auto mix = [&](double e, double l) { return (e + (l - e) * late) * light; };
    return {mix(p.early.r, p.late.r), mix(p.early.g, p.late.g), mix(p.early.b, p.late.b)};
}

// Each ring's late wood has its own darkness, so the lines are not all alike.
double RingStrength(int ring, std::uint32_t seed) {
    return 0.6 + 0.4 * Unit(Hash(ring, 0, seed));
}

// Renders with 3×3 samples a pixel so thin late-wood lines stay smooth.
RgbaImage Render(int width, int height, const std::function<Rgb(double, double)>& colourAt) {
    RgbaImage image(width, height);
    constexpr int n = 3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb sum;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Rgb c = colourAt(x + (sx + 0.5) / n, y + (sy + 0.5) / n);
                    sum.r += c.r, sum.g += c.g, sum.b += c.b;
                }
            }
            auto channel = [](double v) {
                return int(std::lround(std::clamp(v / (n * n), 0.0, 255.0)));
            };
            image.setPixel(x, y, MakeRgb(channel(sum.r), channel(sum.g), channel(sum.b)));
        }
    }
    return image;
}

// Side grain with the grain along u: a board face cut at a slight slant past the pith, so the rings
// cross it in long flat arches. u and v are in board widths.
WoodSample SideGrainAt(double u, double v) {
    constexpr std::uint32_t seed = 17;
    const double depth = 0.5 + 0.03 * u + 0.05 * Fbm(u * 0.3, 0.5, seed, 2);
    const double across = v - 0.47 + 0.05 * Fbm(u * 0.4, 0.5, seed + 1, 2) +
                          0.015 * Fbm(u * 1.5, v * 0.8, seed + 6, 2);
    const double radius = std::sqrt(depth * depth + across * across);
    WoodSample s;
    s.ring = radius / 0.055 + 0.25 * Fbm(u * 0.6, v * 1.5, seed + 2, 3);
    s.strength = RingStrength(int(std::floor(s.ring)), seed + 3);
    s.tone = Fbm(u * 0.5, v * 1.4, seed + 4, 3);
    s.fibre = Noise(u * 3, v * 30, seed + 5);
    return s;
}

}  // namespace

RgbaImage DrawSideGrain(GrainDirection direction) {
    constexpr int length = 256, across = 64;
    const RgbaImage horizontal = Render(length, across, [](double x, double y) {
        return Colour(SideGrainAt(x / across, y / across), SideGrainColours);
    });
    if (direction == GrainDirection::Horizontal) return horizontal;
    // The vertical picture is the same board turned a quarter, its start at the top.
    RgbaImage vertical(across, length);
    for (int y = 0; y < length; ++y)
        for (int x = 0; x < across; ++x)
            vertical.setPixel(x, y, horizontal.pixel(y, across - 1 - x));
    return vertical;
}

RgbaImage DrawEndGrain() {
    constexpr int size = 256;
    constexpr std::uint32_t seed = 29;
    return Render(size, size, [](double x, double y) {
        const double u = x / size, v = y / size;
        // The pith lies below the picture, so the rings show as arcs.
        const double dx = u - 0.45, dy = v - 1.12;
        const double radius = std::sqrt(dx * dx + dy * dy);
        const double angle = std::atan2(dx, -dy);
        WoodSample s;
        s.ring = radius / 0.09 + 0.25 * Fbm(u * 2.2, v * 2.2, seed, 2);
        s.strength = RingStrength(int(std::floor(s.ring)), seed + 1);
        s.tone = Fbm(u * 1.5, v * 1.5, seed + 2, 3);
        s.fibre = 0.6 * Noise(angle * 140, radius * 6, seed + 3);  // faint rays
        return Colour(s, EndGrainColours);
    });
}

RgbaImage DrawWoodTexture() {
    constexpr int size = 256;
    constexpr int rings = 12;
    constexpr std::uint32_t seed = 43;
    return Render(size, size, [](double x, double y) {
        // All noise repeats once per picture and the ring count is whole, so the texture tiles.
        const double u = x / size, v = y / size;
        WoodSample s;
        s.ring = rings * v + 0.45 * rings * std::sin(TwoPi * v) / TwoPi +
                 0.3 * Fbm(u * 2, v * 2, seed, 3, 2, 2);
        s.strength = RingStrength(WrapIndex(int(std::floor(s.ring)), rings), seed + 1);
        s.tone = Fbm(u * 2, v * 3, seed + 2, 3, 2, 3);
        s.fibre = Noise(u * 12, v * 150, seed + 3, 12, 150);
        return Colour(s, SideGrainColours);
    });
}

}  // namespace kizamo
