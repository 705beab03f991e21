// The export modes of the built program, run without a display: the cut list as CSV on standard
// output or in a file, the 3D model in each format, the dimension drawing as SVG and DXF, each read
// back by an independent reader, and the refusals that keep drawings and other files safe.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include "model/DrawingFile.h"
#include "model/TextFile.h"
#include "output/PlanDrawing.h"
#include "output/plan/CutListCsv.h"
#include "support/ExternalReaders.h"
#include "support/ProgramRun.h"
#include "support/ShelfDesign.h"

using namespace kizamo;

namespace {

using test::Kizamo;
using test::ProgramRun;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 本棚.dtf: the dimensioned shelf, one of its boards hidden.
struct ExportModes : ::testing::Test {
    QTemporaryDir folder;
    QString drawing;
    test::ShelfDesign shelf;

    void SetUp() override {
        shelf.addDimensions();
        shelf.doc->Pieces[4].Visible = false;  // the middle shelf
        drawing = folder.filePath("本棚.dtf");
        ASSERT_TRUE(WriteWholeFile(drawing, WriteDrawingBody(*shelf.doc)).ok());
    }
};

TEST_F(ExportModes, CutListGoesToStandardOutputOrAFile) {
    const ProgramRun run = Kizamo({"--cut-list", drawing, "--kerf", "2"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    Document doc;
    ASSERT_TRUE(ReadDrawingFile(drawing, doc).ok);
    SortAndNumberParts(doc);
    const CuttingPlan plan = BuildCuttingPlan(doc, {.kerf = 2});
    EXPECT_EQ(run.bytes, CutListCsv(plan, doc));

    const QString csv = folder.filePath("切り出し.csv");
    ASSERT_EQ(Kizamo({"--cut-list", drawing, "--kerf", "2", "--output", csv}).status, 0);
    // Every piece once, hidden or not, on its bar: two 600 sides and three 400 boards of 1×6.
    const QJsonArray rows = test::PythonReader("csv_rows.py", csv)["rows"].toArray();
    ASSERT_EQ(rows.size(), 1 + 5);
    QStringList lengths;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][1].toString(), "1×6");
        EXPECT_EQ(rows[i][2].toString(), "19");
        EXPECT_EQ(rows[i][3].toString(), "140");
        lengths << rows[i][4].toString();
    }
    EXPECT_EQ(lengths, (QStringList{"600", "600", "400", "400", "400"}));
    // 600 + 2 + 600 + 2 + 400 on the first 1820 bar, 400 + 2 + 400 on the second; the last cut
    // takes its kerf from the offcut.
    EXPECT_EQ(rows[3][7].toString(), "1204");
    EXPECT_EQ(rows[5][5].toString(), "2");

    const QString bars = folder.filePath("定尺材.csv");
    ASSERT_EQ(Kizamo({"--cut-list", drawing, "--kerf", "2", "--bars", "--output", bars}).status, 0);
    const QJsonArray barRows = test::PythonReader("csv_rows.py", bars)["rows"].toArray();
    ASSERT_EQ(barRows.size(), 3);
    EXPECT_EQ(barRows[1].toArray(), (QJsonArray{"1", "1×6", "1820", "214", "0"}));
    EXPECT_EQ(barRows[2].toArray(), (QJsonArray{"2", "1×6", "1820", "1016", "0"}));
}

