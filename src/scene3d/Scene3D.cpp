// Starting the 3D device and building the scene from the pieces.
#include "scene3d/Scene3D.h"

#include <algorithm>

#include "model/PieceExtents.h"
#include "model/Prompter.h"
#include "model/PartsNumbering.h"
#include "scene3d/OverlapCheck.h"

namespace kizamo {

namespace {

constexpr int Driver = 2;
constexpr double LargestStart = 0;
constexpr double SmallestStart = 9999999;

struct SceneTextures {
    Texture wood;
    Texture net;
};

// Both textures are read again at every build, so a texture file replaced on disk shows at once.
SceneTextures LoadTextures(Scene3DContext& ctx) {
    ctx.engine.SetSearchPath(ctx.textureFolder);
    return {ctx.engine.LoadTexture(WoodTextureFile), ctx.engine.LoadTexture(NetTextureFile)};
}

RmColour WithAlpha(std::uint32_t bgr, double alpha) {
    return VBColorA(bgr, alpha);
}

// The sheets' row for the part, so that a part has one colour everywhere; no part number, even
// one from a damaged file, reaches past the table.
std::uint32_t PartColour(const ColorTable& colours, int partNumber) {
    return colours[std::size_t(PartColourRow(partNumber))].ColorBack;
}

// Every old mesh comes off the model frame: those of slots 1..n (the callers pass PieceCount), and
// also any left in later slots by a change that shrank the design without a reset, so that no
// deleted piece stays on screen.
void TakeOldMeshesOff(Scene3DContext& ctx) {
    Scene3DState& s = ctx.state;
    for (int i = 1; i <= MaxPieces; ++i) {
        MeshBuilder& mesh = s.PieceMesh[std::size_t(i)];
        if (mesh.isNothing()) continue;
        s.ModelFrame.DeleteObject(mesh);
        if (i > PiecesInTable(ctx.doc)) mesh = MeshBuilder();
    }
}

void BuildInitialScene(Scene3DContext& ctx) {
    Scene3DState& s = ctx.state;
    const SceneTextures textures = LoadTextures(ctx);
    CheckOverlaps(ctx.doc);
    s.Centre = ComputeViewCentre(ctx.doc, s.FocusPoint);
    s.ModelFrame = ctx.engine.CreateFrame();
    const Wrap wrap = MakeBoardWrap(ctx.engine, RmWrapType::Cylinder);
    const double scale = MeshScale(s);
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        if (ctx.doc.Pieces[std::size_t(i)].Removed) continue;
        MeshBuilder mesh = BuildBoardMesh(ctx.engine, ctx.doc, i, s.Centre, scale,
                                          PieceColour(ctx, i, false), textures.wood, wrap, false);
        ctx.engine.SetTextureQuality(TextureQualityTrilinear);
        s.ModelFrame.AddObject(mesh);
        s.ModelFrame.SetPosition(0, 0, ModelDistance);
        s.PieceMesh[std::size_t(i)] = mesh;
    }
}

}  // namespace

double SizeFactor(int size3d) {
    return size3d / Size3dDivisor;
}

double MeshScale(const Scene3DState& state) {
    return state.FramedScale > 0 ? state.FramedScale : SizeFactor(state.Size3d);
}

ViewCentre ComputeViewCentre(Document& doc, bool focusPoint) {
    if (focusPoint) {
        if (const WoodPiece* p = PieceAt(doc, doc.CurrentPiece)) {
            const PieceExtents e = ExtentsOf(doc, doc.CurrentPiece);
            return {p->PosX + e.TopWidth / 2, p->PosY + e.FrontHeight / 2,
                    p->PosZ + e.TopHeight / 2};
        }
    }
    double maxX = LargestStart, maxY = LargestStart, maxZ = LargestStart;
    double minX = SmallestStart, minY = SmallestStart, minZ = SmallestStart;
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        const WoodPiece& p = doc.Pieces[std::size_t(i)];
        if (p.Removed) continue;
        const PieceExtents e = ExtentsOf(doc, i);
        maxX = std::max(maxX, p.PosX + e.TopWidth);
        maxY = std::max(maxY, p.PosY + e.FrontHeight);
        maxZ = std::max(maxZ, p.PosZ + e.TopHeight);
        minX = std::min(minX, p.PosX);
        minY = std::min(minY, p.PosY);
        minZ = std::min(minZ, p.PosZ);
    }
    return {maxX - (maxX - minX) / 2, maxY - (maxY - minY) / 2, maxZ - (maxZ - minZ) / 2};
}

