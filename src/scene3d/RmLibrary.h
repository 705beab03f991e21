// The program's own retained-mode 3D engine: frames, lights, mesh builders, materials, textures and
// wraps behind 32-bit handles with reference counts, and a software device that draws them with
// perspective, lighting, textures, blending and an id buffer for picking. Handles are 0 on failure;
// a handle whose object is gone is refused by every routine, so stale handles do no harm.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/RgbaImage.h"
#include "scene3d/RmMath.h"

namespace kizamo {

using RmHandle = std::uint32_t;

// Device qualities: lit solid faces, or the unlit outlines of the faces.
constexpr int QualityLitSolid = 137;
constexpr int QualityUnlitWireframe = 64;
// Texture filtering: bilinear within the nearest level, or trilinear between two levels.
constexpr int TextureQualityBilinear = 1;
constexpr int TextureQualityTrilinear = 5;
// Render mode 1 blends faces whose colour has alpha below 1; 0 draws them opaque.
constexpr int RenderModeBlended = 1;

enum class RmLightType { Ambient = 0, Point = 1, Spot = 2, Directional = 3 };
enum class RmWrapType { Flat = 0, Cylinder = 1, Sphere = 2, Chrome = 3 };

// Faces hold at most this many corners.
constexpr int MaxFaceCorners = 64;
// A wrap with scale 1 puts one repeat of the texture on this many units of the object.
constexpr float WrapRepeatUnits = 256;

class RmLibrary {
public:
    RmLibrary();
    ~RmLibrary();
    RmLibrary(const RmLibrary&) = delete;
    RmLibrary& operator=(const RmLibrary&) = delete;

    // --- device -------------------------------------------------------------------------------
    // Starts the device on a viewport of `width` × `height` pixels with a fresh scene root and
    // camera; a running device is ended first. False when the buffers cannot be had.
    bool Init(int width, int height, int driver);
    // Ends the device; every object made since Init is gone.
    bool Quit();
    bool Initialized() const { return initialized_; }
    int GetDxVersion() const { return 6; }
    // Follows a new viewport size; the scene stays.
    bool Resize(int width, int height);
    int ViewportWidth() const;
    int ViewportHeight() const;

    bool SetRenderMode(int mode);
    // A quality with the solid-fill bit (0x80, as in 137) draws lit faces; any other draws the
    // faces' outlines unlit (as 64 does).
    bool SetDeviceQuality(int quality);
    int DeviceQuality() const { return quality_; }
    bool SetProjection(int projection);  // 0 perspective (the only one drawn)
    bool SetBackColor(RmColour colour);
    bool SetTextureQuality(int quality);
    // Folders searched by LoadTexture, separated by ';'.
    bool SetSearchPath(const QString& path);

    // Turns every frame by its rotation times `delta`, then draws.
    bool Tick(double delta);
    // Clears the viewport and draws the scene seen from the camera.
    bool Render();
    // Clears the viewport to the background.
    bool Clear();
    // A copy of the last picture; `picture` is the same without a copy, for showing it.
    RgbaImage GetPicture() const;
    const RgbaImage& picture() const;
    // Called after every draw (Render, Tick, Clear), for the window to show the new picture.
    std::function<void()> onDrawn;

    RmHandle GetScene() const { return scene_; }    // no reference is added
    RmHandle GetCamera() const { return camera_; }  // no reference is added
    bool AddRef(RmHandle object);
    bool Release(RmHandle object);
    // "Frame", "Builder", "Face", "Material", "Texture", "Light", "Wrap", "PickArray"; "" when
    // the handle is not an object.
    QString GetClassName(RmHandle object) const;
    bool SetItemData(RmHandle object, std::uint32_t data);
    std::uint32_t GetItemData(RmHandle object) const;
    // Live objects, for tests of ownership.
    int ObjectCount() const;

    // --- picking: what the last draw put under a pixel -------------------------------------------
    // The pick holds the frontmost visual under the pixel, or nothing.
    RmHandle Pick(int x, int y);
    int PickedCount(RmHandle pick) const;
    RmHandle PickedObject(RmHandle pick, int index) const;  // entry 0 is the frontmost visual

