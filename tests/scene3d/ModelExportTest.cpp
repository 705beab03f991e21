// The 3D model as glTF (binary and text), OBJ and STL, validated by the glTF validator and read
// back by assimp: one node per shown piece with its name, each piece where the design puts it (in
// metres or millimetres, y or z up), faces turned outwards, cut-back ends, and the colours.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>

#include "app/ProceduralArt.h"
#include "model/PieceExtents.h"
#include "model/Rounding.h"
#include "scene3d/ModelFiles.h"
#include "scene3d/Scene3D.h"
#include "support/ExternalReaders.h"
#include "support/Pieces.h"
#include "support/ScriptedPrompter.h"

using namespace kizamo;

namespace {

struct Box {
    double lo[3] = {1e30, 1e30, 1e30};
    double hi[3] = {-1e30, -1e30, -1e30};
    void add(double x, double y, double z) {
        const double v[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    void add(const Box& b) {
        add(b.lo[0], b.lo[1], b.lo[2]);
        add(b.hi[0], b.hi[1], b.hi[2]);
    }
};

void ExpectSameBox(const Box& got, const Box& want, double tolerance) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(got.lo[k], want.lo[k], tolerance) << "axis " << k;
        EXPECT_NEAR(got.hi[k], want.hi[k], tolerance) << "axis " << k;
    }
}

// A mesh of assimp's dump: its box, and whether every face turns its normal outwards (away from
// the middle of its piece: the mesh, or the one of `pieces` around the face when a format keeps
// all pieces in one mesh) and runs counter-clockwise round it.
struct MeshCheck {
    Box box;
    bool outwards = true;
    bool counterClockwise = true;
    int faces = 0;
};

MeshCheck CheckMesh(const QJsonObject& mesh, const std::vector<Box>& pieces = {}) {
    MeshCheck check;
    const QJsonArray v = mesh["vertices"].toArray(), n = mesh["normals"].toArray();
    const auto at = [&](const QJsonArray& a, int i, int k) { return a[3 * i + k].toDouble(); };
    for (int i = 0; i < v.size() / 3; ++i) check.box.add(at(v, i, 0), at(v, i, 1), at(v, i, 2));
    for (const QJsonValue& face : mesh["faces"].toArray()) {
        const QJsonArray f = face.toArray();
        if (f.size() != 3) continue;
        ++check.faces;
        const int a = f[0].toInt(), b = f[1].toInt(), c = f[2].toInt();
        double centroid[3], normal[3], e1[3], e2[3];
        for (int k = 0; k < 3; ++k) centroid[k] = (at(v, a, k) + at(v, b, k) + at(v, c, k)) / 3;
        Box piece = check.box;
        for (const Box& p : pieces) {
            bool inside = true;
            for (int k = 0; k < 3; ++k)
                inside = inside && centroid[k] >= p.lo[k] - 1e-3 && centroid[k] <= p.hi[k] + 1e-3;
            if (inside) piece = p;
        }
        for (int k = 0; k < 3; ++k) {
            centroid[k] -= (piece.lo[k] + piece.hi[k]) / 2;
            normal[k] = at(n, a, k);
            e1[k] = at(v, b, k) - at(v, a, k);
            e2[k] = at(v, c, k) - at(v, a, k);
        }
        const double cross[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                 e1[0] * e2[1] - e1[1] * e2[0]};
        double out = 0, turn = 0;
        for (int k = 0; k < 3; ++k) {
            out += normal[k] * centroid[k];
            turn += normal[k] * cross[k];
        }
        // A board of no length has both end faces in its middle: neither way is out.
        const bool flat = piece.hi[0] - piece.lo[0] < 1e-9 || piece.hi[1] - piece.lo[1] < 1e-9 ||
                          piece.hi[2] - piece.lo[2] < 1e-9;
        check.outwards = check.outwards && (flat || out > 0);
        check.counterClockwise = check.counterClockwise && turn > 0;
    }
    return check;
}

// Two 2×4 boards shown (one flat with a slanted end, one upright), one flat board of no length,
// and one hidden board.
struct ModelExport : ::testing::Test {
    std::unique_ptr<Document> doc = std::make_unique<Document>();
    ColorTable colours{};
    ScriptedPrompter prompter;
    QTemporaryDir folder;

