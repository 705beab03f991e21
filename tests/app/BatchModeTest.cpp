// The command-line modes of the built program, run without a display: the cutting plan as text,
// JSON and PDF, the assembly and dimension drawings as PDF, and the exit status and message of each
// failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include "model/BmpCodec.h"
#include "model/DrawingFile.h"
#include "model/TextFile.h"
#include "model/WholeMillimetres.h"
#include "output/PlanDrawing.h"
#include "output/plan/CuttingPlanText.h"
#include "support/PdfTools.h"
#include "support/ProgramRun.h"
#include "support/ShelfDesign.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

using test::Kizamo;
using test::ProgramRun;
using test::ShellEnvironment;

struct BatchMode : ::testing::Test {
    QTemporaryDir folder;
    QString drawing;   // 本棚.dtf: two materials, four pieces
    QString empty;     // 空.dtf: its catalogue, no pieces
    QString wasteful;  // 棚.dtf: first fit buys three bars of 2×4 where two will do

    void SetUp() override {
        test::PlanDrawing d;
        d.material(0, "1×4", 1820, 250, 89, 19).material(1, "2×4", 1820, 398, 89, 38);
        d.piece(1, 900);
        d.piece(1, 600.5);
        d.piece(1, 900);
        d.piece(0, 1000);
        drawing = folder.filePath("本棚.dtf");
        ASSERT_TRUE(WriteWholeFile(drawing, WriteDrawingBody(*d.doc)).ok());
        d.doc->PieceCount = 0;
        empty = folder.filePath("空.dtf");
        ASSERT_TRUE(WriteWholeFile(empty, WriteDrawingBody(*d.doc)).ok());
        for (double length : {910, 728, 728, 546, 364, 364}) d.piece(1, length);
        wasteful = folder.filePath("棚.dtf");
        ASSERT_TRUE(WriteWholeFile(wasteful, WriteDrawingBody(*d.doc)).ok());
    }
    // The plan of a drawing as this process computes it, of the pieces as the window shows them.
    CuttingPlan plan(const QString& path = {}, const PlanOptions& options = {}) {
        Document doc;
        EXPECT_TRUE(ReadDrawingFile(path.isEmpty() ? drawing : path, doc).ok);
        RoundPiecesToWholeMillimetres(doc);
        SortAndNumberParts(doc);
        return BuildCuttingPlan(doc, options);
    }
};

TEST_F(BatchMode, PrintsTheCuttingPlanAsText) {
    const ProgramRun run = Kizamo({"--cutting-plan", drawing});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, CuttingPlanText(plan()));
    EXPECT_TRUE(run.out.startsWith("1  2×4  定尺 1820mm  (1) 900  (1) 900  端材 20\n"));
}

TEST_F(BatchMode, ListsTheMaterials) {
    const ProgramRun run = Kizamo({"--list", drawing});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("2×4")) << run.out.toStdString();
    EXPECT_EQ(run.err, "");
}