    // --- frames -------------------------------------------------------------------------------
    // A frame under `parent` (0: the scene root).
    RmHandle CreateFrame(RmHandle parent);
    bool AddVisual(RmHandle frame, RmHandle visual);
    bool DeleteVisual(RmHandle frame, RmHandle visual);
    int VisualCount(RmHandle frame) const;
    bool AddLight(RmHandle frame, RmHandle light);
    bool DeleteLight(RmHandle frame, RmHandle light);
    // Reference 0 means the frame's parent.
    bool SetPosition(RmHandle frame, RmHandle reference, float x, float y, float z);
    bool SetOrientation(RmHandle frame, RmHandle reference, float dx, float dy, float dz, float ux,
                        float uy, float uz);
    // Axis and angle in radians per tick; a zero axis or angle turns nothing.
    bool SetRotation(RmHandle frame, RmHandle reference, float ax, float ay, float az, float theta);
    // The frame's place and axes seen from `reference` (0: its parent).
    bool GetTransform(RmHandle frame, RmHandle reference, RmTransform& transform) const;

    RmHandle CreateLightRGB(int type, float r, float g, float b);

    // --- mesh builders ------------------------------------------------------------------------
    RmHandle CreateMeshBuilder();
    int AddVertexMB(RmHandle builder, float x, float y, float z);  // index, or -1
    int AddNormalMB(RmHandle builder, float x, float y, float z);  // index, or -1
    RmHandle CreateFaceMB(RmHandle builder);
    bool AddVertexAndNormal(RmHandle face, int vertex, int normal);
    int GetFaceCount(RmHandle builder) const;
    // One normal per face from its corners, shared by its corners: flat shading, no smoothing.
    bool GenerateNormals2(RmHandle builder, float creaseAngle, int flags);
    int GetVertexCount(RmHandle builder) const;
    int GetNormalCount(RmHandle builder) const;
    bool GetVertex(RmHandle builder, int index, RmVector& vertex) const;
    bool SetVertex(RmHandle builder, int index, float x, float y, float z);
    bool GetNormal(RmHandle builder, int index, RmVector& normal) const;
    bool SetNormal(RmHandle builder, int index, float x, float y, float z);
    bool SetTextureCoordMB(RmHandle builder, int vertex, float u, float v);
    // The corners of face `face`: vertex indices, and texture coordinates as set or wrapped.
    std::vector<int> GetFaceVertices(RmHandle builder, int face) const;
    bool GetFaceTextureCoord(RmHandle builder, int face, int corner, float& u, float& v) const;
    // Colour of every face, alpha included; faces added later take it too.
    bool SetColorMB(RmHandle builder, RmColour colour);
    RmColour GetFaceColor(RmHandle builder, int face) const;
    RmHandle CreateMaterial(float specularPower);
    bool SetMaterialMB(RmHandle builder, RmHandle material);
    // A texture from a BMP file, searched in the search path; 0 when it cannot be read.
    RmHandle LoadTexture(const QString& file);
    bool SetTextureMB(RmHandle builder, RmHandle texture);  // 0 removes the texture
    RmHandle GetFaceTexture(RmHandle builder, int face) const;
    bool TranslateMB(RmHandle builder, float x, float y, float z);
    bool ScaleMB(RmHandle builder, float sx, float sy, float sz);
    bool SetPerspective(RmHandle builder, bool on);
    // Copies all of `from` (vertices, normals, faces with their colours, materials, textures).
    bool AddMeshBuilder(RmHandle to, RmHandle from);
    bool AddFaceToMB(RmHandle to, RmHandle face);
    bool AddFrameToMB(RmHandle to, RmHandle frame);  // the frame's mesh-builder visuals

    // --- wraps: texture coordinates from positions --------------------------------------------
    // Cylinder: u goes once round the z axis (from the y axis), v runs along it. Chrome: each face
    // is seen along the axis its normal points most along, and the texture is laid on it with u
    // along the face's longer side, so a board shows its grain along its length.
    RmHandle CreateWrap(int type, RmHandle frame, float ox, float oy, float oz, float dx, float dy,
                        float dz, float ux, float uy, float uz, float ou, float ov, float su,
                        float sv);
    // Frame 0: in the builder's own coordinates; else the builder is taken as seen in that frame.
    bool Apply(RmHandle wrap, RmHandle builder, RmHandle frame = 0);

    // The engine's inside, known only to its own source files.
    struct Impl;

private:
    std::unique_ptr<Impl> d_;
    bool initialized_ = false;
    int quality_ = QualityLitSolid;
    RmHandle scene_ = 0;
    RmHandle camera_ = 0;
};

}  // namespace kizamo
