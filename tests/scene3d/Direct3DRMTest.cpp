// The scene classes: shared ownership releases engine objects with the last holder, kind checks
// refuse with their boxes, picked objects come back as facade objects of their class, unreadable
// textures give one box and no texture, and nothing breaks once a device or the engine has gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "scene3d/SceneFixture.h"

using namespace kizamo;
using namespace kizamo::test;

namespace {

struct Facade : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(engine.Init({64, 48}, 2));
    }

    // A closed unit cube 5 units in front of the camera, facing it.
    MeshBuilder cube() {
        MeshBuilder mesh = engine.CreateMeshBuilder();
        for (float x : {-1.f, 1.f})
            for (float y : {-1.f, 1.f})
                for (float z : {4.f, 6.f}) mesh.AddVertex(x, y, z);
        // Vertex index = 4x + 2y + z over {0, 1}; each face clockwise seen from outside.
        const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 1, 3, 2},
                                 {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}};
        for (const auto& f : faces) mesh.AddFace(f);
        mesh.GenerateNormals2(0, 3);
        return mesh;
    }
};

TEST_F(Facade, TheLastHolderReleasesTheObject) {
    RmLibrary& lib = engine.library();
    const int before = lib.ObjectCount();
    {
        MeshBuilder a = engine.CreateMeshBuilder();
        MeshBuilder b = a;
        EXPECT_TRUE(a.sameObject(b));
        EXPECT_EQ(lib.ObjectCount(), before + 1);
        a = MeshBuilder();
        EXPECT_EQ(lib.GetClassName(b.lp()), "Builder");
    }
    EXPECT_EQ(lib.ObjectCount(), before);

    // A frame holds its visuals: the mesh lives on after its facade until it is taken off.
    Frame frame = engine.CreateFrame();
    RmHandle mesh = 0;
    {
        MeshBuilder m = cube();
        mesh = m.lp();
        ASSERT_TRUE(frame.AddObject(m));
    }
    EXPECT_EQ(lib.GetClassName(mesh), "Builder");
    ASSERT_TRUE(engine.Render());
    {
        const RmObject picked = engine.Pick(32, 24).PickedObject(0);
        ASSERT_EQ(picked.lp(), mesh);
        ASSERT_TRUE(frame.DeleteObject(picked));
        EXPECT_EQ(lib.GetClassName(mesh), "Builder");  // the pick still holds it
    }
    EXPECT_EQ(lib.GetClassName(mesh), "");
}

TEST_F(Facade, FacadesOnOneHandleHoldTheirOwnReferences) {
    RmLibrary& lib = engine.library();
    const RmHandle root = lib.GetScene();
    {
        Frame first = engine.Scene();
        Frame second = engine.Scene();
        EXPECT_FALSE(first.sameObject(second));
        EXPECT_EQ(first.lp(), root);
        EXPECT_EQ(second.lp(), root);
    }
    // Both references are gone again and the root, held by the device, stays.
    EXPECT_EQ(lib.GetClassName(root), "Frame");
    Frame child = engine.CreateFrame();
    EXPECT_NE(child.lp(), 0u);
}

struct KindCase {
    const char* name;
    std::function<bool(Facade&)> act;
    QString text;
    QString title;
};