TEST_F(BatchMode, PrintsTheCuttingPlanAsJson) {
    const ProgramRun run = Kizamo({"--cutting-plan", drawing, "--json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toUtf8(), CuttingPlanJson(plan(), "本棚"));
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(root["drawing"].toString(), "本棚");
    EXPECT_EQ(root["total"].toDouble(), 2 * 398 + 250);
}

// The window rounds the pieces down to whole millimetres when it first draws them; the command
// line shows what the window shows: four pieces of 455.5 mm are four of 455, which fill one bar of
// 1820 where the fractions would need two.
TEST_F(BatchMode, ShowsThePiecesInTheWholeMillimetresOfTheWindow) {
    test::PlanDrawing d;
    d.material(0, "A", 1820, 100);
    d.pieces(0, 455.5, 4);
    const QString fractions = folder.filePath("半端.dtf");
    ASSERT_TRUE(WriteWholeFile(fractions, WriteDrawingBody(*d.doc)).ok());

    const ProgramRun json = Kizamo({"--cutting-plan", fractions, "--json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(root["total"].toDouble(), 100);
    const QJsonArray bars = root["bars"].toArray();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars[0].toObject()["cuts"].toArray()[3].toObject()["offset"].toDouble(), 3 * 455);

    const ProgramRun list = Kizamo({"--list", fractions});
    ASSERT_EQ(list.status, 0) << list.err.toStdString();
    EXPECT_TRUE(list.out.contains("4{ A } L= 455\n")) << list.out.toStdString();

    const QString pdf = folder.filePath("半端.pdf");
    const ProgramRun exported = Kizamo({"--export-pdf", pdf, "--sheet", "cutting-plan", fractions});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    const QString printed = test::PdfText(pdf);
    EXPECT_TRUE(printed.contains(QRegularExpression("材料代合計\\s+[￥¥]１００")))
        << printed.toStdString();
}

TEST_F(BatchMode, ExportsThePrintedSheetAsPdf) {
    const struct {
        QStringList extra;
        const char* pageSize;
    } cases[] = {
        {{}, "595 x 842 pts (A4)"},
        {{"--page-size", "letter"}, "612 x 792 pts (letter)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageSize);
        const QString pdf = folder.filePath("材料取り.pdf");
        const ProgramRun run =
            Kizamo(QStringList{"--export-pdf", pdf, "--sheet", "cutting-plan", drawing} + c.extra);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(test::PdfInfo(pdf, "Page size"), c.pageSize);
        EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "1");
        const QString text = test::PdfText(pdf);
        EXPECT_TRUE(text.contains("材料取り")) << text.toStdString();
        EXPECT_TRUE(text.contains("作品名 本棚"));
        // 600.5 in the file, as the window shows it.
        EXPECT_TRUE(text.contains(QRegularExpression("\\(2\\) 600(?![.0-9])")));
        EXPECT_TRUE(text.contains(QRegularExpression("材料代合計\\s+[￥¥]１，０４６")));
    }
}

// Every sheet on small and large paper, either way round: no word smaller than 7 points, none
// off the page, the plan's offcuts and total written out, the dimension drawing's scale stated.
TEST_F(BatchMode, PrintsEverySheetLegiblyOnAnyPaperEitherWayRound) {
    test::ShelfDesign shelf;
    shelf.addDimensions();
    const QString dimensioned = folder.filePath("棚寸法.dtf");
    ASSERT_TRUE(WriteWholeFile(dimensioned, WriteDrawingBody(*shelf.doc)).ok());
    const QString pdf = folder.filePath("sheet.pdf");
    for (const char* sheet : {"cutting-plan", "assembly", "dimensions"}) {
        for (const char* paper : {"A5", "B5", "A3"}) {
            for (const char* orientation : {"portrait", "landscape"}) {
                SCOPED_TRACE(testing::Message() << sheet << " " << paper << " " << orientation);
                const QString input =
                    QString::fromLatin1(sheet) == "dimensions" ? dimensioned : drawing;
                const ProgramRun run = Kizamo({"--export-pdf", pdf, "--sheet", sheet, "--page-size",
                                               paper, "--orientation", orientation, input});
                ASSERT_EQ(run.status, 0) << run.err.toStdString();
                const std::vector<test::PdfWord> words = test::PdfWords(pdf);
                ASSERT_FALSE(words.empty());
                const bool across = words.front().pageWidth > words.front().pageHeight;
                EXPECT_EQ(across, std::string(orientation) == "landscape");
                for (const test::PdfWord& w : words) {
                    EXPECT_GE(w.height(), 6.9) << w.text.toStdString();
                    EXPECT_TRUE(w.xMin >= 0 && w.yMin >= 0 && w.xMax <= w.pageWidth &&
                                w.yMax <= w.pageHeight)
                        << w.text.toStdString() << " on page " << w.page;
                }
                const QString text = test::PdfText(pdf);
                if (QString::fromLatin1(sheet) == "cutting-plan") {
                    // The 600.5 piece is cut at 600, as the window rounds it.
                    for (const char* offcut : {"端材\\s+20\\b", "端材\\s+1220\\b", "端材\\s+820"})
                        EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(offcut))))
                            << offcut << "\n"
                            << text.toStdString();
                    EXPECT_TRUE(text.contains(QRegularExpression("材料代合計\\s+[￥¥]１，０４６")));
                }
                if (QString::fromLatin1(sheet) == "dimensions")
                    EXPECT_TRUE(text.contains(QRegularExpression("尺度 1:(5|10|20)\\b")))
                        << text.toStdString();
            }
        }
    }
}

