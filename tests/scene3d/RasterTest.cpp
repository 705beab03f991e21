// The rasteriser's edges: faces that share an edge neither leave a gap nor blend a seam twice,
// and faces reaching behind the eye are cut at the near plane.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "scene3d/RmRaster.h"

using namespace kizamo;

namespace {

constexpr Argb Black = MakeRgb(0, 0, 0);

// A flat white quad at depth z, corners clockwise as the viewer sees them, in camera units.
std::array<RasterCorner, 4> Quad(float left, float bottom, float right, float top, float z) {
    auto corner = [&](float x, float y) {
        RasterCorner c;
        c.p = {x, y, z};
        c.r = c.g = c.b = 255;
        return c;
    };
    return {corner(left, bottom), corner(left, top), corner(right, top), corner(right, bottom)};
}

struct Raster : ::testing::Test {
    RasterTarget target;
    RasterProjection projection;
    void SetUp() override {
        ASSERT_TRUE(target.resize(64, 64));
        target.clear(Black);
        projection = RasterProjection::forTarget(64, 64, 0.5f, 1.0f);  // 64 pixels a unit at z 1
    }
    void fill(const std::array<RasterCorner, 4>& quad, int alpha) {
        RasterFace face;
        face.corners = quad.data();
        face.count = 4;
        face.alpha = alpha;
        face.id = 7;
        FillFace(target, projection, face);
    }
};

TEST_F(Raster, SeeThroughFacesSharingEdgesBlendEveryPixelOnce) {
    // Two half see-through quads side by side, their edges between pixel centres: the seam
    // between them and each quad's own diagonal must show the same grey as the rest.
    const float z = 2;
    fill(Quad(-0.37f, -0.29f, 0.013f, 0.31f, z), 128);
    fill(Quad(0.013f, -0.29f, 0.41f, 0.31f, z), 128);
    std::set<Argb> inside;
    for (int y = 24; y < 40; ++y)
        for (int x = 22; x < 44; ++x) inside.insert(target.colour.pixel(x, y));
    EXPECT_EQ(inside.size(), 1u);
    EXPECT_EQ(RedOf(*inside.begin()), 128);
}

TEST_F(Raster, FacesReachingBehindTheEyeAreCutAtTheNearPlane) {
    // A floor under the eye from behind it to far ahead: only what lies ahead is drawn, and the
    // near edge cannot blow up the projection.
    std::array<RasterCorner, 4> floor = Quad(-5, 0, 5, 0, 0);
    floor[0].p = {-5, -1, -10};
    floor[1].p = {-5, -1, 50};
    floor[2].p = {5, -1, 50};
    floor[3].p = {5, -1, -10};
    fill(floor, 255);
    EXPECT_EQ(target.colour.pixel(32, 63), MakeRgb(255, 255, 255));  // just ahead, below
    EXPECT_EQ(target.colour.pixel(32, 20), Black);                   // above the horizon
    EXPECT_EQ(target.ids[63 * 64 + 32], 7u);

    // Wholly behind the eye: nothing.
    target.clear(Black);
    fill(Quad(-1, -1, 1, 1, -3), 255);
    for (Argb c : target.colour.pixels) ASSERT_EQ(c, Black);
}

}  // namespace
