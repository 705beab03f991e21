// Drawing the scene: frames to world space, lights, faces to camera space with back faces dropped,
// lighting at the corners, then opaque faces near to far and blended faces far to near.
#include <algorithm>
#include <cmath>

#include "scene3d/RmLibraryImpl.h"

namespace kizamo {

namespace {

// Frames used as visuals of other frames may nest this deep.
constexpr int MaxVisualNesting = 8;

struct SceneLights {
    RmVector ambient{};
    struct Directional {
        RmVector towardsLight;  // in camera space, length 1
        RmVector colour;
    };
    std::vector<Directional> directional;
};

RmVector Channels(RmColour c) {
    return {float(ColorGetRed(c)), float(ColorGetGreen(c)), float(ColorGetBlue(c))};
}

class SceneDrawer {
public:
    SceneDrawer(RmLibrary::Impl& d, int quality) : d_(d), lit_((quality & 0x80) != 0) {}

    void draw(RmHandle scene, RmHandle camera) {
        d_.frames.clear();
        collectFrames(scene, RmTransform{}, 0);
        const RmTransform view = d_.worldOf(camera).inverse();
        collectLights(view);

        d_.preparedCorners.clear();
        d_.preparedFaces.clear();
        for (const auto& [handle, world] : d_.frames) {
            const RmFrame* f = d_.frame(handle);
            if (f) prepareVisuals(*f, Compose(view, world), 0);
        }
        rasterise();
    }

private:
    void collectFrames(RmHandle handle, const RmTransform& parentWorld, int depth) {
        const RmFrame* f = d_.frame(handle);
        if (!f || depth > 1000) return;
        const RmTransform world = Compose(parentWorld, f->local);
        d_.frames.emplace_back(handle, world);
        for (RmHandle child : f->children) collectFrames(child, world, depth + 1);
    }

    void collectLights(const RmTransform& view) {
        for (const auto& [handle, world] : d_.frames) {
            const RmFrame* f = d_.frame(handle);
            for (RmHandle h : f->lights) {
                const RmLight* light = d_.as<RmLight>(h, RmClass::Light);
                if (!light) continue;
                if (light->type == int(RmLightType::Ambient)) {
                    lights_.ambient = lights_.ambient + light->colour;
                } else if (light->type == int(RmLightType::Directional)) {
                    // The light travels along its frame's z axis.
                    const RmVector along = VectorNormalize(view.turn(world.zAxis));
                    lights_.directional.push_back({along * -1.0f, light->colour});
                }
            }
        }
    }

    void prepareVisuals(const RmFrame& frame, const RmTransform& modelView, int nesting) {
        for (RmHandle visual : frame.visuals) {
            if (const RmBuilder* b = d_.builder(visual)) {
                prepareBuilder(*b, visual, modelView);
            } else if (const RmFrame* inner = d_.frame(visual)) {
                if (nesting < MaxVisualNesting)
                    prepareVisuals(*inner, Compose(modelView, inner->local), nesting + 1);
            }
        }
    }

    void prepareBuilder(const RmBuilder& b, RmHandle id, const RmTransform& modelView) {
        d_.cameraVertices.resize(b.vertices.size());
        for (std::size_t i = 0; i < b.vertices.size(); ++i)
            d_.cameraVertices[i] = modelView.apply(b.vertices[i]);
        const RmVector* p = d_.cameraVertices.data();

        for (const RmFaceData& face : b.faces) {
            if (face.cornerCount < 3) continue;
            const RmCorner* corners = b.corners.data() + face.firstCorner;
            // Faces run clockwise seen from outside; those turned away from the eye are dropped.
            RmVector normal{};
            const RmVector p0 = p[corners[0].vertex];
            for (int i = 1; i + 1 < face.cornerCount; ++i)
                normal = normal + Cross(p[corners[i].vertex] - p0, p[corners[i + 1].vertex] - p0);
            if (!(Dot(normal, p0) < 0)) continue;  // also zero-area faces and non-numbers
            const RmVector faceNormal = VectorNormalize(normal);

            const RmVector base = Channels(face.colour);
            const int alpha = int((face.colour >> 24) & 0xFF);
            const RmMaterial* material = d_.as<RmMaterial>(face.material, RmClass::Material);
            const float power = material ? material->power : 0.0f;

            PreparedFace prepared;
            prepared.firstCorner = int(d_.preparedCorners.size());
            prepared.cornerCount = face.cornerCount;
            prepared.alpha = d_.renderMode == RenderModeBlended ? alpha : 255;
            prepared.id = id;
            prepared.perspective = b.perspective;
            const RmTexture* texture = d_.as<RmTexture>(face.texture, RmClass::Texture);
            prepared.texture = texture && lit_ ? &texture->image : nullptr;

            float depth = 0;
            for (int i = 0; i < face.cornerCount; ++i) {
                const RmCorner& c = corners[i];
                RasterCorner out;
                out.p = p[c.vertex];
                out.u = c.u;
                out.v = c.v;
                RmVector colour = base;
                if (lit_) {
                    RmVector n = faceNormal;
                    if (c.normal >= 0 && c.normal < int(b.normals.size())) {
                        const RmVector stored =
                            VectorNormalize(modelView.turn(b.normals[c.normal]));
                        if (Dot(stored, stored) > 0) n = stored;
                    }
                    colour = light(base, n, out.p, power);
                }
                out.r = std::clamp(colour.x * 255.0f, 0.0f, 510.0f);
                out.g = std::clamp(colour.y * 255.0f, 0.0f, 510.0f);
                out.b = std::clamp(colour.z * 255.0f, 0.0f, 510.0f);
                depth += out.p.z;
                d_.preparedCorners.push_back(out);
            }
            prepared.depth = depth / float(face.cornerCount);
            d_.preparedFaces.push_back(prepared);
        }
    }

