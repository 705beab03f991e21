// Clipping, projection and span filling. Faces are fans of triangles walked row by row; a pixel
// belongs to a triangle when its centre lies inside (left and top edges included), so faces that
// share an edge neither leave gaps nor blend a seam twice.
#include "scene3d/RmRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <utility>

namespace kizamo {

// All three buffers get one entry per pixel of the colour image. If any allocation fails, every
// buffer is emptied, so the target never holds buffers of different sizes.
bool RasterTarget::resize(int width, int height) {
    try {
        colour = RgbaImage(width, height);
        depth.assign(colour.pixels.size(), 0.0f);
        ids.assign(colour.pixels.size(), 0u);
        return true;
    } catch (const std::bad_alloc&) {
        colour = RgbaImage();
        depth.clear();
        ids.clear();
        return false;
    }
}

// The background is always written opaque. Depth holds 1/z, with larger meaning nearer, so 0 lets
// any face in front of the camera pass the depth test. Id 0 marks a pixel that no face covers.
void RasterTarget::clear(Argb background) {
    colour.fill(background | 0xFF000000u);
    std::fill(depth.begin(), depth.end(), 0.0f);
    std::fill(ids.begin(), ids.end(), 0u);
}

RasterProjection RasterProjection::forTarget(int width, int height, float field, float nearZ) {
    RasterProjection p;
    // The field is half the view's smaller side seen at distance 1.
    p.focal = 0.5f * float(std::max(1, std::min(width, height))) / field;
    p.centreX = 0.5f * float(width);
    p.centreY = 0.5f * float(height);
    p.nearZ = nearZ;
    return p;
}

namespace {

// Corners beyond this count are not read by the clipper or the edge drawer.
constexpr int MaxCorners = 64;               // a face never holds more (the library's cap)
constexpr int MaxClipped = MaxCorners + 6;   // each plane can add one corner
constexpr float MaxTextureRepeats = 1.0e5f;  // more than this shows the mean colour anyway

// Inside when a*x + b*y + c*z + d >= 0.
struct Plane {
    float a, b, c, d;
    float distance(RmVector p) const { return a * p.x + b * p.y + c * p.z + d; }
};

std::array<Plane, 5> ClipPlanes(const RasterProjection& pr, int width, int height) {
    // The side planes lie guardPixels outside the viewport edges, so clipping rarely cuts near the
    // visible border. Whatever falls in that band is dropped by the row and column limits of
    // FillTriangle and the bounds check of Plot.
    const float gx = (0.5f * float(width) + pr.guardPixels) / pr.focal;
    const float gy = (0.5f * float(height) + pr.guardPixels) / pr.focal;
    // In order: near (z ≥ nearZ), right (x ≤ gx·z), left (x ≥ −gx·z), top (y ≤ gy·z), bottom (y ≥
    // −gy·z).
    return {{{0, 0, 1, -pr.nearZ}, {-1, 0, gx, 0}, {1, 0, gx, 0}, {0, -1, gy, 0}, {0, 1, gy, 0}}};
}

RasterCorner Mix(const RasterCorner& a, const RasterCorner& b, float t) {
    RasterCorner c;
    // Position, texture coordinates and colour are mixed linearly in camera space, where the
    // planes live. A point halfway along the edge therefore gets halfway values.
    c.p = a.p + (b.p - a.p) * t;
    c.u = a.u + (b.u - a.u) * t;
    c.v = a.v + (b.v - a.v) * t;
    c.r = a.r + (b.r - a.r) * t;
    c.g = a.g + (b.g - a.g) * t;
    c.b = a.b + (b.b - a.b) * t;
    return c;
}

// Sutherland–Hodgman against every plane; returns the corner count left in `out`.
int ClipPolygon(const RasterFace& face, const std::array<Plane, 5>& planes,
                std::array<RasterCorner, MaxClipped>& out) {
    // A face with more than MaxCorners corners is cut to its first MaxCorners.
    const int count = std::min(face.count, MaxCorners);
    bool allInside = true;
    // This is the quick path. A NaN distance fails the >= test, so it sends the face to the full
    // clip, which then drops it as not finite.
    for (int i = 0; i < count && allInside; ++i)
        for (const Plane& plane : planes)
            if (!(plane.distance(face.corners[i].p) >= 0)) allInside = false;
    std::copy(face.corners, face.corners + count, out.begin());
    if (allInside) return count;

    std::array<RasterCorner, MaxClipped> scratch;
    int n = count;
    for (const Plane& plane : planes) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const RasterCorner& a = out[i];
            const RasterCorner& b = out[(i + 1) % n];
            const float da = plane.distance(a.p), db = plane.distance(b.p);
            // A corner at infinity or NaN makes the whole face vanish rather than produce wild
            // screen positions.
            if (!std::isfinite(da) || !std::isfinite(db)) return 0;
            // The inside corner is kept. Where the edge crosses the plane, the crossing is added
            // at t = da/(da − db). For example, da = 2 and db = −2 give the midpoint.
            if (da >= 0) scratch[m++] = a;
            if ((da >= 0) != (db >= 0) && m < MaxClipped) scratch[m++] = Mix(a, b, da / (da - db));
        }
        n = std::min(m, MaxClipped);
        std::copy(scratch.begin(), scratch.begin() + n, out.begin());
        // Fewer than three corners left means the face lies wholly outside this plane.
        if (n < 3) return 0;
    }
    return n;
}