TEST_F(ExportModes, ModelInEveryFormatReadsBack) {
    const struct {
        const char* name;
        QStringList extra;
    } cases[] = {
        {"本棚.glb", {}},
        {"本棚.gltf", {"--colours", "parts"}},
        {"本棚.obj", {}},
        {"本棚.stl", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        const ProgramRun run = Kizamo(QStringList{"--export-model", path, drawing} + c.extra);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");
        const QJsonObject scene = test::AssimpScene(path);
        // The hidden shelf is not in the model: four boards' twelve triangles each.
        int faces = 0;
        for (const QJsonValue& mesh : scene["meshes"].toArray())
            faces += int(mesh["faces"].toArray().size());
        EXPECT_EQ(faces, 4 * 12);
        if (QString::fromUtf8(c.name).endsWith("stl")) continue;
        QStringList names;
        for (const QJsonValue& node : scene["rootnode"]["children"].toArray())
            names << node["name"].toString().replace('_', ' ');
        // Each named by its number in the piece list, its material and its length.
        EXPECT_EQ(names, (QStringList{"1 1×6 600", "2 1×6 600", "3 1×6 400", "5 1×6 400"}));
    }
    // The program folder had no texture: our own went into the files, nothing into the folder.
    EXPECT_TRUE(QFile::exists(folder.filePath("本棚-wood.png")));
}

TEST_F(ExportModes, DrawingAsSvgAndDxf) {
    const QString svg = folder.filePath("寸法図.svg");
    const QString dxf = folder.filePath("寸法図.DXF");
    for (const QString& path : {svg, dxf}) {
        const ProgramRun run = Kizamo({"--export-drawing", path, drawing});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }
    const QJsonObject svgRead = test::PythonReader("svg_shapes.py", svg);
    QStringList values;
    for (const QJsonValue& t : svgRead["groups"]["dimension"]["texts"].toArray())
        values << t["text"].toString().trimmed();
    values.sort();
    EXPECT_EQ(values, (QStringList{"140", "271", "438", "600"}));
    // The hidden shelf is drawn like the rest, as on paper: five boards in three views.
    EXPECT_EQ(svgRead["groups"]["outline"]["rects"].toArray().size(), 15);

    const QJsonObject dxfRead = test::PythonReader("dxf_entities.py", dxf);
    EXPECT_TRUE(dxfRead["errors"].toArray().isEmpty());
    EXPECT_EQ(dxfRead["entities"]["外形"]["lines"].toArray().size(), 4 * 15);
    QStringList dxfValues;
    for (const QJsonValue& t : dxfRead["entities"]["寸法"]["texts"].toArray())
        dxfValues << t["text"].toString().trimmed();
    dxfValues.sort();
    EXPECT_EQ(dxfValues, values);
}

TEST_F(ExportModes, RefusalsLeaveEveryFileAsItWas) {
    const QString old = folder.filePath("old.svg");
    ASSERT_TRUE(WriteWholeFile(old, "old").ok());
    const QString dir = folder.filePath("folder.glb");
    ASSERT_TRUE(QDir().mkdir(dir));
    const QString link = folder.filePath("link.stl");
    ASSERT_TRUE(QFile::link("/dev/null", link));
    const QByteArray drawingBytes = Contents(drawing);
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"--export-model", drawing, drawing}, 2, "図面ファイルに書き出すことはできません"},
        {{"--export-model", folder.filePath("x.dtf"), drawing}, 2, "図面ファイルに"},
        {{"--export-drawing", folder.filePath("x.pdf"), drawing}, 2, ".svg, .dxf"},
        {{"--export-model", folder.filePath("x.svg"), drawing}, 2, ".glb, .gltf, .obj, .stl"},
        {{"--export-model", dir, drawing}, 2, "通常のファイルではない"},
        {{"--export-model", link, drawing}, 2, "通常のファイルではない"},
        {{"--cut-list", drawing, "--output", drawing}, 2, "図面ファイルに"},
        {{"--cut-list", drawing, "--output", folder.filePath("x.txt")}, 2, ".csv"},
        {{"--cut-list", drawing, "--output", folder.filePath("no/such/x.csv")},
         1,
         "書き込めませんでした"},
        {{"--export-model", old, drawing}, 2, ".glb"},
        {{"--export-drawing", old}, 2, "図面ファイルを一つ"},
        {{"--export-model", folder.filePath("x.glb"), "--colours", "red", drawing},
         2,
         "wood か parts"},
        {{"--export-model", folder.filePath("x.glb"), "--optimal", drawing},
         2,
         "--optimal, --cheapest, --kerf, --trim は"},
        {{"--export-drawing", folder.filePath("x.svg"), "--bars", drawing},
         2,
         "--bars と --output は"},
        {{"--cut-list", drawing, "--colours", "parts"}, 2, "--colours は --export-model と"},
        {{"--cut-list", drawing, drawing}, 2, "余分な引数"},
        {{"--cut-list", drawing, "--export-drawing", old, drawing}, 2, "一つだけ"},
        {{"--export-drawing", folder.filePath("x.svg"), folder.filePath("ない.dtf")},
         1,
         "ない.dtf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = Kizamo(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.bytes.isEmpty());
    }
    EXPECT_EQ(Contents(old), "old");
    EXPECT_EQ(Contents(drawing), drawingBytes);
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/dev/null");
    for (const char* name : {"x.dtf", "x.pdf", "x.svg", "x.glb", "x.txt"})
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name;
}

}  // namespace
