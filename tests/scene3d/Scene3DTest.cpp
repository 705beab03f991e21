// The 3D scene as pictures and meshes: background, wood, the current piece, wireframe,
// see-through and hidden boards; the view centre; the colour and texture rules; unreadable
// textures; pieces far away or without size; a device that cannot start.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "scene3d/Scene3DCommands.h"
#include "scene3d/SceneFixture.h"

using namespace kizamo;
using namespace kizamo::test;

namespace {

// The mean colour of a 7 × 7 patch, and how much its brightness varies.
struct Patch {
    double r = 0, g = 0, b = 0;
    double spread = 0;
};

Patch PatchAt(const RgbaImage& image, int cx, int cy) {
    Patch p;
    double low = 1e9, high = -1e9;
    for (int y = cy - 3; y <= cy + 3; ++y) {
        for (int x = cx - 3; x <= cx + 3; ++x) {
            const Argb c = image.pixel(x, y);
            p.r += RedOf(c) / 49.0;
            p.g += GreenOf(c) / 49.0;
            p.b += BlueOf(c) / 49.0;
            const double light = RedOf(c) + GreenOf(c) + BlueOf(c);
            low = std::min(low, light);
            high = std::max(high, light);
        }
    }
    p.spread = high - low;
    return p;
}

using ScenePicture = SceneFixture;

TEST_F(ScenePicture, EmptyDesignShowsTheLightGreyBackground) {
    ASSERT_TRUE(Init3DView(ctx));
    for (int y : {0, 120, 239})
        for (int x : {0, 160, 319}) EXPECT_EQ(pixel(x, y), Background);
}

TEST_F(ScenePicture, ABoardFacingTheViewerShowsLitWoodWithGrain) {
    addPanel(0, 0, 0);
    doc.CurrentPiece = 0;
    show();
    EXPECT_EQ(pixel(2, 2), Background);
    // Wood RGB(228, 185, 103) lit by 0.8 ambient and the directional light at 55°, about 0.97.
    const Patch wood = PatchAt(engine.picture(), 160, 120);
    EXPECT_NEAR(wood.r, 228 * 0.97, 228 * 0.15);
    EXPECT_NEAR(wood.g, 185 * 0.97, 185 * 0.15);
    EXPECT_NEAR(wood.b, 103 * 0.97, 103 * 0.15);
    // The grain: a column down the face is not one flat colour.
    int darkest = 999, lightest = 0;
    for (int y = 70; y < 170; ++y) {
        const Argb c = pixel(160, y);
        darkest = std::min(darkest, GreenOf(c));
        lightest = std::max(lightest, GreenOf(c));
    }
    EXPECT_GT(lightest - darkest, 12);
}

TEST_F(ScenePicture, TheCurrentPieceIsRed) {
    addPanel(0, 0, 0);
    show();
    const Patch red = PatchAt(engine.picture(), 160, 120);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 30);
    EXPECT_LT(red.b, 30);
}

TEST_F(ScenePicture, WireframeLeavesTheInsideEmptyAndDrawsTheOutline) {
    addPanel(0, 0, 0);
    show();
    SetWireframe(ctx, true);
    EXPECT_EQ(centre(), Background);
    int outline = 0;
    for (int x = 0; x < 320; ++x) outline += pixel(x, 120) != Background;
    EXPECT_GE(outline, 2);  // the left and right edges
    SetWireframe(ctx, false);
    EXPECT_NE(centre(), Background);
}

TEST_F(ScenePicture, ANearerBoardHidesOneBehindInEitherOrder) {
    for (bool nearFirst : {true, false}) {
        doc.PieceCount = 0;
        // Panels at Z 0 (behind) and Z 200 (nearer); the nearer one is current, so red.
        const int a = addPanel(0, 0, nearFirst ? 200 : 0);
        const int b = addPanel(0, 0, nearFirst ? 0 : 200);
        doc.CurrentPiece = nearFirst ? a : b;
        show();
        const Patch front = PatchAt(engine.picture(), 160, 120);
        EXPECT_GT(front.r, 180) << nearFirst;
        EXPECT_LT(front.g, 30) << nearFirst;
    }
}