// A corner on the screen: attributes that vary linearly across the pixels.
struct ScreenVertex {
    float x, y;
    // Only these quantities vary linearly across the screen: 1/z, u/z, v/z and the colour.
    // Dividing by iz per pixel or chunk recovers u and v.
    float iz;    // 1/z
    float s, t;  // u/z and v/z (or u and v for affine texturing)
    float r, g, b;
};

constexpr int AttributeCount = 6;  // iz, s, t, r, g, b

struct Attributes {
    float value[AttributeCount];
};

Attributes AttributesOf(const ScreenVertex& v) {
    // The order here is the index order FillSpan reads: 0 is iz, 1–2 are s and t, 3–5 are r, g and
    // b.
    return {{v.iz, v.s, v.t, v.r, v.g, v.b}};
}

// What a span needs besides its attributes.
struct Shading {
    const RmTextureLevel* near = nullptr;  // the sharper level
    const RmTextureLevel* far = nullptr;   // the blurrier level, for trilinear filtering
    // 256 means the blurrier level alone and 0 means the sharper level alone.
    std::uint32_t farWeight = 0;           // 0..256
    float scaleU0 = 0, scaleV0 = 0, scaleU1 = 0, scaleV1 = 0;
    // 256 covers fully and 0 leaves the pixel as it was.
    std::uint32_t alpha = 256;  // 0..256
    std::uint32_t id = 0;
};

