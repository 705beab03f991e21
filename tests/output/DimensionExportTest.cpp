// The dimension drawing as SVG and DXF, read back by Python's XML parser and by ezdxf: the
// outlines, the dimension lines and their values at 1:1 in millimetres, the layers, and a title
// no file format likes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>

#include "model/TextFile.h"
#include "output/dimensions/DimensionDrawing.h"
#include "output/dimensions/DimensionExport.h"
#include "support/ExternalReaders.h"
#include "support/ShelfDesign.h"

using namespace kizamo;

namespace {

const QDateTime ExportedAt(QDate(2024, 5, 6), QTime(7, 8));

struct Segment {
    double x1, y1, x2, y2;
};

// Whether the segments hold one from a to b (either way round), to a thousandth of a millimetre.
bool HasSegment(const std::vector<Segment>& segments, CanvasPoint a, CanvasPoint b) {
    const auto near = [](double u, double v) { return std::fabs(u - v) < 1e-3; };
    for (const Segment& s : segments)
        if ((near(s.x1, a.x) && near(s.y1, a.y) && near(s.x2, b.x) && near(s.y2, b.y)) ||
            (near(s.x1, b.x) && near(s.y1, b.y) && near(s.x2, a.x) && near(s.y2, a.y)))
            return true;
    return false;
}

QStringList TrimmedTexts(const QJsonArray& texts) {
    QStringList out;
    for (const QJsonValue& t : texts) out << t["text"].toString().trimmed();
    out.sort();
    return out;
}

struct DrawingExport : ::testing::Test {
    test::ShelfDesign shelf;
    Document& doc = *shelf.doc;
    QTemporaryDir folder;
    PieceBounds bounds;

    void SetUp() override {
        shelf.addDimensions();
        bounds = BoundsOfPieces(doc);
    }
    QString write(DrawingFileKind kind, bool auxiliary = true) {
        const QString path =
            folder.filePath(kind == DrawingFileKind::Svg ? "寸法図.svg" : "寸法図.dxf");
        const QByteArray bytes = DimensionDrawingFile(doc, kind, ExportedAt, auxiliary);
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(WriteWholeFile(path, bytes).ok());
        return path;
    }
    // The value every dimension line shows, sorted.
    QStringList values() const {
        QStringList out;
        for (int n = 1; n <= doc.SunpoCount; ++n) out << MeasureText(doc.Sunpo[size_t(n)]);
        out.sort();
        return out;
    }
};

TEST_F(DrawingExport, SvgHoldsTheOutlinesAndDimensionsAtOneToOne) {
    const QJsonObject svg = test::PythonReader("svg_shapes.py", write(DrawingFileKind::Svg));
    const QJsonArray box = svg["viewBox"].toArray();
    ASSERT_EQ(box.size(), 4);
    // A unit of the picture is a millimetre on paper.
    const auto millimetres = [](const QJsonValue& size) {
        QString text = size.toString();
        EXPECT_TRUE(text.endsWith("mm")) << text.toStdString();
        text.chop(2);
        return text.toDouble();
    };
    EXPECT_EQ(millimetres(svg["width"]), box[2].toDouble());
    EXPECT_EQ(millimetres(svg["height"]), box[3].toDouble());
    EXPECT_GT(box[2].toDouble(), bounds.W() + bounds.D());

    const QJsonObject groups = svg["groups"].toObject();
    EXPECT_EQ(groups["outline"]["label"].toString(), "外形");
    EXPECT_EQ(groups["dimension"]["label"].toString(), "寸法");
    EXPECT_EQ(groups["auxiliary"]["label"].toString(), "補助線");
    EXPECT_EQ(groups["sheet"]["label"].toString(), "表題");

    // Every piece's three rectangles as the screen places them, moved together onto the page.
    const QJsonArray rects = groups["outline"]["rects"].toArray();
    const std::vector<OutlineRect> outlines = PieceOutlines(doc, bounds);
    ASSERT_EQ(size_t(rects.size()), outlines.size());
    const CanvasPoint shift{rects[0][0].toDouble() - outlines[0].Left,
                            rects[0][1].toDouble() - outlines[0].Top};
    for (size_t i = 0; i < outlines.size(); ++i) {
        const QJsonArray r = rects[qsizetype(i)].toArray();
        const OutlineRect& o = outlines[i];
        EXPECT_NEAR(r[0].toDouble(), o.Left + shift.x, 1e-3);
        EXPECT_NEAR(r[1].toDouble(), o.Top + shift.y, 1e-3);
        EXPECT_NEAR(r[2].toDouble(), o.Right - o.Left, 1e-3);
        EXPECT_NEAR(r[3].toDouble(), o.Bottom - o.Top, 1e-3);
    }
    // The left side board upright in the front view: 19 wide, 600 high.
    EXPECT_NEAR(rects[0][2].toDouble(), 19, 1e-3);
    EXPECT_NEAR(rects[0][3].toDouble(), 600, 1e-3);

    // Each dimension line spans its value in millimetres, in magenta, with its value as text.
    std::vector<Segment> magenta;
    for (const QJsonValue& line : groups["dimension"]["lines"].toArray())
        if (line["stroke"].toString() == "#ff00ff") {
            const QJsonArray p = line["points"].toArray();
            magenta.push_back({p[0].toDouble(), p[1].toDouble(), p[2].toDouble(), p[3].toDouble()});
        }
    for (int n = 1; n <= doc.SunpoCount; ++n) {
        const SunpoLine& line = doc.Sunpo[size_t(n)];
        const auto placed = PlaceDimensionLine(line, bounds, 0);
        ASSERT_TRUE(placed);
        const CanvasPoint a{placed->End1.x + shift.x, placed->End1.y + shift.y};
        const CanvasPoint b{placed->End2.x + shift.x, placed->End2.y + shift.y};
        EXPECT_TRUE(HasSegment(magenta, a, b)) << n;
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), line.Measure, 1e-3) << n;
    }
    EXPECT_EQ(TrimmedTexts(groups["dimension"]["texts"].toArray()), values());

    const QStringList header = TrimmedTexts(groups["sheet"]["texts"].toArray());
    EXPECT_TRUE(header.contains("寸法図"));
    EXPECT_TRUE(header.contains("作品名 本棚"));
    EXPECT_TRUE(header.contains("作成日  2024/05/06 07:08"));
    EXPECT_GT(groups["auxiliary"]["dotted"].toInt(), 0);
    EXPECT_EQ(groups["auxiliary"]["dotted"].toInt(), groups["auxiliary"]["lines"].toArray().size());
}