TEST_F(BatchMode, ExportsTheAssemblySheetWithThePhotoFilesOrARenderedFirstPhoto) {
    const struct {
        QStringList photos;      // photo files beside the drawing
        bool damagedFirstPhoto;  // photo 0's file is there but cannot be read
        int images;
    } cases[] = {
        {{}, false, 1},  // photo 0 rendered; photos 1 and 2 print as empty squares
        {{"本棚Img0.BMP", "本棚img1.bmp", "本棚IMG2.BMP"}, false, 3},
        {{"本棚Img0.BMP", "本棚img1.bmp"},
         true,
         2},  // photo 0 rendered in place of the damaged one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.images);
        for (const QString& name : QDir(folder.path()).entryList({"*.bmp"}, QDir::Files))
            QFile::remove(folder.filePath(name));
        for (const QString& name : c.photos)
            ASSERT_TRUE(WriteWholeFile(folder.filePath(name),
                                       EncodeBmp24(RgbaImage(40, 30, MakeRgb(9, 99, 199))))
                            .ok());
        if (c.damagedFirstPhoto)
            ASSERT_TRUE(WriteWholeFile(folder.filePath(c.photos[0]), "BM broken").ok());
        const QString pdf = folder.filePath("組み図.pdf");
        // A program folder without textures: the renderer draws its own.
        QTemporaryDir programFolder;
        const ProgramRun run = Kizamo({"--export-pdf", pdf, "--sheet", "assembly", "--app-folder",
                                       programFolder.path(), drawing});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("オブジェクトをロードできません")) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("本棚Img0.BMP を読めない"), c.damagedFirstPhoto)
            << run.err.toStdString();
        // The rendered photo and the textures go into the PDF only.
        EXPECT_EQ(QDir(folder.path()).entryList({"*.bmp"}, QDir::Files).size(), c.photos.size());
        EXPECT_TRUE(QDir(programFolder.path()).isEmpty());
        EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "1");
        EXPECT_EQ(test::PdfImageCount(pdf), c.images);
        const QString text = test::PdfText(pdf);
        EXPECT_TRUE(text.contains("組み図")) << text.toStdString();
        EXPECT_TRUE(text.contains("作品名 本棚"));
        // The parts table in full-width characters: 2×4 at 900 (two) and 600 (600.5 in the file),
        // 1×4 at 1000.
        const QRegularExpression rows[] = {
            QRegularExpression("１\\s+２×４\\s+９００ｍｍ\\s+２本"),
            QRegularExpression("２\\s+２×４\\s+６００ｍｍ\\s+１本"),
            QRegularExpression("３\\s+１×４\\s+１０００ｍｍ\\s+１本"),
        };
        for (const QRegularExpression& row : rows)
            EXPECT_TRUE(text.contains(row)) << row.pattern().toStdString() << "\n"
                                            << text.toStdString();
    }
}

TEST_F(BatchMode, ExportsTheDimensionDrawingWithEveryValueAsText) {
    test::ShelfDesign shelf;
    shelf.addDimensions();
    shelf.addLine({3, 0, -50, 77, -50, 0, 0, 77, 0, 0, 20, -50, "X", 1});  // deleted
    const QString dimensioned = folder.filePath("本棚.dtf");
    ASSERT_TRUE(WriteWholeFile(dimensioned, WriteDrawingBody(*shelf.doc)).ok());

    const QString pdf = folder.filePath("寸法図.pdf");
    const ProgramRun run = Kizamo({"--export-pdf", pdf, "--sheet", "dimensions", dimensioned});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Also where the environment names no runtime folder, as in a plain root shell.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "1");
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains("寸法図")) << text.toStdString();
    EXPECT_TRUE(text.contains("作品名 本棚"));
    // Each value once as a number of its own; the deleted line's not at all.
    for (const char* value : {"438", "600", "140", "271", "77"}) {
        const QRegularExpression number(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(value));
        EXPECT_EQ(text.count(number), value == std::string("77") ? 0 : 1) << value << "\n"
                                                                          << text.toStdString();
    }
}

