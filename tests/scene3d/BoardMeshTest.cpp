// Board solids: corner positions in view axes for plain boxes, scaling, zero length, hidden
// pieces, the rounding of the lower level and the cut-back ends; face order, outward normals,
// colour and texture.
#include <gtest/gtest.h>

#include <vector>

#include "scene3d/SceneFixture.h"

using namespace kizamo;
using namespace kizamo::test;

namespace {

struct Corner {
    int index;
    float x, y, z;
};

struct MeshCase {
    const char* name;
    int orientation;
    double length;
    double thickness;
    double posY;
    double centreY;
    double scale;
    bool visible;
    bool withCutBacks;
    std::vector<std::pair<int, double>> cuts;  // CornerCut index and value
    int vertexCount;
    std::vector<Corner> corners;  // a few vertices, in view axes
};

// Every piece at PosX 100, PosZ 300 from a centre (0, centreY, 0); a 2×4 is 89 wide. Design y
// grows downwards and z towards the front, so view y and z are the negatives.
const MeshCase MeshCases[] = {
    {"FlatBoardIsItsBox",
     1,
     600,
     38,
     200,
     0,
     1,
     true,
     true,
     {},
     8,
     {{0, 100, -238, -300},
      {1, 100, -200, -300},
      {2, 100, -238, -389},
      {3, 100, -200, -389},
      {4, 700, -238, -389},
      {5, 700, -200, -389},
      {6, 700, -238, -300},
      {7, 700, -200, -300}}},
    {"SizeFactorScalesEveryCorner",
     1,
     600,
     38,
     200,
     0,
     1.0 / 48,
     true,
     true,
     {},
     8,
     {{0, 100 / 48.f, -238 / 48.f, -300 / 48.f}, {5, 700 / 48.f, -200 / 48.f, -389 / 48.f}}},
    {"UprightBoardStandsOnItsLength",
     6,
     600,
     38,
     200,
     0,
     1,
     true,
     true,
     {},
     8,
     {{0, 100, -800, -300}, {1, 100, -200, -300}, {4, 189, -800, -338}, {7, 189, -200, -300}}},
    {"ZeroLengthIsAThreeSidedSliver",
     1,
     0,
     38,
     200,
     0,
     1,
     true,
     true,
     {},
     6,
     {{0, 100, -238, -300}, {5, 100, -200, -389}}},
    {"ZeroLengthAlongZKeepsFourCorners",
     2,
     0,
     38,
     200,
     0,
     1,
     true,
     true,
     {},
     8,
     {{0, 100, -238, -300}, {2, 100, -238, -300}, {4, 189, -238, -300}}},
    {"HiddenPieceHasNoBody", 1, 600, 38, 200, 0, 1, false, true, {}, 0, {}},
    {"LowerLevelHalfRoundsDownToEven",
     1,
     600,
     38.5,
     0,
     26,
     1,
     true,
     true,
     {},
     8,
     {{0, 100, -12, -300}, {1, 100, 26.5f, -300}}},
    {"LowerLevelHalfRoundsUpToEven",
     1,
     600,
     38.5,
     0,
     25,
     1,
     true,
     true,
     {},
     8,
     {{0, 100, -14, -300}, {1, 100, 24.5f, -300}}},
    {"FlatCutBackSlantsTheLeftEndOnTheBackEdge",
     1,
     600,
     38,
     200,
     0,
     1,
     true,
     true,
     {{1, 20}, {5, 20}},
     8,
     {{0, 120, -238, -300}, {1, 120, -200, -300}, {2, 100, -238, -389}, {3, 100, -200, -389}}},
    {"UprightCutBackLowersOneUpperCorner",
     6,
     600,
     38,
     200,
     0,
     1,
     true,
     true,
     {{1, 10}},
     8,
     {{0, 100, -800, -300}, {1, 100, -210, -300}, {3, 100, -200, -338}}},
    {"FirstBuildIgnoresCutBacks",
     1,
     600,
     38,
     200,
     0,
     1,
     true,
     false,
     {{1, 20}, {5, 20}},
     8,
     {{0, 100, -238, -300}, {1, 100, -200, -300}}},
};

struct BoardMesh : SceneFixture, ::testing::WithParamInterface<MeshCase> {
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(engine.Init({16, 16}, 2));
    }

    MeshBuilder build(int piece, const ViewCentre& centre, double scale, bool withCutBacks,
                      RmColour colour = CreateColorRGBA(1, 1, 1, 1), const Texture& texture = {}) {
        return BuildBoardMesh(engine, doc, piece, centre, scale, colour, texture,
                              MakeBoardWrap(engine, RmWrapType::Chrome), withCutBacks);
    }
};

