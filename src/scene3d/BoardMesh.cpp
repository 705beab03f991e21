// Board solids: footprint, levels, outlines, extrusion, half turn, colour, texture and scale.
#include "scene3d/BoardMesh.h"

#include <algorithm>
#include <cmath>

#include "model/PieceExtents.h"
#include "model/Rounding.h"

namespace kizamo {

namespace {

// Four corners, or three when the last one repeats the first.
int CornerCount(std::span<const float, 8> outline) {
    return outline[6] == outline[0] && outline[7] == outline[1] ? 3 : 4;
}

// Side faces [2i, 2i+1, 2j+1, 2j], then the lower face over the even vertices and the upper face
// over the odd ones backwards: every face runs clockwise seen from outside once the mesh is turned.
void AddFaces(MeshBuilder& mesh, int n, float crease) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const int side[] = {2 * i, 2 * i + 1, 2 * j + 1, 2 * j};
        mesh.AddFace(side);
    }
    int lower[4], upper[4];
    for (int i = 0; i < n; ++i) {
        lower[i] = 2 * i;
        upper[i] = 2 * (n - 1 - i) + 1;
    }
    mesh.AddFace(std::span<const int>(lower, std::size_t(n)));
    mesh.AddFace(std::span<const int>(upper, std::size_t(n)));
    mesh.GenerateNormals2(crease, 3);
}

}  // namespace

void ExtrudeOutline(MeshBuilder& mesh, std::span<const float, 8> first,
                    std::span<const float, 8> second, float level, float height, float crease) {
    const int n = CornerCount(first);
    for (int i = 0; i < n; ++i) {
        mesh.AddVertex(first[2 * i], level, first[2 * i + 1]);
        mesh.AddVertex(second[2 * i], level - height, second[2 * i + 1]);
    }
    AddFaces(mesh, n, crease);
}

void ExtrudeUprightOutline(MeshBuilder& mesh, std::span<const float, 8> first,
                           std::span<const float, 8> second, float level,
                           std::span<const float, 8> offsets, float height, float crease) {
    const int n = CornerCount(first);
    for (int i = 0; i < n; ++i) {
        mesh.AddVertex(first[2 * i], level - offsets[i], first[2 * i + 1]);
        mesh.AddVertex(second[2 * i], level - height + offsets[i + 4], second[2 * i + 1]);
    }
    AddFaces(mesh, n, crease);
}

void FlipMesh(MeshBuilder& mesh, RmVector axis, float angle) {
    auto turn = [&](RmVector v) {
        const float length = VectorModulus(v);
        return VectorScale(VectorRotate(v, axis, angle), length);
    };
    RmVector v;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        mesh.GetVertex(i, v);
        v = turn(v);
        mesh.SetVertex(i, v.x, v.y, v.z);
    }
    for (int i = 0; i < mesh.NormalCount(); ++i) {
        mesh.GetNormal(i, v);
        v = turn(v);
        mesh.SetNormal(i, v.x, v.y, v.z);
    }
}

Wrap MakeBoardWrap(Direct3DRM& engine, RmWrapType type) {
    const float vScale = engine.DxVersion() <= 4 ? 1.0f : -1.0f;
    return engine.CreateWrap(int(type), 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1, 1, vScale);
}

MeshBuilder BuildBoardMesh(Direct3DRM& engine, Document& doc, int piece, const ViewCentre& centre,
                           double sizeFactor, RmColour colour, const Texture& texture,
                           const Wrap& wrap, bool withCutBacks) {
    MeshBuilder pieceMesh = engine.CreateMeshBuilder();
    const WoodPiece* p = PieceAt(doc, piece);
    if (!p || !p->Visible) return pieceMesh;
    MeshBuilder solid = engine.CreateMeshBuilder();

    const PieceExtents e = ExtentsOf(doc, piece);
    const double x0 = p->PosX - centre.Cx, x1 = p->PosX + e.TopWidth - centre.Cx;
    const double z0 = p->PosZ - centre.Cz, z1 = p->PosZ + e.TopHeight - centre.Cz;
    const double lower = RoundHalfEven(p->PosY + e.FrontHeight - centre.Cy);
    const float level = float(lower), height = float(e.FrontHeight);

    const std::array<float, 8> footprint = {float(x0), float(z0), float(x0), float(z1),
                                            float(x1), float(z1), float(x1), float(z0)};
    const bool lying =
        p->Orientation == 1 || p->Orientation == 2 || p->Orientation == 4 || p->Orientation == 5;
    if (withCutBacks && lying) {
        const auto& cx = e.CutXTop;
        const auto& cz = e.CutZ;
        const std::array<float, 8> upper = {float(x0 + cx[1]), float(z0 + cz[2]), float(x0 + cx[2]),
                                            float(z1 - cz[3]), float(x1 - cx[3]), float(z1 - cz[4]),
                                            float(x1 - cx[4]), float(z0 + cz[1])};
        const std::array<float, 8> lowerOutline = {
            float(x0 + cx[5]), float(z0 + cz[6]), float(x0 + cx[6]), float(z1 - cz[7]),
            float(x1 - cx[7]), float(z1 - cz[8]), float(x1 - cx[8]), float(z0 + cz[5])};
        ExtrudeOutline(solid, lowerOutline, upper, level, height, 0);
    } else {
        std::array<float, 8> offsets{};
        if (withCutBacks) {
            const std::array<double, 8> ends = UprightEndCuts(e, p->Orientation);
            std::transform(ends.begin(), ends.end(), offsets.begin(),
                           [](double cut) { return float(cut); });
        }
        ExtrudeUprightOutline(solid, footprint, footprint, level, offsets, height, 0);
    }

    // Design axes (y down, z towards the front) to view axes (y up, z away).
    FlipMesh(solid, {1, 0, 0}, float(Pi));

    solid.SetColor(colour);
    solid.SetMaterial(engine.CreateMaterial(BoardSpecularPower));
    static constexpr float corners[8][2] = {{0, 1}, {0, 0}, {1, 1}, {1, 0},
                                            {1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (int i = 0; i < 8; ++i) solid.SetTextureCoordinates(i, corners[i][0], corners[i][1]);
    solid.SetTexture(texture);
    Wrap(wrap).Apply(solid);

    pieceMesh.AddObject(solid);
    pieceMesh.SetPerspective(true);
    const float s = float(sizeFactor);
    pieceMesh.size(s, s, s);
    return pieceMesh;
}

}  // namespace kizamo