inline std::uint32_t Clamp255(std::int32_t v) {
    return std::uint32_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Each combination is its own template instance, so a span tests its flags at compile time and
// never per pixel.
enum SpanFlags { Textured = 1, Perspective = 2, Trilinear = 4, Blend = 8, DepthOnly = 16 };

// Pixels between two exact perspective divisions; in between the texture position steps
// linearly, which no one can tell apart at this length.
constexpr int ChunkPixels = 16;

// Texture positions (eight fraction bits, texel centres on whole numbers) of both levels.
struct TexturePosition {
    std::int64_t u0, v0, u1, v1;
};

template <int Flags>
TexturePosition TextureAt(float iz, float s, float t, const Shading& sh) {
    float u = s, v = t;
    if constexpr ((Flags & Perspective) != 0) {
        const float w = 1.0f / iz;
        u *= w;
        v *= w;
    }
    // Eight fraction bits times the level size turn u into texels. Taking off 128, half a texel,
    // puts texel centres on whole numbers. For example, width 64 and u = 0.5 give 8192 − 128 =
    // 8064, which is 31.5: halfway between texels 31 and 32.
    TexturePosition p{std::int64_t(u * sh.scaleU0) - 128, std::int64_t(v * sh.scaleV0) - 128, 0, 0};
    if constexpr ((Flags & Trilinear) != 0) {
        p.u1 = std::int64_t(u * sh.scaleU1) - 128;
        p.v1 = std::int64_t(v * sh.scaleV1) - 128;
    }
    return p;
}

// One pixel's colour: the lit colour (16.16 fixed point), darkened or lightened by the texel
// around 128, held to 0..255, blended or written with its depth.
template <int Flags>
inline void Shade(Argb& pixel, float& depth, std::uint32_t& id, float iz, std::int32_t r,
                  std::int32_t g, std::int32_t b, const TexturePosition& at, const Shading& sh) {
    // The colour enters as 16.16 fixed point of a 0..255 value. Shifting drops the fraction.
    std::int32_t R = r >> 16, G = g >> 16, B = b >> 16;
    if constexpr ((Flags & Textured) != 0) {
        std::uint32_t texel = SampleBilinear(*sh.near, at.u0, at.v0);
        if constexpr ((Flags & Trilinear) != 0)
            texel = MixTexels(texel, SampleBilinear(*sh.far, at.u1, at.v1), sh.farWeight);
        // Multiplying by the texel and shifting by 7 leaves a texel of 128 neutral: (128·R) >> 7 =
        // R. 255 nearly doubles the colour and 0 blackens it, before the clamp below.
        R = (std::int32_t((texel >> 16) & 0xFF) * R) >> 7;
        G = (std::int32_t((texel >> 8) & 0xFF) * G) >> 7;
        B = (std::int32_t(texel & 0xFF) * B) >> 7;
    }
    std::uint32_t cr = Clamp255(R), cg = Clamp255(G), cb = Clamp255(B);
    if constexpr ((Flags & Blend) != 0) {
        const Argb dst = pixel;
        const std::uint32_t keep = 256 - sh.alpha;
        // The result is source·alpha + destination·(256 − alpha), divided by 256. With alpha 129
        // the mix is about half and half.
        cr = (cr * sh.alpha + ((dst >> 16) & 0xFF) * keep) >> 8;
        cg = (cg * sh.alpha + ((dst >> 8) & 0xFF) * keep) >> 8;
        cb = (cb * sh.alpha + (dst & 0xFF) * keep) >> 8;
    } else {
        // Only opaque pixels write depth. A blended face therefore never hides a face drawn after
        // it, which is why blended faces are drawn far to near. The id is still written.
        depth = iz;
    }
    pixel = 0xFF000000u | (cr << 16) | (cg << 8) | cb;
    id = sh.id;
}

inline std::int32_t Fixed(float v) {
    // Example: 1.5 becomes 98304, which is 1.5 × 65536.
    return std::int32_t(v * 65536.0f);
}

template <int Flags>
void FillSpan(Argb* colour, float* depth, std::uint32_t* ids, int x0, int x1, Attributes a,
              const Attributes& dx, const Shading& sh) {
    float iz = a.value[0];
    const float diz = dx.value[0];
    if constexpr ((Flags & DepthOnly) != 0) {
        for (int x = x0; x < x1; ++x, iz += diz) {
            // The test is strictly greater, so at equal depth the face drawn first keeps the
            // pixel. This pass sets depth and id but leaves colour alone.
            if (iz > depth[x]) {
                depth[x] = iz;
                ids[x] = sh.id;
            }
        }
        return;
    } else {
        // Colours in 16.16 fixed point: no float conversion per pixel.
        std::int32_t r = Fixed(a.value[3]), g = Fixed(a.value[4]), b = Fixed(a.value[5]);
        const std::int32_t dr = Fixed(dx.value[3]), dg = Fixed(dx.value[4]),
                           db = Fixed(dx.value[5]);
        if constexpr ((Flags & Textured) == 0) {
            const TexturePosition none{};
            for (int x = x0; x < x1; ++x, iz += diz, r += dr, g += dg, b += db)
                if (iz > depth[x]) Shade<Flags>(colour[x], depth[x], ids[x], iz, r, g, b, none, sh);
            return;
        } else {
            float s = a.value[1], t = a.value[2];
            // The texture position is exact at the span's start and at each chunk end. Only the
            // pixels between chunk ends are stepped.
            TexturePosition at = TextureAt<Flags>(iz, s, t, sh);
            for (int x = x0; x < x1;) {
                const int n = std::min(ChunkPixels, x1 - x);
                const float izEnd = iz + diz * float(n), sEnd = s + dx.value[1] * float(n),
                            tEnd = t + dx.value[2] * float(n);
                const TexturePosition end = TextureAt<Flags>(izEnd, sEnd, tEnd, sh);
                // Integer division drops up to n − 1 units, each 1/256 of a texel, per chunk.
                // Setting at to end below takes that loss back.
                const TexturePosition step{(end.u0 - at.u0) / n, (end.v0 - at.v0) / n,
                                           (end.u1 - at.u1) / n, (end.v1 - at.v1) / n};
                for (int i = 0; i < n; ++i, ++x) {
                    if (iz > depth[x])
                        Shade<Flags>(colour[x], depth[x], ids[x], iz, r, g, b, at, sh);
                    iz += diz;
                    r += dr;
                    g += dg;
                    b += db;
                    at.u0 += step.u0;
                    at.v0 += step.v0;
                    at.u1 += step.u1;
                    at.v1 += step.v1;
                }
                // Each chunk starts from exact values, so long spans do not drift.
                iz = izEnd;
                s = sEnd;
                t = tEnd;
                at = end;
            }
        }
    }
}

using SpanFunction = void (*)(Argb*, float*, std::uint32_t*, int, int, Attributes,
                              const Attributes&, const Shading&);

template <int... Flags>
constexpr std::array<SpanFunction, sizeof...(Flags)> SpanTable(
    std::integer_sequence<int, Flags...>) {
    // Element i is FillSpan<i>, so Spans[flags] selects the instance for any mix of flags below
    // 17.
    return {&FillSpan<Flags>...};
}
// Indexed by the flags; index DepthOnly is the depth-and-id fill.
constexpr auto Spans = SpanTable(std::make_integer_sequence<int, 17>{});

// x of the edge from p to q (p first in (y, x) order) at height y; both faces of a shared edge
// compute it the same way, so they meet without a gap or an overlap.
struct Edge {
    float x0, y0, slope;
    Edge(const ScreenVertex& p, const ScreenVertex& q)
        : x0(p.x), y0(p.y), slope(q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.0f) {}
    float at(float y) const { return x0 + (y - y0) * slope; }
};

bool Before(const ScreenVertex* a, const ScreenVertex* b) {
    // Ties in y are broken by x, so corners are always ordered the same way whatever order they
    // arrive in.
    return a->y < b->y || (a->y == b->y && a->x < b->x);
}

void FillTriangle(RasterTarget& target, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, SpanFunction span, const Shading& shading) {
    // Twice the signed area. Zero, tiny or NaN areas draw nothing, which also stops the divisions
    // below.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::fabs(area) > 1e-6f)) return;  // also not a number
    const float inverse = 1.0f / area;
    const Attributes va = AttributesOf(a), vb = AttributesOf(b), vc = AttributesOf(c);
    Attributes dx, dy;
    for (int k = 0; k < AttributeCount; ++k) {
        const float db = vb.value[k] - va.value[k], dc = vc.value[k] - va.value[k];
        // These are the plane gradients of each attribute, solved from the three corners. dx is
        // the change per pixel to the right and dy the change per row down.
        dx.value[k] = (db * (c.y - a.y) - dc * (b.y - a.y)) * inverse;
        dy.value[k] = (dc * (b.x - a.x) - db * (c.x - a.x)) * inverse;
    }

    const ScreenVertex* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, Before);
    const ScreenVertex &top = *v[0], &mid = *v[1], &bottom = *v[2];
    const Edge longEdge(top, bottom), upper(top, mid), lower(mid, bottom);

    const int width = target.width(), height = target.height();
    // A row is covered when its centre y + 0.5 lies in [top.y, bottom.y). For example, top.y = 2.5
    // takes row 2, and bottom.y = 5.5 stops before row 5.
    const int firstRow = std::max(0, int(std::ceil(top.y - 0.5f)));
    const int endRow = std::min(height, int(std::ceil(bottom.y - 0.5f)));
    for (int y = firstRow; y < endRow; ++y) {
        const float py = float(y) + 0.5f;
        const float xa = longEdge.at(py);
        // Rows whose centre lies above the middle corner take the upper short edge. The rest take
        // the lower one.
        const float xb = py < mid.y ? upper.at(py) : lower.at(py);
        const float left = std::min(xa, xb), right = std::max(xa, xb);
        // The same half-open rule applies across the row: left = 3.5 starts at pixel 3, and right
        // = 7.5 ends before pixel 7.
        const int x0 = std::max(0, int(std::ceil(left - 0.5f)));
        const int x1 = std::min(width, int(std::ceil(right - 0.5f)));
        if (x0 >= x1) continue;
        Attributes start;
        // Each span's start is computed afresh from corner a and the gradients at its first pixel
        // centre. Rounding does not build up from row to row.
        const float ox = float(x0) + 0.5f - a.x, oy = py - a.y;
        for (int k = 0; k < AttributeCount; ++k)
            start.value[k] = va.value[k] + dx.value[k] * ox + dy.value[k] * oy;
        const std::size_t row = std::size_t(y) * std::size_t(width);
        span(target.colour.pixels.data() + row, target.depth.data() + row, target.ids.data() + row,
             x0, x1, start, dx, shading);
    }
}

