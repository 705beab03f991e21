// Texture preparation: power-of-two resampling, the colour relative to the mean, and the halved
// levels for filtering at a distance.
#include "scene3d/RmTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kizamo {

namespace {

int PowerOfTwoAtMost(int side) {
    int p = 1;
    while (p * 2 <= side && p * 2 <= MaxTextureSide) p *= 2;
    return p;
}

// The nearest power of two (ties go up), so that a 100-texel side is not cut to 64.
int NearestPowerOfTwo(int side) {
    const int below = PowerOfTwoAtMost(side);
    if (below >= MaxTextureSide) return below;
    return side - below > below * 2 - side ? below * 2 : below;
}

int ShiftOf(int powerOfTwo) {
    int shift = 0;
    while ((1 << shift) < powerOfTwo) ++shift;
    return shift;
}

using Rgb = std::array<double, 3>;

Rgb ChannelsOf(Argb c) {
    return {double(RedOf(c)), double(GreenOf(c)), double(BlueOf(c))};
}

// The picture resampled to `width` × `height`, each output texel the average of the picture's
// area under it (wrapping, since textures repeat), in linear RGB sums.
std::vector<Rgb> Resample(const RgbaImage& picture, int width, int height) {
    std::vector<Rgb> out(std::size_t(width) * height);
    if (picture.width == width && picture.height == height) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = ChannelsOf(picture.pixels[i]);
        return out;
    }
    // Bilinear at the texel centre, with several taps when shrinking so nothing is skipped.
    const double sx = double(picture.width) / width, sy = double(picture.height) / height;
    const int tapsX = std::max(1, int(std::ceil(sx))), tapsY = std::max(1, int(std::ceil(sy)));
    auto at = [&](int x, int y) {
        x = ((x % picture.width) + picture.width) % picture.width;
        y = ((y % picture.height) + picture.height) % picture.height;
        return ChannelsOf(picture.pixel(x, y));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb sum{};
            for (int ty = 0; ty < tapsY; ++ty) {
                for (int tx = 0; tx < tapsX; ++tx) {
                    const double px = (x + (tx + 0.5) / tapsX) * sx - 0.5;
                    const double py = (y + (ty + 0.5) / tapsY) * sy - 0.5;
                    const int ix = int(std::floor(px)), iy = int(std::floor(py));
                    const double fx = px - ix, fy = py - iy;
                    const Rgb a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1),
                              d = at(ix + 1, iy + 1);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += (a[k] * (1 - fx) + b[k] * fx) * (1 - fy) +
                                  (c[k] * (1 - fx) + d[k] * fx) * fy;
                }
            }
            for (int k = 0; k < 3; ++k) sum[k] /= tapsX * tapsY;
            out[std::size_t(y) * width + x] = sum;
        }
    }
    return out;
}

}  // namespace

namespace {

// Channel sums of 0x00RRGGBB texels.
struct ChannelSums {
    std::uint64_t r = 0, g = 0, b = 0;
    void add(std::uint32_t t) {
        r += (t >> 16) & 0xFF;
        g += (t >> 8) & 0xFF;
        b += t & 0xFF;
    }
    std::uint32_t average(std::uint64_t count) const {
        const std::uint64_t half = count / 2;
        return std::uint32_t(((r + half) / count) << 16 | ((g + half) / count) << 8 |
                             ((b + half) / count));
    }
};

std::vector<std::uint32_t> PackedLevel(const RgbaImage& picture, int width, int height) {
    std::vector<std::uint32_t> out(std::size_t(width) * height);
    if (picture.width == width && picture.height == height) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = picture.pixels[i] & 0x00FFFFFFu;
        return out;
    }
    const std::vector<Rgb> resampled = Resample(picture, width, height);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto channel = [&](int k) {
            return std::uint32_t(std::clamp(int(resampled[i][k] + 0.5), 0, 255));
        };
        out[i] = channel(0) << 16 | channel(1) << 8 | channel(2);
    }
    return out;
}

}  // namespace

RmTextureImage MakeTextureImage(const RgbaImage& picture) {
    RmTextureImage texture;
    if (picture.isNull()) return texture;
    int width = NearestPowerOfTwo(picture.width), height = NearestPowerOfTwo(picture.height);
    std::vector<std::uint32_t> level = PackedLevel(picture, width, height);

    ChannelSums sums;
    for (std::uint32_t t : level) sums.add(t);
    const std::uint32_t mean = sums.average(level.size());
    // Gains in 16.16 fixed point that bring the mean to 128; a channel the picture hardly has
    // (a black texture) is kept as it is rather than blown up.
    auto gainOf = [](std::uint32_t m) { return (128u << 16) / std::max<std::uint32_t>(m, 16); };
    const std::uint32_t gainR = gainOf((mean >> 16) & 0xFF), gainG = gainOf((mean >> 8) & 0xFF),
                        gainB = gainOf(mean & 0xFF);
    auto normalised = [&](std::uint32_t t) {
        auto channel = [](std::uint32_t c, std::uint32_t gain) {
            return std::min<std::uint32_t>(255, (c * gain + 0x8000) >> 16);
        };
        return channel((t >> 16) & 0xFF, gainR) << 16 | channel((t >> 8) & 0xFF, gainG) << 8 |
               channel(t & 0xFF, gainB);
    };

    while (true) {
        RmTextureLevel out;
        out.width = width;
        out.height = height;
        out.widthShift = ShiftOf(width);
        out.texels.resize(level.size());
        for (std::size_t i = 0; i < level.size(); ++i) out.texels[i] = normalised(level[i]);
        texture.levels.push_back(std::move(out));
        if (width == 1 && height == 1) break;

        // Halve each side that can still be halved, averaging the texels it merges.
        const int nextWidth = std::max(1, width / 2), nextHeight = std::max(1, height / 2);
        const int stepX = width / nextWidth, stepY = height / nextHeight;
        std::vector<std::uint32_t> next(std::size_t(nextWidth) * nextHeight);
        for (int y = 0; y < nextHeight; ++y) {
            for (int x = 0; x < nextWidth; ++x) {
                ChannelSums sum;
                for (int dy = 0; dy < stepY; ++dy)
                    for (int dx = 0; dx < stepX; ++dx)
                        sum.add(level[std::size_t(y * stepY + dy) * width + x * stepX + dx]);
                next[std::size_t(y) * nextWidth + x] = sum.average(std::uint64_t(stepX) * stepY);
            }
        }
        level = std::move(next);
        width = nextWidth;
        height = nextHeight;
    }
    return texture;
}

}  // namespace kizamo