TEST_F(BatchMode, GivesTheFewestBarsPlanWithKerfAndTrim) {
    const QStringList planOptions{"--optimal", "--kerf", "2.5", "--trim", "0"};
    const ProgramRun text = Kizamo(QStringList{"--cutting-plan", wasteful} + planOptions);
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, CuttingPlanText(plan(wasteful, {true, 2.5, 0})));

    const ProgramRun json = Kizamo({"--cutting-plan", wasteful, "--json", "--optimal"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(root["method"].toString(), "optimal");
    EXPECT_TRUE(root["proven_optimal"].toBool());
    const QJsonObject material = root["materials"].toArray()[0].toObject();
    EXPECT_EQ(material["bars"].toInt(), 2);
    EXPECT_EQ(material["lower_bound"].toInt(), 2);
    EXPECT_EQ(root["total"].toDouble(), 2 * 398);

    const QString pdf = folder.filePath("最少.pdf");
    const ProgramRun exported =
        Kizamo({"--export-pdf", pdf, "--sheet", "cutting-plan", "--optimal", wasteful});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    const QString printed = test::PdfText(pdf);
    EXPECT_TRUE(printed.contains(QRegularExpression("材料代合計\\s+[￥¥]７９６")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains("最適（証明済み）"));
}

TEST_F(BatchMode, GivesTheCheapestPlanFromTheStockFile) {
    // A free leftover takes one 900; the rest fits one 1820 (398), cheaper than one 2440 (498).
    const QString stock = folder.filePath("在庫.sys");
    test::WriteCp932Lines(stock, {QStringLiteral("\"2×4\",1000,0,1"),
                                  QStringLiteral("\"2×4\",2440,498,-1"),
                                  QStringLiteral("\"2×4\",abc,1,1")});
    const ProgramRun json =
        Kizamo({"--cutting-plan", drawing, "--json", "--cheapest", "--stock", stock});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    EXPECT_TRUE(json.err.contains("3 行目")) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(root["method"].toString(), "cheapest");
    EXPECT_TRUE(root["proven_optimal"].toBool());
    EXPECT_EQ(root["total"].toDouble(), 398 + 250);
    EXPECT_EQ(root["lower_bound_cost"].toDouble(), 398 + 250);
    EXPECT_EQ(root["saved"].toDouble(), 398);
    const QJsonArray bars = root["bars"].toArray();
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(bars[0].toObject()["stock"].toDouble(), 1820);
    EXPECT_EQ(bars[0].toObject()["source"].toString(), "buy");
    EXPECT_EQ(bars[1].toObject()["stock"].toDouble(), 1000);
    EXPECT_EQ(bars[1].toObject()["price"].toInt(), 0);
    EXPECT_EQ(bars[1].toObject()["source"].toString(), "leftover");

    // Without --stock, the application folder's stock.sys.
    const QString app = folder.filePath("app");
    ASSERT_TRUE(QDir().mkpath(app));
    ASSERT_TRUE(QFile::copy(stock, app + "/stock.sys"));
    const ProgramRun text = Kizamo({"--app-folder", app, "--cutting-plan", drawing, "--cheapest"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("定尺 1000mm  残材  (")) << text.out.toStdString();

    // The cut list's bars the same way.
    const ProgramRun barList =
        Kizamo({"--cut-list", drawing, "--bars", "--cheapest", "--stock", stock});
    ASSERT_EQ(barList.status, 0) << barList.err.toStdString();
    EXPECT_TRUE(barList.out.contains(",2×4,1000,")) << barList.out.toStdString();

    const QString pdf = folder.filePath("最安.pdf");
    const ProgramRun exported = Kizamo(
        {"--export-pdf", pdf, "--sheet", "cutting-plan", "--cheapest", "--stock", stock, drawing});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    const QString printed = test::PdfText(pdf);
    EXPECT_TRUE(printed.contains("最安（証明済み）")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("残材"));
}

TEST_F(BatchMode, FailsWithAStatusAndAMessage) {
    const QString pdf = folder.filePath("old.pdf");
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 old");
    old.close();
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"--cutting-plan", folder.filePath("ない.dtf")}, 1, "ない.dtf"},
        {{"--cutting-plan", empty}, 1, "印刷するものがありません。"},
        {{"--export-pdf", pdf, "--sheet", "cutting-plan", empty}, 1, "印刷するものがありません。"},
        {{"--export-pdf", folder.filePath("no/such/folder.pdf"), "--sheet", "cutting-plan",
          drawing},
         1,
         "PDFファイルを書き込めませんでした"},
        {{"--cutting-plan", drawing, "--colour"}, 2, "不明なオプションです: --colour"},
        {{"--cutting-plan"}, 2, "--cutting-plan には"},
        {{"--export-pdf", pdf, "--sheet", "parts", drawing}, 2, "cutting-plan"},
        {{"--export-pdf", pdf, "--sheet", "cutting-plan", "--page-size", "Z9", drawing},
         2,
         "用紙の大きさが分かりません: Z9"},
        {{"--export-pdf", pdf, "--sheet", "cutting-plan"}, 2, "図面ファイルを一つ"},
        {{"--cutting-plan", drawing, "--list", drawing}, 2, "一つだけ"},
        {{"--cutting-plan", drawing, "--kerf", "3mm"}, 2, "--kerf には 0～20 の数"},
        {{"--cutting-plan", drawing, "--trim", "501"}, 2, "--trim には 0～500 の数"},
        {{"--cutting-plan", drawing, "--kerf"}, 2, "--kerf には MM を続けて"},
        {{"--cutting-plan", drawing, "--kerf="}, 2, "--kerf には 0～20 の数"},
        {{"--cutting-plan", drawing, "--trim", " "}, 2, "--trim には 0～500 の数"},
        {{"--export-pdf", pdf, "--sheet", "cutting-plan", "--trim=", drawing},
         2,
         "--trim には 0～500 の数"},
        {{"--cutting-plan", drawing, "--stock", drawing}, 2, "--stock は --cheapest と使います。"},
        {{"--cutting-plan", drawing, "--cheapest", "--stock", folder.filePath("ない.sys")},
         1,
         "定尺と残材のファイルを読めません"},
        {{"--list", drawing, "--optimal"}, 2, "--optimal, --cheapest, --kerf, --trim は"},
        // Without a mode the windows would start; without a display they cannot say what is
        // wrong, so a stray or unknown option is answered like the others.
        {{"--colour", drawing}, 2, "不明なオプションです: --colour"},
        {{"-x", drawing}, 2, "不明なオプションです: -x"},
        {{"--json", drawing}, 2, "--json は --cutting-plan と使います。"},
        {{"--kerf", "3", drawing}, 2, "--optimal, --cheapest, --kerf, --trim は"},
        {{"--sheet", "assembly", drawing}, 2, "--sheet, --page-size, --orientation は"},
        {{"--orientation", "landscape", drawing}, 2, "--sheet, --page-size, --orientation は"},
        {{"--export-pdf", pdf, "--sheet", "dimensions", "--orientation", "sideways", drawing},
         2,
         "用紙の向きは portrait か landscape です: sideways"},
        {{"--cutting-plan=" + drawing, "--optimal=yes"}, 2, "不明なオプションです: --optimal=yes"},
        // Arguments in the wrong order must not put a PDF in place of a drawing.
        {{"--export-pdf", drawing, "--sheet", "cutting-plan", drawing}, 2, "図面ファイルに PDF"},
        {{"--export-pdf", empty, "--sheet", "assembly", drawing}, 2, "図面ファイルに PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = Kizamo(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // No failure touched the file that was there, nor the drawings.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "%PDF-1.4 old");
    for (const QString& path : {drawing, empty}) {
        Document doc;
        EXPECT_TRUE(ReadDrawingFile(path, doc).ok) << path.toStdString();
    }
}

// The PDF only takes the place of nothing, of an empty file or of an earlier PDF. A photo, a
// settings file, a folder or a pipe named by a slip of the arguments is refused before anything
// is drawn, and stays as it was; the process's own output is written with "-".
TEST_F(BatchMode, WritesThePdfOnlyWhereNothingOfValueIs) {
    QTemporaryDir programFolder;
    const QString photo = folder.filePath("本棚Img0.BMP");
    const QByteArray photoBytes = EncodeBmp24(RgbaImage(4, 3, MakeRgb(9, 99, 199)));
    ASSERT_TRUE(WriteWholeFile(photo, photoBytes).ok());
    const QString colours = programFolder.filePath("color.tbl");
    ASSERT_TRUE(WriteWholeFile(colours, "239,16777215\r\n").ok());
    const QString pipe = folder.filePath("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, folder.filePath("to-pipe.pdf")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pdf"));
    ASSERT_TRUE(QFile::link("/dev/stdout", folder.filePath("to-stdout.pdf")));
    const struct {
        QString output;
        const char* sheet;
        const char* message;
    } refused[] = {
        {photo, "assembly", "PDF ではないもの"},
        {colours, "cutting-plan", "PDF ではないもの"},
        {pipe, "cutting-plan", "PDF ではないもの"},
        {folder.filePath("to-pipe.pdf"), "cutting-plan", "PDF ではないもの"},
        {folder.filePath("folder.pdf"), "dimensions", "PDF ではないもの"},
        {"/dev/stdout", "cutting-plan", "--export-pdf -"},
        {"/proc/self/fd/1", "cutting-plan", "--export-pdf -"},
        {folder.filePath("to-stdout.pdf"), "cutting-plan", "--export-pdf -"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.output.toStdString());
        const ProgramRun run = Kizamo({"--export-pdf", r.output, "--sheet", r.sheet, "--app-folder",
                                       programFolder.path(), drawing});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(r.message))) << run.err.toStdString();
        EXPECT_TRUE(run.bytes.isEmpty());
    }
    QFile photoFile(photo);
    ASSERT_TRUE(photoFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(photoFile.readAll(), photoBytes);
    QFile colourFile(colours);
    ASSERT_TRUE(colourFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(colourFile.readAll(), "239,16777215\r\n");
    EXPECT_TRUE(QFileInfo(folder.filePath("folder.pdf")).isDir());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));

    // Standard output takes the PDF as it is.
    const ProgramRun piped = Kizamo({"--export-pdf", "-", "--sheet", "cutting-plan", drawing});
    ASSERT_EQ(piped.status, 0) << piped.err.toStdString();
    EXPECT_TRUE(piped.bytes.startsWith("%PDF-"));
    EXPECT_TRUE(piped.bytes.trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(QFile::exists("-"));

    // Nothing, an empty file and an earlier PDF are replaced.
    const QString empty = folder.filePath("empty.pdf");
    ASSERT_TRUE(WriteWholeFile(empty, QByteArray()).ok());
    for (const QString& output : {folder.filePath("new.pdf"), empty, empty}) {
        const ProgramRun run = Kizamo({"--export-pdf", output, "--sheet", "cutting-plan", drawing});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(test::PdfInfo(output, "Pages"), "1");
    }
}