    // Ambient plus every directional light on a surface with normal n at p (camera space), and a
    // white highlight for a material with a specular power.
    RmVector light(RmVector base, RmVector n, RmVector p, float power) const {
        RmVector diffuse = lights_.ambient;
        RmVector highlight{};
        const RmVector toEye = VectorNormalize(p * -1.0f);
        for (const SceneLights::Directional& l : lights_.directional) {
            const float facing = Dot(n, l.towardsLight);
            if (facing <= 0) continue;
            diffuse = diffuse + l.colour * facing;
            if (power > 0) {
                const RmVector half = VectorNormalize(l.towardsLight + toEye);
                const float shine = std::pow(std::max(0.0f, Dot(n, half)), power);
                highlight = highlight + l.colour * shine;
            }
        }
        return {base.x * diffuse.x + highlight.x, base.y * diffuse.y + highlight.y,
                base.z * diffuse.z + highlight.z};
    }

    RasterFace rasterFace(const PreparedFace& f) const {
        RasterFace face;
        face.corners = d_.preparedCorners.data() + f.firstCorner;
        face.count = f.cornerCount;
        face.alpha = f.alpha;
        face.id = f.id;
        face.texture = f.texture;
        face.perspective = f.perspective;
        face.filter = d_.textureQuality == TextureQualityTrilinear ? TextureFilter::Trilinear
                                                                   : TextureFilter::Bilinear;
        return face;
    }

    void rasterise() {
        RasterTarget& target = d_.target;
        const RasterProjection projection = RasterProjection::forTarget(
            target.width(), target.height(), RenderViewField, RenderNearPlane);
        if (!lit_) {
            // Outlines only; the faces still fill depth and ids so that a click inside a board's
            // outline picks it.
            for (const PreparedFace& f : d_.preparedFaces)
                FillFaceDepthAndId(target, projection, rasterFace(f));
            for (const PreparedFace& f : d_.preparedFaces)
                DrawFaceEdges(target, projection, rasterFace(f));
            return;
        }
        // Opaque faces near to far, so that hidden pixels fail the depth test before any
        // texturing; then blended faces far to near over them.
        d_.opaqueOrder.clear();
        d_.blendedOrder.clear();
        for (std::size_t i = 0; i < d_.preparedFaces.size(); ++i)
            (d_.preparedFaces[i].alpha < 255 ? d_.blendedOrder : d_.opaqueOrder).push_back(int(i));
        const auto& faces = d_.preparedFaces;
        std::stable_sort(d_.opaqueOrder.begin(), d_.opaqueOrder.end(),
                         [&](int a, int b) { return faces[a].depth < faces[b].depth; });
        std::stable_sort(d_.blendedOrder.begin(), d_.blendedOrder.end(),
                         [&](int a, int b) { return faces[a].depth > faces[b].depth; });
        for (int i : d_.opaqueOrder) FillFace(target, projection, rasterFace(faces[i]));
        for (int i : d_.blendedOrder) FillFace(target, projection, rasterFace(faces[i]));
    }

    RmLibrary::Impl& d_;
    bool lit_;
    SceneLights lights_;
};

}  // namespace

bool RmLibrary::Render() {
    if (!initialized_) return false;
    d_->target.clear(d_->background);
    SceneDrawer(*d_, quality_).draw(scene_, camera_);
    if (onDrawn) onDrawn();
    return true;
}

}  // namespace kizamo
