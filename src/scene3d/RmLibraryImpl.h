// Inside the 3D engine: the object kinds, the handle table with its reference counts, and the
// device's buffers. Only the engine's own source files include this.
#pragma once

#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "scene3d/RmLibrary.h"
#include "scene3d/RmRaster.h"
#include "scene3d/RmTexture.h"

namespace kizamo {

enum class RmClass { Frame, Builder, Face, Material, Texture, Light, Wrap, PickArray };

struct RmObjectBase {
    explicit RmObjectBase(RmClass c) : cls(c) {}
    virtual ~RmObjectBase() = default;
    // The handles this object holds a reference to, released when it goes.
    virtual void heldHandles(std::vector<RmHandle>&) const {}

    RmClass cls;
    int refs = 1;
    std::uint32_t itemData = 0;
};

struct RmFrame : RmObjectBase {
    RmFrame() : RmObjectBase(RmClass::Frame) {}
    void heldHandles(std::vector<RmHandle>& out) const override {
        out.insert(out.end(), children.begin(), children.end());
        out.insert(out.end(), visuals.begin(), visuals.end());
        out.insert(out.end(), lights.begin(), lights.end());
    }
    RmHandle parent = 0;  // not held: the parent holds the child
    RmTransform local;    // place and axes in the parent
    RmVector rotationAxis{};
    float rotationAngle = 0;
    std::vector<RmHandle> children, visuals, lights;
};

struct RmCorner {
    int vertex = 0;
    int normal = -1;
    float u = 0;
    float v = 0;
};

struct RmFaceData {
    int firstCorner = 0;
    int cornerCount = 0;
    RmColour colour = 0xFFFFFFFFu;
    RmHandle material = 0;  // held
    RmHandle texture = 0;   // held
};

struct RmBuilder : RmObjectBase {
    RmBuilder() : RmObjectBase(RmClass::Builder) {}
    void heldHandles(std::vector<RmHandle>& out) const override {
        for (const RmFaceData& f : faces) {
            if (f.material) out.push_back(f.material);
            if (f.texture) out.push_back(f.texture);
        }
        if (material) out.push_back(material);
        if (texture) out.push_back(texture);
    }
    std::vector<RmVector> vertices;
    std::vector<std::pair<float, float>> vertexUV;  // per vertex, copied into new corners
    std::vector<RmVector> normals;
    std::vector<RmCorner> corners;  // the faces' corners, face after face
    std::vector<RmFaceData> faces;
    // What faces added later take.
    RmColour colour = 0xFFFFFFFFu;
    RmHandle material = 0;  // held
    RmHandle texture = 0;   // held
    bool perspective = false;
};

struct RmFace : RmObjectBase {
    RmFace() : RmObjectBase(RmClass::Face) {}
    void heldHandles(std::vector<RmHandle>& out) const override { out.push_back(builder); }
    RmHandle builder = 0;  // held
    int index = 0;
};

struct RmMaterial : RmObjectBase {
    RmMaterial() : RmObjectBase(RmClass::Material) {}
    float power = 0;
};

struct RmTexture : RmObjectBase {
    RmTexture() : RmObjectBase(RmClass::Texture) {}
    RmTextureImage image;
};

struct RmLight : RmObjectBase {
    RmLight() : RmObjectBase(RmClass::Light) {}
    int type = 0;
    RmVector colour{};
};

struct RmWrap : RmObjectBase {
    RmWrap() : RmObjectBase(RmClass::Wrap) {}
    void heldHandles(std::vector<RmHandle>& out) const override {
        if (frame) out.push_back(frame);
    }
    int type = 0;
    RmHandle frame = 0;  // held
    RmTransform axes;    // origin and axes of the wrap
    float ou = 0, ov = 0, su = 1, sv = 1;
};

struct RmPick : RmObjectBase {
    RmPick() : RmObjectBase(RmClass::PickArray) {}
    void heldHandles(std::vector<RmHandle>& out) const override {
        out.insert(out.end(), visuals.begin(), visuals.end());
    }
    std::vector<RmHandle> visuals;  // held; frontmost first
};

// A face made ready for the rasteriser: its corners sit in the render's corner list.
struct PreparedFace {
    int firstCorner = 0;
    int cornerCount = 0;
    int alpha = 255;
    RmHandle id = 0;
    const RmTextureImage* texture = nullptr;
    bool perspective = false;
    float depth = 0;  // for drawing blended faces far to near
};

struct RmLibrary::Impl {
    struct Slot {
        std::unique_ptr<RmObjectBase> object;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> table;
    std::vector<std::uint32_t> freeEntries;
    int live = 0;

    RmHandle insert(std::unique_ptr<RmObjectBase> object);
    RmObjectBase* get(RmHandle handle) const;
    template <class T>
    T* as(RmHandle handle, RmClass cls) const {
        RmObjectBase* o = get(handle);
        return o && o->cls == cls ? static_cast<T*>(o) : nullptr;
    }
    RmFrame* frame(RmHandle h) const { return as<RmFrame>(h, RmClass::Frame); }
    RmBuilder* builder(RmHandle h) const { return as<RmBuilder>(h, RmClass::Builder); }
    bool addRef(RmHandle handle);
    bool release(RmHandle handle);
    // Every object goes at once, as when the device ends.
    void clearAll();
    // The frame's place and axes in the world (the scene root's space).
    RmTransform worldOf(RmHandle frame) const;
    // Sets the texture of every face (and of faces to come); 0 removes it.
    void setTexture(RmBuilder& b, RmHandle texture);

    // Device.
    RasterTarget target;
    RmColour background = 0xFF000000u;
    int renderMode = RenderModeBlended;
    int textureQuality = TextureQualityBilinear;
    QStringList searchPath;

    // Scratch of the draw, kept between draws so that drawing allocates nothing once warm.
    std::vector<std::pair<RmHandle, RmTransform>> frames;  // every frame with its world transform
    std::vector<RmVector> cameraVertices;
    std::vector<RasterCorner> preparedCorners;
    std::vector<PreparedFace> preparedFaces;
    std::vector<int> opaqueOrder;
    std::vector<int> blendedOrder;
};

}  // namespace kizamo
