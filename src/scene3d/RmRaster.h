// The rasteriser of the 3D engine: convex faces in camera space are clipped against the near plane
// and a band around the view, projected, and filled into colour, depth and id buffers in one pass,
// so that a pick reads exactly what was drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "model/RgbaImage.h"
#include "scene3d/RmMath.h"
#include "scene3d/RmTexture.h"

namespace kizamo {

// The buffers of one viewport. Depth holds 1/z (0 = nothing drawn, larger = nearer); ids hold the
// handle of the visual drawn at a pixel (0 = background).
struct RasterTarget {
    RgbaImage colour;
    std::vector<float> depth;
    std::vector<std::uint32_t> ids;

    int width() const { return colour.width; }
    int height() const { return colour.height; }
    // False when the buffers cannot be had (the sizes are then 0).
    bool resize(int width, int height);
    void clear(Argb background);
};

// Half the smaller side of the view seen at distance 1, and the near plane: a board design some
// 60 units in front of the camera fills a good part of the view, as in a product photograph.
constexpr float RenderViewField = 0.5f;
constexpr float RenderNearPlane = 1.0f;

// Camera space to pixels: x right, y up, z away from the eye at the origin.
struct RasterProjection {
    float focal = 1;  // pixels per unit of x/z
    float centreX = 0;
    float centreY = 0;
    float nearZ = 1;  // nothing nearer than this is drawn
    // Faces are cut to the view plus this margin, so no pixel position grows without bound.
    float guardPixels = 64;

    static RasterProjection forTarget(int width, int height, float field, float nearZ);
};

// One corner of a face: its camera-space position, texture coordinates and lit colour (0..255 a
// channel, may exceed 255 before the texture darkens it).
struct RasterCorner {
    RmVector p;
    float u = 0;
    float v = 0;
    float r = 0;
    float g = 0;
    float b = 0;
};

enum class TextureFilter { Bilinear, Trilinear };

struct RasterFace {
    const RasterCorner* corners = nullptr;
    int count = 0;
    int alpha = 255;  // below 255: blended over what is there, depth not written
    std::uint32_t id = 0;
    const RmTextureImage* texture = nullptr;  // nothing: the colour alone
    bool perspective = true;                  // perspective-correct texture coordinates
    TextureFilter filter = TextureFilter::Bilinear;
};

// Fills the face, testing and (when opaque) writing depth; ids follow the colour.
void FillFace(RasterTarget& target, const RasterProjection& projection, const RasterFace& face);

// Only the depth and ids of the face, for a wireframe whose picks still hit the whole board.
void FillFaceDepthAndId(RasterTarget& target, const RasterProjection& projection,
                        const RasterFace& face);

// The outline of the face in its first corner's colour (unlit), without a depth test.
void DrawFaceEdges(RasterTarget& target, const RasterProjection& projection,
                   const RasterFace& face);

}  // namespace kizamo
