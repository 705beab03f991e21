// One closed solid per piece for the 3D view: a box of eight corners whose ends may be slanted by
// the piece's corner cut-backs, turned from design axes into view axes, coloured, textured and
// scaled.
#pragma once

#include <array>
#include <span>

#include "model/Document.h"
#include "scene3d/Direct3DRM.h"

namespace kizamo {

// The design point, in millimetres, that the 3D view places at the origin of the model's frame.
struct ViewCentre {
    double Cx = 0;
    double Cy = 0;
    double Cz = 0;
};

// Specular power of every board's material.
constexpr float BoardSpecularPower = 200;

// The wrap the scene gives every board: origin (0, 0, 0), z axis (0, 1, 0), y axis (1, 0, 0),
// offset (0, -1), scale (1, -1), the v scale +1 on a runtime of version 4 or less.
Wrap MakeBoardWrap(Direct3DRM& engine, RmWrapType type);

// The piece mesh of piece `piece`: empty when the piece is not Visible, else its solid. Without
// cut-backs every piece is a plain box.
MeshBuilder BuildBoardMesh(Direct3DRM& engine, Document& doc, int piece, const ViewCentre& centre,
                           double sizeFactor, RmColour colour, const Texture& texture,
                           const Wrap& wrap, bool withCutBacks);

// Outlines are x0, z0, x1, z1, ... of four points. The first outline goes to `level`, the second
// to level − height; when the first outline's last point equals its first, that point is dropped
// and the solid has three sides. Adds the vertices and faces and makes flat normals.
void ExtrudeOutline(MeshBuilder& mesh, std::span<const float, 8> first,
                    std::span<const float, 8> second, float level, float height, float crease);
// The same for upright boards, with the ends cut back corner by corner: the lower end's corner i
// goes to level − offsets[i], the upper end's to level − height + offsets[i + 4] (design y grows
// downwards, so both move into the board).
void ExtrudeUprightOutline(MeshBuilder& mesh, std::span<const float, 8> first,
                           std::span<const float, 8> second, float level,
                           std::span<const float, 8> offsets, float height, float crease);
// Turns every vertex and normal of the mesh about `axis` by `angle`, keeping each length.
void FlipMesh(MeshBuilder& mesh, RmVector axis, float angle);

}  // namespace kizamo