TEST_P(BoardMesh, CornersInViewAxes) {
    const MeshCase& c = GetParam();
    doc.Catalogue[0].Thickness = c.thickness;
    const int n = add(100, c.posY, 300, c.length, c.orientation);
    doc.Pieces[n].Visible = c.visible;
    for (const auto& [k, value] : c.cuts) doc.Pieces[n].CornerCut[k] = value;

    const MeshBuilder mesh = build(n, {0, c.centreY, 0}, c.scale, c.withCutBacks);
    ASSERT_FALSE(mesh.isNothing());
    ASSERT_EQ(mesh.VertexCount(), c.vertexCount);
    for (const Corner& corner : c.corners) {
        RmVector v;
        ASSERT_TRUE(mesh.GetVertex(corner.index, v));
        EXPECT_NEAR(v.x, corner.x, 1e-3) << "vertex " << corner.index;
        EXPECT_NEAR(v.y, corner.y, 1e-3) << "vertex " << corner.index;
        EXPECT_NEAR(v.z, corner.z, 1e-3) << "vertex " << corner.index;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BoardMesh, ::testing::ValuesIn(MeshCases),
                         [](const auto& info) { return std::string(info.param.name); });

using BoardFaces = BoardMesh;

TEST_F(BoardFaces, FacesRunInOrderAndFaceOutwards) {
    const int box = add(100, 200, 300, 600);
    const int sliver = add(100, 200, 300, 0);
    const MeshBuilder boxMesh = build(box, {}, 1, true);
    const MeshBuilder sliverMesh = build(sliver, {}, 1, true);
    const std::vector<std::vector<int>> boxFaces = {{0, 1, 3, 2}, {2, 3, 5, 4}, {4, 5, 7, 6},
                                                    {6, 7, 1, 0}, {0, 2, 4, 6}, {7, 5, 3, 1}};
    const std::vector<std::vector<int>> sliverFaces = {
        {0, 1, 3, 2}, {2, 3, 5, 4}, {4, 5, 1, 0}, {0, 2, 4}, {5, 3, 1}};
    RmLibrary& lib = engine.library();
    ASSERT_EQ(boxMesh.FaceCount(), 6);
    for (int f = 0; f < 6; ++f) EXPECT_EQ(lib.GetFaceVertices(boxMesh.lp(), f), boxFaces[f]);
    ASSERT_EQ(sliverMesh.FaceCount(), 5);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(lib.GetFaceVertices(sliverMesh.lp(), f), sliverFaces[f]);

    // One flat normal per face, turned with the solid: left, front, right, back, below, above.
    const RmVector outward[] = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0},
                                {0, 0, 1},  {0, -1, 0}, {0, 1, 0}};
    ASSERT_EQ(boxMesh.NormalCount(), 6);
    for (int f = 0; f < 6; ++f) {
        RmVector n;
        ASSERT_TRUE(boxMesh.GetNormal(f, n));
        EXPECT_NEAR(n.x, outward[f].x, 1e-5) << f;
        EXPECT_NEAR(n.y, outward[f].y, 1e-5) << f;
        EXPECT_NEAR(n.z, outward[f].z, 1e-5) << f;
    }
}

TEST_F(BoardFaces, EveryFaceTakesTheColourAndTextureGivenOrNoTexture) {
    const int n = add(0, 0, 0, 600);
    engine.SetSearchPath(folder.path());
    const Texture wood = engine.LoadTexture(WoodTextureFile);
    const RmColour colour = CreateColorRGBA(1, 0, 0, 0.6);
    const MeshBuilder textured = build(n, {}, 1, true, colour, wood);
    const MeshBuilder plain = build(n, {}, 1, true, colour, Texture());
    RmLibrary& lib = engine.library();
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(lib.GetFaceColor(textured.lp(), f), colour);
        EXPECT_EQ(lib.GetFaceTexture(textured.lp(), f), wood.lp());
        EXPECT_EQ(lib.GetFaceTexture(plain.lp(), f), 0u);
    }
}

// The grain runs along the board: on its top face u changes along the length, v across it.
TEST_F(BoardFaces, ChromeWrapLaysTheGrainAlongTheBoard) {
    const int along = add(0, 0, 0, 600, 1);
    const int across = add(0, 0, 0, 600, 2);
    RmLibrary& lib = engine.library();
    auto spans = [&](int piece) {
        const MeshBuilder mesh = build(piece, {}, 1, true);
        // Face 5 is the upper face; corners 0 and 1 are vertices 7 and 5.
        float u0, v0, u1, v1, u2, v2;
        lib.GetFaceTextureCoord(mesh.lp(), 5, 0, u0, v0);
        lib.GetFaceTextureCoord(mesh.lp(), 5, 1, u1, v1);
        lib.GetFaceTextureCoord(mesh.lp(), 5, 2, u2, v2);
        return std::pair{std::max({u0, u1, u2}) - std::min({u0, u1, u2}),
                         std::max({v0, v1, v2}) - std::min({v0, v1, v2})};
    };
    for (int piece : {along, across}) {
        const auto [uSpan, vSpan] = spans(piece);
        EXPECT_NEAR(uSpan, 600 / WrapRepeatUnits, 1e-4) << piece;
        EXPECT_NEAR(vSpan, 89 / WrapRepeatUnits, 1e-4) << piece;
    }
}

}  // namespace