// The face clipped and projected; false when nothing of it is in view.
struct ProjectedFace {
    std::array<ScreenVertex, MaxClipped> v;
    int count = 0;
    float screenArea = 0;   // in pixels
    float textureArea = 0;  // in (u, v) units
    float spanU = 0;        // the largest u and v, once whole repeats are taken off
    float spanV = 0;
};

bool Project(const RasterTarget& target, const RasterProjection& pr, const RasterFace& face,
             bool perspective, ProjectedFace& out) {
    std::array<RasterCorner, MaxClipped> clipped;
    const int n = ClipPolygon(face, ClipPlanes(pr, target.width(), target.height()), clipped);
    if (n < 3) return false;

    // Whole repeats of the texture are taken off so the coordinates stay small.
    float minU = clipped[0].u, minV = clipped[0].v;
    for (int i = 1; i < n; ++i) {
        minU = std::min(minU, clipped[i].u);
        minV = std::min(minV, clipped[i].v);
    }
    const float shiftU = std::isfinite(minU) ? std::floor(minU) : 0.0f;
    const float shiftV = std::isfinite(minV) ? std::floor(minV) : 0.0f;

    for (int i = 0; i < n; ++i) {
        const RasterCorner& c = clipped[i];
        // After the near clip z is at least nearZ, so 1/z is finite.
        const float iz = 1.0f / c.p.z;
        const float u = c.u - shiftU, v = c.v - shiftV;
        out.spanU = std::max(out.spanU, u);
        out.spanV = std::max(out.spanV, v);
        ScreenVertex& s = out.v[i];
        s.x = pr.centreX + pr.focal * c.p.x * iz;
        // Screen y grows downwards while camera y grows upwards, hence the minus.
        s.y = pr.centreY - pr.focal * c.p.y * iz;
        s.iz = iz;
        // Perspective texturing stores u/z, which is linear on screen. Affine texturing stores u
        // itself.
        s.s = perspective ? u * iz : u;
        s.t = perspective ? v * iz : v;
        s.r = c.r;
        s.g = c.g;
        s.b = c.b;
    }
    out.count = n;
    out.screenArea = 0;
    out.textureArea = 0;
    for (int i = 1; i + 1 < n; ++i) {
        const RasterCorner &c0 = clipped[0], &c1 = clipped[i], &c2 = clipped[i + 1];
        const ScreenVertex &s0 = out.v[0], &s1 = out.v[i], &s2 = out.v[i + 1];
        out.screenArea += std::fabs((s1.x - s0.x) * (s2.y - s0.y) - (s2.x - s0.x) * (s1.y - s0.y));
        // The texture area uses the unshifted coordinates. Subtracting whole repeats does not
        // change an area.
        out.textureArea += std::fabs((c1.u - c0.u) * (c2.v - c0.v) - (c2.u - c0.u) * (c1.v - c0.v));
    }
    out.screenArea *= 0.5f;
    out.textureArea *= 0.5f;
    // A face seen edge-on has no screen area and is skipped. This also keeps the texel ratio in
    // ChooseLevels from dividing by zero.
    return out.screenArea > 0;
}