    void SetUp() override {
        SetBuiltInColors(colours);
        doc->Catalogue[0] = {89, 38, 1820, 398, QStringLiteral("2×4"), QStringLiteral("0")};
        doc->CatalogueCount = 1;
        doc->FileName = QStringLiteral("棚.dtf");
        const int slanted = add(0, 0, 0, 600, 1);
        doc->Pieces[slanted].CornerCut[1] = doc->Pieces[slanted].CornerCut[5] = 20;
        add(700, -300, 50, 400, 3);
        add(0, 100, 300, 0, 1);
        doc->Pieces[add(0, 500, 0, 300, 1)].Visible = false;
    }
    int add(double x, double y, double z, double length, int orientation) {
        return doc->CurrentPiece = test::AppendPiece(*doc, test::Board(x, y, z, length, orientation));
    }
    ExportedModel model(ModelColours mode = ModelColours::Wood) {
        auto built = BuildExportedModel(*doc, colours, mode, DrawWoodTexture(), prompter);
        EXPECT_TRUE(built);
        return built ? *built : ExportedModel{};
    }
    QString write(const ExportedModel& m, const char* name) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        EXPECT_EQ(WriteModelFiles(m, path, {}), QString());
        return path;
    }
    // Where the design puts piece `piece` (1-based, unsorted), in the 3D view's axes about its
    // centre: x right, y up, z towards the viewer, in millimetres.
    Box designBox(int piece) const {
        Document copy = *doc;
        const ViewCentre c = ComputeViewCentre(copy, false);
        const PieceExtents e = ExtentsOf(copy, piece);
        const WoodPiece& p = doc->Pieces[piece];
        const double lower = RoundHalfEven(p.PosY + e.FrontHeight - c.Cy);
        Box box;
        box.add(p.PosX - c.Cx, -lower, p.PosZ - c.Cz);
        box.add(p.PosX + e.TopWidth - c.Cx, -(lower - e.FrontHeight), p.PosZ + e.TopHeight - c.Cz);
        return box;
    }
    static Box scaled(const Box& b, double s) {
        Box out;
        out.add(b.lo[0] * s, b.lo[1] * s, b.lo[2] * s);
        out.add(b.hi[0] * s, b.hi[1] * s, b.hi[2] * s);
        return out;
    }
};

TEST_F(ModelExport, LeavesOutHiddenPiecesAndKeepsTheDesignAsItWas) {
    const Document before = *doc;
    const ExportedModel m = model();
    ASSERT_EQ(m.Pieces.size(), 3u);
    for (const ExportedPiece& p : m.Pieces) EXPECT_NE(p.Length, 300);
    // A copy was numbered, not the design; the parts follow the numbering all the same.
    for (int i = 1; i <= doc->PieceCount; ++i)
        EXPECT_EQ(doc->Pieces[i].PosX, before.Pieces[i].PosX);
    EXPECT_EQ(doc->Pieces[1].PartNumber, 0);
    const int parts[] = {1, 2, 4};  // 600, 400, and 0 after the hidden 300
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(m.Pieces[k].Piece, int(k) + 1);
        EXPECT_EQ(m.Pieces[k].PartNumber, parts[k]);
    }
}

TEST_F(ModelExport, GltfPassesTheValidator) {
    for (const char* name : {"棚.glb", "棚.gltf"})
        for (ModelColours mode : {ModelColours::Wood, ModelColours::Parts}) {
            SCOPED_TRACE(name);
            const QString path = write(model(mode), name);
            const std::optional<QJsonObject> report = test::GltfValidatorReport(path);
            if (!report) GTEST_SKIP() << "Node.js is not installed";
            const QJsonObject issues = (*report)["issues"].toObject();
            EXPECT_EQ(issues["numErrors"].toInt(), 0)
                << QJsonDocument(issues).toJson().toStdString();
            EXPECT_EQ(issues["numWarnings"].toInt(), 0)
                << QJsonDocument(issues).toJson().toStdString();
            const QJsonObject info = (*report)["info"].toObject();
            EXPECT_EQ(info["version"].toString(), "2.0");
            EXPECT_EQ(info["hasTextures"].toBool(), mode == ModelColours::Wood);
        }
}

TEST_F(ModelExport, EachFormatReadsBackWithEveryPieceInPlace) {
    const ExportedModel m = model();
    // In the piece list's order: the 600, the 400, then the board of no length.
    const int unsortedPiece[] = {1, 2, 3};
    const struct {
        const char* name;
        double unit;  // file units per millimetre
        bool named;   // one node per piece
        const char* firstName;
    } formats[] = {
        {"棚.glb", 0.001, true, "1 2×4 600"},
        {"棚.gltf", 0.001, true, "1 2×4 600"},
        {"棚.obj", 1, true, "1_2×4_600"},
        {"棚.stl", 1, false, nullptr},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        const QJsonObject scene = test::AssimpScene(write(m, f.name));
        const QJsonArray meshes = scene["meshes"].toArray();
        ASSERT_FALSE(meshes.isEmpty());
        Box all, want;
        std::vector<Box> pieces;
        for (int i : unsortedPiece) {
            Box b = scaled(designBox(i), f.unit);
            if (!f.named) {  // z up: (x, y, z) of y-up axes becomes (x, -z, y)
                Box turned;
                turned.add(b.lo[0], -b.lo[2], b.lo[1]);
                turned.add(b.hi[0], -b.hi[2], b.hi[1]);
                b = turned;
            }
            want.add(b);
            pieces.push_back(b);
        }
        for (const QJsonValue& mesh : meshes) {
            const MeshCheck check = CheckMesh(mesh.toObject(), pieces);
            EXPECT_TRUE(check.outwards);
            EXPECT_TRUE(check.counterClockwise);
            all.add(check.box);
        }
        ExpectSameBox(all, want, 1e-6 + 1e-4 * f.unit);
        if (!f.named) continue;

        // Node by node: named by piece, material and length, each where the design puts it.
        const QJsonArray nodes = scene["rootnode"]["children"].toArray();
        ASSERT_EQ(nodes.size(), 3);
        EXPECT_EQ(nodes[0]["name"].toString(), QString::fromUtf8(f.firstName));
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const QJsonObject node = nodes[k].toObject();
            Box got;
            for (const QJsonValue& index : node["meshes"].toArray())
                got.add(CheckMesh(meshes[index.toInt()].toObject()).box);
            ExpectSameBox(got, scaled(designBox(unsortedPiece[k]), f.unit), 1e-6 + 1e-4 * f.unit);
        }
    }
}