TEST_F(ScenePicture, SeeThroughBoardsShowTheBoardBehind) {
    addPanel(0, 0, 200);                 // nearer, wood
    const int back = addPanel(0, 0, 0);  // behind, red
    doc.CurrentPiece = back;
    show();
    const Patch opaque = PatchAt(engine.picture(), 160, 120);
    SetTransparent(ctx, true);
    const Patch seeThrough = PatchAt(engine.picture(), 160, 120);
    // The red board behind pulls green and blue down through the wood in front.
    EXPECT_LT(seeThrough.g, opaque.g - 25);
    EXPECT_GT(seeThrough.r - seeThrough.g, opaque.r - opaque.g + 25);
    SetTransparent(ctx, false);
    EXPECT_NEAR(PatchAt(engine.picture(), 160, 120).g, opaque.g, 1);
}

struct CentreCase {
    const char* name;
    std::vector<std::array<double, 3>> at;  // 2×4 boards, 600 long, flat
    bool lastRemoved;
    ViewCentre expected;
};

TEST(ViewCentreOfPieces, MiddleOfTheBoxWithZeroAsTheLeastLargest) {
    const CentreCase cases[] = {
        {"one board", {{100, 200, 300}}, false, {400, 219, 344.5}},
        {"all negative: between the smallest and 0",
         {{-1000, -500, -800}},
         false,
         {-500, -250, -400}},
        {"removed pieces are left out",
         {{100, 200, 300}, {5000, 5000, 5000}},
         true,
         {400, 219, 344.5}},
    };
    for (const CentreCase& c : cases) {
        auto doc = std::make_unique<Document>();
        doc->Catalogue[0] = {89, 38, 1820, 0, "2×4", "0"};
        for (const auto& [x, y, z] : c.at) {
            WoodPiece& p = doc->Pieces[++doc->PieceCount];
            p.PosX = x, p.PosY = y, p.PosZ = z, p.Length = 600, p.Orientation = 1;
        }
        doc->Pieces[doc->PieceCount].Removed = c.lastRemoved;
        const ViewCentre centre = ComputeViewCentre(*doc, false);
        EXPECT_DOUBLE_EQ(centre.Cx, c.expected.Cx) << c.name;
        EXPECT_DOUBLE_EQ(centre.Cy, c.expected.Cy) << c.name;
        EXPECT_DOUBLE_EQ(centre.Cz, c.expected.Cz) << c.name;
    }
}

TEST_F(ScenePicture, FocusPointPutsTheCurrentPieceInTheMiddle) {
    addPanel(-2000, 0, 0);
    addPanel(2000, 0, 0);  // current
    show();
    EXPECT_EQ(centre(), Background);  // the middle of the design lies between the panels
    SetFocusPoint(ctx, true);
    RebuildScene(ctx, doc.PieceCount);
    const RmVector origin = modelPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(origin.z, ModelDistance);
    const Patch red = PatchAt(engine.picture(), 160, 120);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 30);
}

TEST_F(ScenePicture, ColourRulesOfTheBuilds) {
    colours[3].ColorBack = 0x00336699;  // RGB(0x99, 0x66, 0x33)
    const int current = add(0, 0, 0, 600);
    const int selected = add(0, 100, 0, 600);
    const int plain = add(0, 200, 0, 600);
    for (int i : {current, selected, plain}) doc.Pieces[i].PartNumber = 3;
    doc.Pieces[selected].Selected = true;
    doc.CurrentPiece = current;
    state.ColourCoded = true;
    state.Transparency = 0.6;

    // The first build knows no part colours; the rebuild does, after red and blue.
    ASSERT_TRUE(Init3DView(ctx));
    EXPECT_EQ(faceColour(current), CreateColorRGBA(1, 0, 0, 0.6));
    EXPECT_EQ(faceColour(selected), CreateColorRGBA(0, 0, 1, 0.6));
    EXPECT_EQ(faceColour(plain), VBColorA(WoodColour, 0.6));
    RebuildScene(ctx, doc.PieceCount);
    EXPECT_EQ(faceColour(plain), VBColorA(0x00336699, 0.6));
    EXPECT_EQ(faceColour(current), CreateColorRGBA(1, 0, 0, 0.6));

    // By part: everyone, current and selected too, at full opacity.
    ColourByPart(ctx);
    EXPECT_EQ(state.Transparency, 1);
    for (int i : {current, selected, plain}) EXPECT_EQ(faceColour(i), VBColorA(0x00336699, 1));
}