// Picks the texture levels for the face from how many texels fall on a pixel.
bool ChooseLevels(const RasterFace& face, const ProjectedFace& projected, Shading& shading,
                  bool& trilinear) {
    const RmTextureImage& texture = *face.texture;
    const RmTextureLevel& base = texture.levels.front();
    // Returning false leaves the face drawn with its lit colour only, without a texture.
    if (!(projected.spanU < MaxTextureRepeats && projected.spanV < MaxTextureRepeats)) return false;

    const float texels = projected.textureArea * float(base.width) * float(base.height);
    // lod is log2 of texels per pixel along one side. For example, a 256 × 256 texture (area 1) on
    // 4096 pixels gives 65536/4096 = 16, so lod = 2.
    float lod = texels > 0 ? 0.5f * std::log2(texels / projected.screenArea) : 0.0f;
    // Magnified faces (lod below 0) and NaN both use level 0.
    if (!(lod > 0)) lod = 0;
    const int last = int(texture.levels.size()) - 1;
    int level;
    if (face.filter == TextureFilter::Trilinear) {
        level = std::min(int(lod), last);
        const float fraction = lod - float(level);
        // For example, lod 1.6 uses level 1 with farWeight 153 (0.6 × 256, truncated). At the last
        // level nothing blurrier exists, so the weight is 0.
        shading.farWeight = level < last ? std::uint32_t(fraction * 256.0f) : 0;
        trilinear = level < last && shading.farWeight > 0;
    } else {
        // Bilinear rounds to the nearest level: lod 1.6 uses level 2, and lod 1.4 uses level 1.
        level = std::min(int(lod + 0.5f), last);
        trilinear = false;
    }
    shading.near = &texture.levels[level];
    shading.far = &texture.levels[std::min(level + 1, last)];
    shading.scaleU0 = float(shading.near->width) * 256.0f;
    shading.scaleV0 = float(shading.near->height) * 256.0f;
    shading.scaleU1 = float(shading.far->width) * 256.0f;
    shading.scaleV1 = float(shading.far->height) * 256.0f;
    return true;
}