RmColour PieceColour(const Scene3DContext& ctx, int piece, bool partColours) {
    const double alpha = ctx.state.Transparency;
    const WoodPiece& p = ctx.doc.Pieces[std::size_t(std::clamp(piece, 0, MaxPieces))];
    if (piece == ctx.doc.CurrentPiece) return CreateColorRGBA(1, 0, 0, alpha);
    if (p.Selected) return CreateColorRGBA(0, 0, 1, alpha);
    if (partColours && ctx.state.ColourCoded)
        return WithAlpha(PartColour(ctx.colours, p.PartNumber), alpha);
    return WithAlpha(WoodColour, alpha);
}

bool Init3DView(Scene3DContext& ctx) {
    Scene3DState& s = ctx.state;
    // The old scene belongs to the old device; a new one is built from scratch.
    s.ModelFrame = Frame();
    s.PieceMesh.fill(MeshBuilder());
    if (!ctx.engine.Init(s.Window, Driver)) {
        ctx.prompter.message(QStringLiteral("Direct3Dは使えません。"));
        ctx.engine.Quit();
        return false;
    }
    ctx.engine.SetRenderMode(RenderModeBlended);
    ctx.engine.SetQuality(QualityLitSolid);
    ctx.engine.SetProjection(0);

    Frame scene = ctx.engine.Scene();
    scene.AddObject(ctx.engine.CreateLightRGB(int(RmLightType::Ambient), 0.8f, 0.8f, 0.8f));
    // From the upper right, on the viewer's side.
    Frame lightFrame = ctx.engine.CreateFrame(scene);
    lightFrame.SetOrientation(-1, -1, 1, 0, 1, 0);
    lightFrame.AddObject(
        ctx.engine.CreateLightRGB(int(RmLightType::Directional), 0.3f, 0.3f, 0.3f));

    BuildInitialScene(ctx);
    ctx.engine.SetBackColor(CreateColorRGBA(0.9, 0.9, 0.9, 1));
    Draw(ctx);
    return true;
}

void Reset3DView(Scene3DContext& ctx) {
    if (!ctx.doc.ListEventsEnabled) return;
    Init3DView(ctx);
    if (ctx.doc.PieceCount > 0) ctx.state.ModelFrame.SetRotation(0, 1, 0, ButtonTurnStep);
}

bool RebuildScene(Scene3DContext& ctx, int n) {
    if (ctx.doc.PieceCount <= 0) return false;
    // Without a device (it failed to start, or a dialog ended it) there is nothing to build on.
    if (!ctx.engine.Initialized()) return false;
    Scene3DState& s = ctx.state;
    const SceneTextures textures = LoadTextures(ctx);
    CheckOverlaps(ctx.doc);
    s.Centre = ComputeViewCentre(ctx.doc, s.FocusPoint);

    (void)n;
    TakeOldMeshesOff(ctx);
    const Wrap wrap = MakeBoardWrap(ctx.engine, RmWrapType::Chrome);
    const double scale = MeshScale(s);
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        const WoodPiece& p = ctx.doc.Pieces[std::size_t(i)];
        if (p.Removed) continue;
        const Texture& texture = p.OverlapMark != 0 ? textures.net : textures.wood;
        MeshBuilder mesh = BuildBoardMesh(ctx.engine, ctx.doc, i, s.Centre, scale,
                                          PieceColour(ctx, i, true), texture, wrap, true);
        ctx.engine.SetTextureQuality(TextureQualityBilinear);
        s.ModelFrame.AddObject(mesh);
        s.ModelFrame.SetPosition(0, 0, ModelDistance);
        s.PieceMesh[std::size_t(i)] = mesh;
    }

    ctx.engine.Clear();
    Frame camera = ctx.engine.Camera();
    camera.SetPosition(0, 0, 0);
    camera.SetOrientation(0, 0, 1, 0, 1, 0);
    Draw(ctx);
    return true;
}

void ColourByPart(Scene3DContext& ctx) {
    ctx.state.Transparency = 1;
    for (int i = 1; i <= PiecesInTable(ctx.doc); ++i) {
        const WoodPiece& p = ctx.doc.Pieces[std::size_t(i)];
        ctx.state.PieceMesh[std::size_t(i)].SetColor(
            WithAlpha(PartColour(ctx.colours, p.PartNumber), 1));
    }
    Draw(ctx);
}

void ShowPartColours(Scene3DContext& ctx) {
    ctx.state.Transparency = 0.99;
    RebuildScene(ctx, ctx.doc.PieceCount);
    ColourByPart(ctx);
}

void Draw(Scene3DContext& ctx) {
    ctx.engine.Render(false);
}

void RebuildAndDraw(Scene3DContext& ctx) {
    if (!RebuildScene(ctx, ctx.doc.PieceCount)) Draw(ctx);
}

}  // namespace kizamo
