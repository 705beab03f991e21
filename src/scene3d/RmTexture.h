// Textures of the 3D engine: a picture resampled to power-of-two sides with its chain of halved
// copies, held so that the rasteriser can filter without any work per texture at draw time.
#pragma once

#include <cstdint>
#include <vector>

#include "model/RgbaImage.h"

namespace kizamo {

// Texels are stored as 0x00RRGGBB relative to the picture's mean colour: 128 means "as bright as
// the mean" in that channel, so a textured face keeps its own colour on average and the texture
// only adds the grain. Levels halve down to 1×1.
struct RmTextureLevel {
    int width = 0;   // a power of two
    int height = 0;  // a power of two
    int widthShift = 0;
    std::vector<std::uint32_t> texels;  // row by row
};

struct RmTextureImage {
    std::vector<RmTextureLevel> levels;
    bool empty() const { return levels.empty(); }
};

// The largest side a texture keeps; bigger pictures are scaled down.
constexpr int MaxTextureSide = 1024;

// Builds the levels from `picture` (alpha is ignored). An empty picture gives an empty texture.
RmTextureImage MakeTextureImage(const RgbaImage& picture);

// A mix of two texels, `f` in 0..256 towards b; red and blue share one word, green has its own.
inline std::uint32_t MixTexels(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t rb = (((a & 0xFF00FF) * (256 - f) + (b & 0xFF00FF) * f) >> 8) & 0xFF00FF;
    const std::uint32_t g = (((a & 0x00FF00) * (256 - f) + (b & 0x00FF00) * f) >> 8) & 0x00FF00;
    return rb | g;
}

// A texel of `level` filtered between its four neighbours. fu and fv are positions in texels with
// eight fraction bits, already moved back by half a texel (128) so that whole numbers fall on
// texel centres; they wrap around the level's sides.
inline std::uint32_t SampleBilinear(const RmTextureLevel& level, std::int64_t fu, std::int64_t fv) {
    const std::uint32_t maskU = std::uint32_t(level.width - 1);
    const std::uint32_t maskV = std::uint32_t(level.height - 1);
    const std::uint32_t x0 = std::uint32_t(fu >> 8) & maskU, x1 = (x0 + 1) & maskU;
    const std::uint32_t y0 = std::uint32_t(fv >> 8) & maskV, y1 = (y0 + 1) & maskV;
    const std::uint32_t fx = std::uint32_t(fu) & 0xFF, fy = std::uint32_t(fv) & 0xFF;
    const std::uint32_t* r0 = level.texels.data() + (y0 << level.widthShift);
    const std::uint32_t* r1 = level.texels.data() + (y1 << level.widthShift);
    return MixTexels(MixTexels(r0[x0], r0[x1], fx), MixTexels(r1[x0], r1[x1], fx), fy);
}

}  // namespace kizamo