TEST_F(ScenePicture, OverlappingPiecesGetTheNetOnlyFromARebuild) {
    const int a = add(0, 0, 0, 600);
    const int b = add(0, 0, 0, 300);
    const int c = add(0, 100, 0, 600);
    ASSERT_TRUE(Init3DView(ctx));
    const RmHandle firstWood = faceTexture(c);
    EXPECT_NE(firstWood, 0u);
    EXPECT_EQ(faceTexture(a), firstWood);  // the first build shows wood on all
    RebuildScene(ctx, doc.PieceCount);
    EXPECT_EQ(doc.Pieces[a].OverlapMark, 1);
    EXPECT_NE(faceTexture(a), faceTexture(c));
    EXPECT_EQ(faceTexture(a), faceTexture(b));
    // Moved apart, the next build clears the mark and shows wood again.
    doc.Pieces[b].PosX = 1000;
    RebuildScene(ctx, doc.PieceCount);
    EXPECT_EQ(doc.Pieces[a].OverlapMark, 0);
    EXPECT_EQ(faceTexture(a), faceTexture(c));
}

TEST_F(ScenePicture, AnUnreadableTextureIsToldAtEveryLoadAndLeavesWoodUntextured) {
    QFile::remove(folder.filePath(WoodTextureFile));
    const int n = addPanel(0, 0, 0);
    doc.CurrentPiece = 0;
    prompter.answers.assign(3, Prompter::Answer::Ok);
    show();  // two builds, each loading the wood texture once
    EXPECT_EQ(prompter.messages, QStringList(2, "オブジェクトをロードできません。"));
    EXPECT_EQ(faceTexture(n), 0u);
    // Untextured wood is one even colour.
    EXPECT_LT(PatchAt(engine.picture(), 160, 120).spread, 3);

    // A damaged file is the same.
    QByteArray cut = WoodTextureBmp();
    cut.truncate(300);
    WriteFile(folder.filePath(WoodTextureFile), cut);
    prompter.messages.clear();
    RebuildScene(ctx, doc.PieceCount);
    EXPECT_EQ(prompter.messages, QStringList{"オブジェクトをロードできません。"});
    EXPECT_TRUE(prompter.allUsed());
}

TEST_F(ScenePicture, FarAwayAndSizelessPiecesDrawWithoutHarm) {
    add(9999999, 9999999, 9999999, 600);
    add(-9999999, -9999999, -9999999, 600, 3);
    add(0, 0, 0, 0);  // length 0
    doc.Catalogue[2] = {0, 0, 1000, 0, "薄板", "2"};
    doc.CatalogueCount = 3;
    const int flat = add(100, 0, 0, 600);  // thickness and width 0
    doc.Pieces[flat].MaterialIndex = 2;
    add(0, 0, 0, 0, 6);  // upright, length 0
    show();
    SetTransparent(ctx, true);
    SetWireframe(ctx, true);
    engine.Tick(1.0);
    // The design's middle is near 0, so the far pieces are out of sight and the small ones tiny.
    EXPECT_EQ(pixel(0, 0), Background);
    state.ModelFrame.SetRotation(1, 1, 0, 0.7f);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(engine.Tick(1.0));
}

TEST_F(ScenePicture, ADeviceThatCannotStartIsToldAndEverythingElseStaysQuiet) {
    add(0, 0, 0, 600);
    state.Window = {100000, 10};
    prompter.answers.push_back(Prompter::Answer::Ok);
    EXPECT_FALSE(Init3DView(ctx));
    EXPECT_EQ(prompter.messages, QStringList{"Direct3Dは使えません。"});
    EXPECT_FALSE(engine.Initialized());
    // Without a device, the rebuild, the turn buttons, the timer and the options do nothing.
    EXPECT_FALSE(RebuildScene(ctx, doc.PieceCount));
    PressTurnButton(ctx, TurnButton::Left);
    TurnTimerTick(ctx);
    SetWireframe(ctx, true);
    SetTransparent(ctx, true);
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(ScenePicture, NoPiecesMeansNoRebuildAndNoDraw) {
    ASSERT_TRUE(Init3DView(ctx));
    int draws = 0;
    engine.setOnDrawn([&] { ++draws; });
    EXPECT_FALSE(RebuildScene(ctx, 0));
    EXPECT_EQ(draws, 0);
    RebuildAndDraw(ctx);
    EXPECT_EQ(draws, 1);
}

// A design that shrank without a reset keeps no board of a piece that is gone.
TEST_F(ScenePicture, ARebuildTakesOffTheMeshesOfPiecesThatAreGone) {
    addPanel(0, 0, 0);
    addPanel(0, 0, 200);
    show();
    EXPECT_EQ(state.ModelFrame.VisualCount(), 2);
    doc.PieceCount = 1;
    doc.CurrentPiece = 1;
    RebuildScene(ctx, doc.PieceCount);
    EXPECT_EQ(state.ModelFrame.VisualCount(), 1);
    EXPECT_TRUE(state.PieceMesh[2].isNothing());
}

}  // namespace