TEST_F(Facade, WrongKindsAreRefusedWithTheirBoxes) {
    const KindCase cases[] = {
        {"light on a frame is fine",
         [](Facade& f) {
             return !f.engine.CreateFrame().AddObject(f.engine.CreateLightRGB(0, 1, 1, 1));
         },
         {},
         {}},
        {"material on a frame",
         [](Facade& f) { return f.engine.CreateFrame().AddObject(f.engine.CreateMaterial(5)); },
         QStringLiteral("Frame.AddObject(Material)\r\nオブジェクトの種類が不正です。"),
         {}},
        {"empty frame on a frame",
         [](Facade& f) { return f.engine.CreateFrame().AddObject(f.engine.CreateFrame()); },
         QStringLiteral("オブジェクトを含まないフレームは指定できません。"),
         QStringLiteral("Frame.AddObject")},
        {"wrap off a frame",
         [](Facade& f) {
             return f.engine.CreateFrame().DeleteObject(
                 f.engine.CreateWrap(1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1));
         },
         QStringLiteral("Frame.DeleteObject(Wrap)\r\nオブジェクトの種類が不正です。"),
         {}},
        {"nothing on a frame",
         [](Facade& f) { return f.engine.CreateFrame().AddObject(RmObject()); },
         QStringLiteral("Frame.AddObject()\r\nオブジェクトの種類が不正です。"),
         {}},
        {"light into a mesh builder",
         [](Facade& f) {
             return f.engine.CreateMeshBuilder().AddObject(f.engine.CreateLightRGB(0, 1, 1, 1));
         },
         QStringLiteral("Light\rオブジェクトの種類が不正です。"),
         QStringLiteral("MeshBuilder.AddObject")},
    };
    for (const KindCase& c : cases) {
        prompter.messages.clear();
        prompter.titles.clear();
        if (!c.text.isEmpty()) prompter.answers.push_back(Prompter::Answer::Ok);
        EXPECT_FALSE(c.act(*this)) << c.name;
        if (c.text.isEmpty()) {
            EXPECT_TRUE(prompter.messages.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(prompter.messages, QStringList{c.text}) << c.name;
            EXPECT_EQ(prompter.titles, QStringList{c.title}) << c.name;
        }
    }
}

TEST_F(Facade, APickedMeshBuilderPassesTheKindChecks) {
    Frame frame = engine.CreateFrame();
    ASSERT_TRUE(frame.AddObject(cube()));
    ASSERT_TRUE(engine.Render());
    const Pick pick = engine.Pick(32, 24);
    ASSERT_EQ(pick.PickedCount(), 1);
    const RmObject picked = pick.PickedObject(0);
    EXPECT_EQ(picked.ClassName(), "MeshBuilder");
    EXPECT_TRUE(frame.DeleteObject(picked));
    EXPECT_EQ(frame.VisualCount(), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(engine.Pick(0, 0).PickedCount(), 0);
    EXPECT_TRUE(engine.Pick(0, 0).PickedObject(0).isNothing());
}

TEST_F(Facade, AnUnreadableTextureGivesOneBoxAndNoTexture) {
    QByteArray truncated = WoodTextureBmp();
    truncated.chop(1000);
    QByteArray hugeHeader = WoodTextureBmp();
    hugeHeader[18] = char(0xFF);  // width 0x00FF0100 pixels
    hugeHeader[20] = char(0xFF);
    WriteFile(folder.filePath("cut.bmp"), truncated);
    WriteFile(folder.filePath("huge.bmp"), hugeHeader);
    WriteFile(folder.filePath("text.bmp"), "\"2×4\",1820\r\n");
    engine.SetSearchPath(folder.path());
    for (const char* file : {"missing.bmp", "cut.bmp", "huge.bmp", "text.bmp"}) {
        prompter.messages.clear();
        prompter.titles.clear();
        prompter.answers.push_back(Prompter::Answer::Ok);
        const Texture texture = engine.LoadTexture(QString::fromLatin1(file));
        EXPECT_FALSE(texture.isNothing()) << file;
        EXPECT_EQ(texture.lp(), 0u) << file;
        EXPECT_EQ(prompter.messages, QStringList{"オブジェクトをロードできません。"}) << file;
        EXPECT_EQ(prompter.titles, QStringList{"Direct3DRM.LoadTexture"}) << file;
    }
    // The same name in other letter case is found, as on the system the folders come from.
    EXPECT_NE(engine.LoadTexture(WoodTextureFile.toLower()).lp(), 0u);
}

TEST_F(Facade, ObjectsOfAnEndedDeviceDoNothingAndHarmNoNewOne) {
    MeshBuilder old = cube();
    Frame oldFrame = engine.CreateFrame();
    int pendingRuns = 0;
    engine.processPendingEvents = [&] { ++pendingRuns; };
    ASSERT_TRUE(engine.Init({64, 48}, 2));  // ends the running device first
    EXPECT_EQ(pendingRuns, 1);

    Frame frame = engine.CreateFrame();
    MeshBuilder fresh = cube();
    ASSERT_TRUE(frame.AddObject(fresh));
    EXPECT_EQ(old.AddVertex(0, 0, 0), -1);
    EXPECT_FALSE(oldFrame.AddObject(fresh));
    old = MeshBuilder();  // releasing a handle of the old device touches nothing new
    oldFrame = Frame();
    EXPECT_EQ(fresh.VertexCount(), 8);
    ASSERT_TRUE(engine.Render());
    EXPECT_EQ(engine.Pick(32, 24).PickedCount(), 1);

    engine.Quit();
    EXPECT_FALSE(engine.Render());
    EXPECT_EQ(engine.Pick(32, 24).PickedCount(), 0);
    EXPECT_EQ(engine.CreateMeshBuilder().lp(), 0u);
}

TEST_F(Facade, ObjectsOutlivingTheEngineDoNothing) {
    MeshBuilder survivor;
    {
        Direct3DRM other(prompter);
        ASSERT_TRUE(other.Init({8, 8}, 2));
        survivor = other.CreateMeshBuilder();
        EXPECT_EQ(survivor.AddVertex(1, 2, 3), 0);
    }
    EXPECT_EQ(survivor.AddVertex(1, 2, 3), -1);
    EXPECT_EQ(survivor.VertexCount(), 0);
    survivor = MeshBuilder();
}

}  // namespace