TEST_F(ModelExport, SlantedEndsAreInTheMeshes) {
    const ExportedModel m = model();
    const ExportedPiece& slanted = m.Pieces[0];
    ASSERT_EQ(slanted.Length, 600);
    // The back edge of the left end starts 20 mm in: two corners lie off the box's left face.
    const Box box = designBox(1);
    int inset = 0, onLeft = 0;
    for (const RmVector& v : slanted.Vertices) {
        if (std::fabs(v.x - (box.lo[0] + 20)) < 1e-3) ++inset;
        if (std::fabs(v.x - box.lo[0]) < 1e-3) ++onLeft;
    }
    EXPECT_EQ(inset, 2);
    EXPECT_EQ(onLeft, 2);
    // The same corners come back from the file.
    const QJsonObject scene = test::AssimpScene(write(m, "棚.glb"));
    const QJsonArray v = scene["meshes"][0]["vertices"].toArray();
    int insetRead = 0;
    for (int i = 0; i < v.size(); i += 3)
        if (std::fabs(v[i].toDouble() - (box.lo[0] + 20) * 0.001) < 1e-6) ++insetRead;
    EXPECT_GT(insetRead, 0);
}

TEST_F(ModelExport, PartColoursBecomeMaterials) {
    const ExportedModel m = model(ModelColours::Parts);
    QFile gltf(write(m, "棚.gltf"));
    ASSERT_TRUE(gltf.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(gltf.readAll()).object();
    const QJsonArray materials = root["materials"].toArray();
    ASSERT_EQ(materials.size(), 3);  // parts 1, 2 and 4 (part 3 is the hidden board)
    for (const QJsonValue& node : root["nodes"].toArray()) {
        const int part = node["extras"]["part"].toInt();
        const QJsonObject mesh = root["meshes"][node["mesh"].toInt()].toObject();
        const QJsonObject material =
            materials[mesh["primitives"][0]["material"].toInt()].toObject();
        const QJsonArray factor = material["pbrMetallicRoughness"]["baseColorFactor"].toArray();
        const std::uint32_t bgr = colours[size_t(part)].ColorBack;
        EXPECT_NEAR(factor[0].toDouble(), LinearChannel(int(bgr & 0xFF)), 1e-9) << part;
        EXPECT_NEAR(factor[1].toDouble(), LinearChannel(int((bgr >> 8) & 0xFF)), 1e-9) << part;
        EXPECT_NEAR(factor[2].toDouble(), LinearChannel(int((bgr >> 16) & 0xFF)), 1e-9) << part;
        EXPECT_EQ(node["extras"]["material"].toString(), "2×4");
    }

    // OBJ: one material per part in its library, read by assimp.
    const QJsonObject scene = test::AssimpScene(write(m, "棚.obj"));
    QStringList names;
    for (const QJsonValue& material : scene["materials"].toArray())
        for (const QJsonValue& property : material["properties"].toArray())
            if (property["key"].toString() == "?mat.name") names << property["value"].toString();
    names.sort();
    EXPECT_TRUE(names.contains("part_1") && names.contains("part_2") && names.contains("part_4"))
        << names.join(' ').toStdString();
}

TEST_F(ModelExport, ObjNamesItsLibraryAndTexture) {
    write(model(), "棚.obj");
    for (const char* name : {"棚.mtl", "棚-wood.png"})
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromUtf8(name)))) << name;
    const QJsonObject scene = test::AssimpScene(folder.filePath("棚.obj"));
    QString texture;
    for (const QJsonValue& material : scene["materials"].toArray())
        for (const QJsonValue& property : material["properties"].toArray())
            if (property["key"].toString() == "$tex.file") texture = property["value"].toString();
    EXPECT_EQ(texture, "棚-wood.png");
}

TEST(ModelFileNames, KindsFollowTheEnding) {
    EXPECT_EQ(ModelFileKindOf("a.GLB"), ModelFileKind::Glb);
    EXPECT_EQ(ModelFileKindOf("a.gltf"), ModelFileKind::Gltf);
    EXPECT_EQ(ModelFileKindOf("a.Obj"), ModelFileKind::Obj);
    EXPECT_EQ(ModelFileKindOf("a.stl"), ModelFileKind::Stl);
    EXPECT_EQ(ModelFileKindOf("a.dtf"), std::nullopt);
}

}  // namespace
