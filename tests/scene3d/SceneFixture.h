// A design, its 3D scene and the program's two textures in a temporary folder, for the 3D tests.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "model/BmpCodec.h"
#include "app/ProceduralArt.h"
#include "scene3d/Scene3D.h"
#include "support/Pieces.h"
#include "support/ScriptedPrompter.h"

namespace kizamo::test {

// The textures as the program draws them, encoded once per run.
inline const QByteArray& WoodTextureBmp() {
    static const QByteArray bytes = EncodeBmp24(DrawWoodTexture());
    return bytes;
}
inline const QByteArray& NetTextureBmp() {
    static const QByteArray bytes = EncodeBmp24(DrawNetTexture());
    return bytes;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

constexpr Argb Background = MakeRgb(230, 230, 230);

// 2×4 boards (89 × 38) and 300 × 20 panels in a 320 × 240 view.
struct SceneFixture : ::testing::Test {
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    std::unique_ptr<Document> document = std::make_unique<Document>();
    Document& doc = *document;
    Scene3DState state;
    Direct3DRM engine{prompter};
    ColorTable colours{};
    Scene3DContext ctx{doc, state, engine, colours, prompter, folder.path()};

    void SetUp() override {
        WriteFile(folder.filePath(WoodTextureFile), WoodTextureBmp());
        WriteFile(folder.filePath(NetTextureFile), NetTextureBmp());
        doc.Catalogue[0] = {89, 38, 1820, 398, QStringLiteral("2×4"), QStringLiteral("0")};
        doc.Catalogue[1] = {300, 20, 1820, 980, QStringLiteral("1×12"), QStringLiteral("1")};
        doc.CatalogueCount = 2;
        state.Window = {320, 240};
    }

    // A visible piece, flat left to right unless told otherwise; it becomes the current piece.
    int add(double x, double y, double z, double length, int orientation = 1) {
        return doc.CurrentPiece = AppendPiece(doc, Board(x, y, z, length, orientation));
    }

    // An upright panel, 300 wide and 600 high, its wide face towards the viewer; at size3d 30 it
    // fills about 75 × 150 pixels of the view.
    int addPanel(double x, double y, double z) {
        const int n = add(x, y, z, 600, 6);
        doc.Pieces[std::size_t(n)].MaterialIndex = 1;
        return n;
    }

    // Starts the view at size3d 30 and builds the full scene.
    void show() {
        state.Size3d = 30;
        ASSERT_TRUE(Init3DView(ctx));
        ASSERT_TRUE(RebuildScene(ctx, doc.PieceCount));
    }

    RmColour faceColour(int piece) const {
        return engine.library().GetFaceColor(state.PieceMesh[std::size_t(piece)].lp(), 0);
    }
    RmHandle faceTexture(int piece) const {
        return engine.library().GetFaceTexture(state.PieceMesh[std::size_t(piece)].lp(), 0);
    }
    // Where the model frame carries a point of the model, seen from the scene root.
    RmVector modelPoint(RmVector p) const {
        RmTransform t;
        engine.library().GetTransform(state.ModelFrame.lp(), 0, t);
        return t.apply(p);
    }

    Argb pixel(int x, int y) const { return engine.picture().pixel(x, y); }
    Argb centre() const { return pixel(state.Window.width / 2, state.Window.height / 2); }
};

}  // namespace kizamo::test