// What a killed export leaves beside its PDF is cleared by the next export to it, and the runs
// share one scratch folder instead of leaving one each behind.
TEST_F(BatchMode, KilledExportsLeaveNothingTheNextRunKeeps) {
    QTemporaryDir temporaries;
    QProcessEnvironment environment = ShellEnvironment();
    environment.insert("TMPDIR", temporaries.path());
    const QStringList exportArguments{"--export-pdf", folder.filePath("組み図.pdf"), "--sheet",
                                      "assembly", drawing};
    const auto scratchFolders = [&] {
        return QDir(temporaries.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        const qsizetype before = scratchFolders().size();
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(KIZAMO_PROGRAM, exportArguments);
        ASSERT_TRUE(process.waitForStarted());
        // Killed as soon as it has made a folder of its own, or after a while at the latest.
        for (int wait = 0; wait < 300 && scratchFolders().size() == before &&
                           process.state() == QProcess::Running;
             ++wait)
            QThread::msleep(10);
        process.kill();
        process.waitForFinished();
        EXPECT_LE(scratchFolders().size(), 1) << scratchFolders().join(' ').toStdString();
    }

    // A temporary a killed write left beside the PDF goes with the next export.
    const QString leftOver = folder.filePath(".組み図.pdf~kzAb12");
    ASSERT_TRUE(WriteWholeFile(leftOver, "half a PDF").ok());
    const ProgramRun finished = Kizamo(exportArguments, environment);
    ASSERT_EQ(finished.status, 0) << finished.err.toStdString();
    EXPECT_FALSE(QFile::exists(leftOver));
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(IsStrayTemporary(name)) << name.toStdString();
    EXPECT_LE(scratchFolders().size(), 1);
}

// Files the batch modes read besides the drawing are never skipped without a word.
TEST_F(BatchMode, TellsOfProgramFilesAndPhotosItCannotRead) {
    QTemporaryDir programFolder;
    ASSERT_TRUE(QDir(programFolder.path()).mkdir("color.tbl"));
    ASSERT_TRUE(WriteWholeFile(programFolder.filePath("Zairyo.dat"), "\"broken").ok());
    ASSERT_TRUE(QDir(folder.path()).mkdir("本棚Img0.BMP"));
    ASSERT_TRUE(WriteWholeFile(folder.filePath("本棚img1.bmp"), "BM broken").ok());
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("本棚Img2.BMP")).constData(), 0600), 0);

    const ProgramRun assembly = Kizamo({"--export-pdf", folder.filePath("組み図.pdf"), "--sheet",
                                        "assembly", "--app-folder", programFolder.path(), drawing});
    ASSERT_EQ(assembly.status, 0) << assembly.err.toStdString();
    for (const char* told : {"color.tbl", "本棚Img0.BMP を読めないため、立体図から描き直します",
                             "本棚img1.bmp を読めない", "本棚Img2.BMP を読めない"})
        EXPECT_TRUE(assembly.err.contains(QString::fromUtf8(told))) << told << "\n"
                                                                    << assembly.err.toStdString();
    EXPECT_FALSE(assembly.err.contains("Zairyo.dat"));  // the drawing has its own materials

    // A drawing without materials takes the default ones, or, when they cannot be read, the
    // built-in ones, which is said.
    const QString noMaterials = folder.filePath("古い.dtf");
    QFile fixture(QStringLiteral(KIZAMO_TEST_DATA) + "/model/fixtures/unversioned.dtf");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    ASSERT_TRUE(WriteWholeFile(noMaterials, fixture.readAll()).ok());
    for (const QString& mode : {"--cutting-plan", "--list"}) {
        const ProgramRun run = Kizamo({mode, noMaterials, "--app-folder", programFolder.path()});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Zairyo.dat")) << mode.toStdString() << "\n"
                                                    << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty());
    }
}

TEST(BatchModeVersion, AnswersWithoutADisplay) {
    const ProgramRun run = Kizamo({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("きざも "));
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun helped = Kizamo({help});
        EXPECT_EQ(helped.status, 0) << help;
        for (const char* option : {"--cutting-plan", "--export-pdf", "--app-folder", "PATH.dtf"})
            EXPECT_TRUE(helped.out.contains(option)) << help << ' ' << option;
    }
}

TEST_F(BatchMode, TakesOptionValuesAfterAnEqualsSign) {
    const ProgramRun run = Kizamo({"--cutting-plan=" + drawing, "--kerf=2.5", "--json"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject plan = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(plan["kerf"].toDouble(), 2.5);
}

}  // namespace
