// The 3D view of the design: starting the device, building the scene from the pieces with their
// colours and textures, and the state the 3D panel's controls work on. Everything is a function
// over the document and a Scene3DState, so the windows stay thin and tests need none.
#pragma once

#include <QString>
#include <array>

#include "model/Document.h"
#include "model/Settings.h"
#include "scene3d/BoardMesh.h"
#include "scene3d/Direct3DRM.h"

namespace kizamo {

class Prompter;

// Where the model's frame sits in front of the camera.
constexpr float ModelDistance = 60;
// Turning speeds in radians per tick.
constexpr float ButtonTurnStep = 0.1f;
constexpr float DragTurnStep = 0.05f;
// The size scroll bar `size3d`: 1..60, large change 5, start 10; s = value / 480.
constexpr int Size3dMinimum = 1;
constexpr int Size3dMaximum = 60;
constexpr int Size3dLargeChange = 5;
constexpr int Size3dStart = 10;
constexpr double Size3dDivisor = 480;
// Alpha of every piece while "透過" is on.
constexpr double TransparentAlpha = 0.6;
// The turning timer `Timer1`.
constexpr int TurnTimerIntervalMs = 100;

// Colours of the pieces, as window-system colours 0x00BBGGRR.
constexpr std::uint32_t WoodColour = 0x0067B9E4;      // RGB(228, 185, 103)
constexpr std::uint32_t PaleWoodColour = 0x009EDDEB;  // RGB(235, 221, 158)

inline const QString WoodTextureFile = QStringLiteral("3DTEXW.BMP");
inline const QString NetTextureFile = QStringLiteral("3DTEXRW.bmp");

struct Scene3DState {
    RenderWindow Window;  // the size of the 3D area `Picture1`, in pixels
    Frame ModelFrame;     // every piece mesh is a visual of it
    std::array<MeshBuilder, MaxPieces + 1> PieceMesh;  // slots 1..300; no object until built
    ViewCentre Centre;
    double Transparency = 1;
    int Size3d = Size3dStart;
    // Millimetres to scene units for a picture framed to the design (the photo taken without a
    // window); 0 leaves it to the size bar.
    double FramedScale = 0;

    // The display options' check boxes.
    bool AutoTurn = false;     // "自動回転" (Anime_Check)
    bool Wireframe = false;    // "ﾜｲﾔｰﾌﾚｰﾑ" (wireframe)
    bool Transparent = false;  // "透過" (Check1)
    bool FocusPoint = false;   // "注視点" (View_Check)
    bool ColourCoded = false;  // "色分表示" (Check3)

    bool TurnTimerOn = false;  // Timer1 enabled

    // The last mouse press in the 3D area, and the last position of a drag, in whole pixels.
    int PressX = 0;
    int PressY = 0;
    int LastX = 0;
    int LastY = 0;
};

// What the 3D code works on: the design, the scene state, the device Engine3D, the colour table,
// the boxes, and the program folder the textures are read from.
struct Scene3DContext {
    Document& doc;
    Scene3DState& state;
    Direct3DRM& engine;
    const ColorTable& colours;
    Prompter& prompter;
    QString textureFolder;
};

// s = size3d / 480.
double SizeFactor(int size3d);
// The scale the piece meshes are built at: FramedScale when it is set, else SizeFactor.
double MeshScale(const Scene3DState& state);

// The design point placed at the model frame's origin: the middle of the box around the pieces
// (Removed ones left out; the largest values start at 0, the smallest at 9999999), or with
// "注視点" on the middle of the current piece.
ViewCentre ComputeViewCentre(Document& doc, bool focusPoint);

// The colour of piece i at alpha Transparency: red when current, blue when selected, the colour
// table's row PartNumber when `partColours` and "色分表示" are on, else the wood colour.
RmColour PieceColour(const Scene3DContext& ctx, int piece, bool partColours);

// Starts the device on the 3D area and builds the first scene (plain boxes, wrapped round, no
// net texture, no part colours) and draws. False, after the box "Direct3Dは使えません。", when the
// device cannot start.
bool Init3DView(Scene3DContext& ctx);
// Nothing while the piece list is being rebuilt; else Init3DView, and the model turns about
// (0, 1, 0) on ticks once a piece exists.
void Reset3DView(Scene3DContext& ctx);
// Builds every piece mesh afresh (cut-backs, colour and texture rules, chrome wrap) on the model
// frame, keeping its turn, and draws. Nothing happens without pieces; returns whether it drew.
// `n` is the number of slots whose old meshes come off the frame.
bool RebuildScene(Scene3DContext& ctx, int n);
// Every piece in the colour-table colour of its part number at full opacity, then a draw.
void ColourByPart(Scene3DContext& ctx);
// After the parts are numbered: a rebuild at alpha 0.99 (the meshes follow the new piece order),
// then ColourByPart.
void ShowPartColours(Scene3DContext& ctx);
// Engine3D.Render.
void Draw(Scene3DContext& ctx);
// RebuildScene(PieceCount), and a draw when that did not draw.
void RebuildAndDraw(Scene3DContext& ctx);

}  // namespace kizamo