void Fill(RasterTarget& target, const RasterProjection& projection, const RasterFace& face,
          bool depthOnly) {
    if (face.count < 3 || target.width() == 0) return;
    ProjectedFace projected;
    // The depth-only pass never samples textures. Perspective division is asked for only when a
    // texture will be drawn.
    const bool textured = face.texture && !face.texture->empty() && !depthOnly;
    if (!Project(target, projection, face, face.perspective && textured, projected)) return;

    Shading shading;
    shading.id = face.id;
    shading.alpha = std::uint32_t(std::clamp(face.alpha, 0, 255));
    // Alpha 0..127 stays as it is and 128..255 gains 1. So only alpha 255 reaches 256 and skips
    // blending.
    shading.alpha += shading.alpha >> 7;  // 255 becomes 256: fully covering
    int flags = 0;
    if (depthOnly) {
        flags = DepthOnly;
    } else {
        bool trilinear = false;
        if (textured && ChooseLevels(face, projected, shading, trilinear)) {
            flags |= Textured;
            if (face.perspective) flags |= Perspective;
            if (trilinear) flags |= Trilinear;
        }
        if (shading.alpha < 256) flags |= Blend;
    }
    const SpanFunction span = Spans[flags];
    // Every clipped face is drawn as a fan of triangles from corner 0.
    for (int i = 1; i + 1 < projected.count; ++i)
        FillTriangle(target, projected.v[0], projected.v[i], projected.v[i + 1], span, shading);
}