TEST_F(DrawingExport, AuxiliaryLinesOnlyWhenAskedFor) {
    const QJsonObject svg = test::PythonReader("svg_shapes.py", write(DrawingFileKind::Svg, false));
    EXPECT_FALSE(svg["groups"].toObject().contains("auxiliary"));
    const QJsonObject dxf =
        test::PythonReader("dxf_entities.py", write(DrawingFileKind::Dxf, false));
    EXPECT_FALSE(dxf["entities"].toObject().contains("補助線"));
}

TEST_F(DrawingExport, DxfHoldsTheSameDrawingOnItsLayers) {
    const QJsonObject svg = test::PythonReader("svg_shapes.py", write(DrawingFileKind::Svg));
    const double pageHeight = svg["viewBox"].toArray()[3].toDouble();
    const QJsonArray firstRect = svg["groups"]["outline"]["rects"][0].toArray();
    const QJsonObject dxf = test::PythonReader("dxf_entities.py", write(DrawingFileKind::Dxf));
    EXPECT_EQ(dxf["version"].toString(), "AC1009");
    EXPECT_EQ(dxf["insunits"].toInt(), 4);  // millimetres
    EXPECT_EQ(dxf["codepage"].toString(), "ANSI_932");
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty())
        << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    for (const char* layer : {"外形", "寸法", "補助線", "表題"})
        EXPECT_TRUE(dxf["layers"].toArray().contains(QString::fromUtf8(layer))) << layer;

    const QJsonObject entities = dxf["entities"].toObject();
    // y runs up in DXF: the page's top edge is at y = its height.
    std::vector<Segment> outline;
    for (const QJsonValue& l : entities["外形"]["lines"].toArray())
        outline.push_back({l[0].toDouble(), l[1].toDouble(), l[2].toDouble(), l[3].toDouble()});
    const std::vector<OutlineRect> rects = PieceOutlines(doc, bounds);
    EXPECT_EQ(outline.size(), 4 * rects.size());
    // Where the SVG put the views.
    const double dx = firstRect[0].toDouble() - rects[0].Left;
    const double dy = firstRect[1].toDouble() - rects[0].Top;
    for (const OutlineRect& r : rects) {
        const double left = r.Left + dx, right = r.Right + dx;
        const double top = pageHeight - (r.Top + dy);
        const double bottom = pageHeight - (r.Bottom + dy);
        EXPECT_TRUE(HasSegment(outline, {left, top}, {right, top}));
        EXPECT_TRUE(HasSegment(outline, {right, top}, {right, bottom}));
        EXPECT_TRUE(HasSegment(outline, {left, bottom}, {right, bottom}));
        EXPECT_TRUE(HasSegment(outline, {left, top}, {left, bottom}));
    }
    const QJsonArray texts = entities["寸法"]["texts"].toArray();
    EXPECT_EQ(TrimmedTexts(texts), values());
    for (const QJsonValue& t : texts) {
        EXPECT_GT(t["height"].toDouble(), 0);
        EXPECT_EQ(t["align"].toArray(), (QJsonArray{0, 3}));  // top left
    }
    const QStringList header = TrimmedTexts(entities["表題"]["texts"].toArray());
    EXPECT_TRUE(header.contains("作品名 本棚")) << header.join('|').toStdString();
    EXPECT_GT(entities["補助線"]["dotted"].toInt(), 0);
}

TEST_F(DrawingExport, AnyTitleReadsBack) {
    // A control character, a format code, a character the Japanese code page lacks and one
    // outside the basic plane, which DXF cannot hold at all.
    doc.FileName = QString::fromUtf8("棚\x01<&>%%dé😀.dtf");
    const QJsonObject svg = test::PythonReader("svg_shapes.py", write(DrawingFileKind::Svg));
    EXPECT_EQ(svg["title"].toString(), QString::fromUtf8("寸法図 棚<&>%%dé😀"));
    const QJsonObject dxf = test::PythonReader("dxf_entities.py", write(DrawingFileKind::Dxf));
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty());
    const QStringList header = TrimmedTexts(dxf["entities"]["表題"]["texts"].toArray());
    EXPECT_TRUE(header.contains(QString::fromUtf8("作品名 棚 <&>%%dé?")))
        << header.join('|').toStdString();
}

TEST(DrawingExportEmpty, NoPiecesGiveNoFile) {
    Document doc;
    EXPECT_TRUE(DimensionDrawingFile(doc, DrawingFileKind::Svg, ExportedAt, true).isEmpty());
    EXPECT_TRUE(DimensionDrawingFile(doc, DrawingFileKind::Dxf, ExportedAt, true).isEmpty());
}

}  // namespace