// A segment cut to the planes; false when nothing of it is left.
bool ClipSegment(RmVector& a, RmVector& b, const std::array<Plane, 5>& planes) {
    float t0 = 0, t1 = 1;
    for (const Plane& plane : planes) {
        const float da = plane.distance(a), db = plane.distance(b);
        if (!std::isfinite(da) || !std::isfinite(db)) return false;
        if (da < 0 && db < 0) return false;
        // An outside start pushes t0 up to where the segment enters, and an outside end pulls t1
        // down to where it leaves. For example, da = −1 and db = 3 give t0 = 0.25.
        if (da < 0) t0 = std::max(t0, da / (da - db));
        if (db < 0) t1 = std::min(t1, da / (da - db));
    }
    // t0 > t1 means the segment passes outside one plane before it comes inside another.
    if (t0 > t1) return false;
    const RmVector d = b - a;
    const RmVector from = a + d * t0, to = a + d * t1;
    a = from;
    b = to;
    return true;
}

void Plot(RasterTarget& target, int x, int y, Argb colour, std::uint32_t alpha) {
    // Points in the guard band beyond the viewport are dropped here.
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return;
    Argb& dst = target.colour.pixels[std::size_t(y) * std::size_t(target.width()) + x];
    if (alpha >= 256) {
        dst = colour;
        return;
    }
    const std::uint32_t keep = 256 - alpha;
    const std::uint32_t r = (((colour >> 16) & 0xFF) * alpha + ((dst >> 16) & 0xFF) * keep) >> 8;
    const std::uint32_t g = (((colour >> 8) & 0xFF) * alpha + ((dst >> 8) & 0xFF) * keep) >> 8;
    const std::uint32_t b = ((colour & 0xFF) * alpha + (dst & 0xFF) * keep) >> 8;
    dst = 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

void FillFace(RasterTarget& target, const RasterProjection& projection, const RasterFace& face) {
    // The colour pass for a face.
    Fill(target, projection, face, false);
}

void FillFaceDepthAndId(RasterTarget& target, const RasterProjection& projection,
                        const RasterFace& face) {
    // Writes only depth and id, leaving the picture as it was.
    Fill(target, projection, face, true);
}

void DrawFaceEdges(RasterTarget& target, const RasterProjection& pr, const RasterFace& face) {
    if (face.count < 2 || target.width() == 0) return;
    const auto planes = ClipPlanes(pr, target.width(), target.height());
    const RasterCorner& first = face.corners[0];
    // The outline takes the colour of the first corner only.
    const Argb colour = 0xFF000000u | (Clamp255(std::int32_t(first.r)) << 16) |
                        (Clamp255(std::int32_t(first.g)) << 8) | Clamp255(std::int32_t(first.b));
    std::uint32_t alpha = std::uint32_t(std::clamp(face.alpha, 0, 255));
    alpha += alpha >> 7;
    const int count = std::min(face.count, MaxCorners);
    for (int i = 0; i < count; ++i) {
        // The last corner joins back to the first, closing the outline.
        RmVector a = face.corners[i].p, b = face.corners[(i + 1) % count].p;
        if (!ClipSegment(a, b, planes)) continue;
        const float ax = pr.centreX + pr.focal * a.x / a.z, ay = pr.centreY - pr.focal * a.y / a.z;
        const float bx = pr.centreX + pr.focal * b.x / b.z, by = pr.centreY - pr.focal * b.y / b.z;
        // One step per pixel along the longer screen axis leaves no gaps. A segment within one
        // pixel gives steps = 0 and plots one point. Edges take no depth test and write no id.
        const int steps = int(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay))));
        for (int k = 0; k <= steps; ++k) {
            const float t = steps ? float(k) / float(steps) : 0.0f;
            Plot(target, int(std::floor(ax + (bx - ax) * t)), int(std::floor(ay + (by - ay) * t)),
                 colour, alpha);
        }
    }
}

}  // namespace kizamo
