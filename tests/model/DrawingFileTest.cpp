// The drawing file: exact bytes written, every version read, broken files refused, photo names.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "model/DrawingFile.h"
#include "model/DrawingListing.h"

using namespace kizamo;

namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(KIZAMO_TEST_DATA "/model/fixtures/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<Document> newDocument() {
    return std::make_unique<Document>();
}

void setEntry(Document& doc, int i, const QString& name, double thickness, double width,
              double maxLength, double price) {
    ZairyoRecord& e = doc.Catalogue[static_cast<size_t>(i)];
    e.Name = name;
    e.Thickness = thickness;
    e.Width = width;
    e.MaxLength = maxLength;
    e.UnitPrice = price;
}

WoodPiece piece(int material, double length, int orientation, bool visible, double x, double y,
                double z) {
    WoodPiece p;
    p.MaterialIndex = material;
    p.Length = length;
    p.Orientation = orientation;
    p.Visible = visible;
    p.PosX = x;
    p.PosY = y;
    p.PosZ = z;
    return p;
}

// The drawing whose body is fixtures/v10g_full.dtf: a deleted catalogue entry, a free dimension
// line slot and a removed piece, none of which is written.
std::unique_ptr<Document> fullDrawing() {
    auto doc = newDocument();
    setEntry(*doc, 0, "2×4", 39, 89, 1880, 398);
    setEntry(*doc, 1, "1×4 杉", 19, 89, 1820, 250.5);
    setEntry(*doc, 2, "合板,12mm", 12, 910, 1820, 1980);
    setEntry(*doc, 3, DeletedMaterialName, 1, 1, 1, 1);
    doc->CatalogueCount = 4;

    doc->Sunpo[1] = {3, 750, 730, 1350, 730, 750, 750, 1350, 750, 600, 975.5, -20, "X", 1};
    doc->Sunpo[2] = {3, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, "X", 1};  // Measure 0: a free slot
    doc->Sunpo[3] = {3, -30, 750, -30, 788, 800, 750, 800, 788, 38, -40, 812.25, "Y", 3};
    doc->SunpoCount = 3;

    doc->Pieces[1] = piece(0, 600, 1, true, 750, 750, 800);
    doc->Pieces[2] = piece(1, 1820.5, 4, false, -12.25, 0, 0.001);
    doc->Pieces[2].CornerCut = {0, 10, 0, 0, 10, 5.5, 0, 0, 5.5};
    doc->Pieces[3] = piece(2, 999, 2, true, 1, 2, 3);
    doc->Pieces[3].Removed = true;
    doc->Pieces[4] = piece(2, 38, 6, true, 100, -50.5, 0);
    doc->PieceCount = 4;
    doc->CurrentPiece = 2;
    return doc;
}

// Every field of every slot, saved or not, so "unchanged" means unchanged.
QString dump(const Document& d) {
    QString s = QStringLiteral("P%1 C%2 K%3 S%4\n")
                    .arg(d.PieceCount)
                    .arg(d.CurrentPiece)
                    .arg(d.CatalogueCount)
                    .arg(d.SunpoCount);
    for (const WoodPiece& p : d.Pieces) {
        s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                 .arg(p.PosX)
                 .arg(p.PosY)
                 .arg(p.PosZ)
                 .arg(p.TurnAngle)
                 .arg(p.SpareValue)
                 .arg(p.Length)
                 .arg(p.Orientation)
                 .arg(p.MaterialIndex)
                 .arg(p.Visible);
        s += QStringLiteral("%1 %2 %3 %4 %5 %6 |")
                 .arg(p.Removed)
                 .arg(p.Selected)
                 .arg(p.PartNumber)
                 .arg(p.SpareFlag)
                 .arg(p.OverlapMark)
                 .arg(p.CurrentMark);
        for (double c : p.CornerCut) s += QString::number(c) + ' ';
        s += '\n';
    }
    for (const ZairyoRecord& e : d.Catalogue)
        s += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(e.Name, e.Code)
                 .arg(e.Thickness)
                 .arg(e.Width)
                 .arg(e.MaxLength)
                 .arg(e.UnitPrice);
    for (const SunpoLine& l : d.Sunpo)
        s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                 .arg(l.LineKind)
                 .arg(l.LineX1)
                 .arg(l.LineY1)
                 .arg(l.LineX2)
                 .arg(l.LineY2)
                 .arg(l.AnchorX1)
                 .arg(l.AnchorY1)
                 .arg(l.AnchorX2)
                 .arg(l.AnchorY2) +
             QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(l.Measure)
                 .arg(l.LabelX)
                 .arg(l.LabelY)
                 .arg(l.Axis)
                 .arg(l.View);
    return s;
}

TEST(DrawingBody, WritesEveryFieldKindExactlyAsTheReference) {
    const QByteArray reference = fixture("v10g_full.dtf");
    ASSERT_FALSE(reference.isEmpty());
    EXPECT_EQ(WriteDrawingBody(*fullDrawing()), reference);
}

TEST(DrawingBody, ReadingTheReferenceGivesItsValuesAndWritesTheSameBytes) {
    const QByteArray reference = fixture("v10g_full.dtf");
    auto doc = newDocument();
    const DrawingReadResult result = ReadDrawing(reference, *doc);
    ASSERT_TRUE(result.ok) << qPrintable(result.message);
    EXPECT_TRUE(result.message.isEmpty());

    EXPECT_EQ(doc->CatalogueCount, 3);
    EXPECT_EQ(doc->Catalogue[2].Name, "合板,12mm");
    EXPECT_EQ(doc->Catalogue[2].Code, "2");
    EXPECT_EQ(doc->Catalogue[1].UnitPrice, 250.5);

    // The free slot is not written, so the line of slot 3 comes back in slot 2.
    EXPECT_EQ(doc->SunpoCount, 2);
    EXPECT_EQ(doc->Sunpo[2].Axis, "Y");
    EXPECT_EQ(doc->Sunpo[2].LabelY, 812.25);
    EXPECT_EQ(doc->Sunpo[2].AnchorY2, 788);
    EXPECT_EQ(doc->Sunpo[2].View, 3);

    EXPECT_EQ(doc->PieceCount, 3);
    EXPECT_EQ(doc->CurrentPiece, 1);
    EXPECT_TRUE(doc->Pieces[1].Selected);
    EXPECT_FALSE(doc->Pieces[2].Selected);
    EXPECT_FALSE(doc->Pieces[2].Visible);
    EXPECT_EQ(doc->Pieces[2].PosZ, 0.001);
    EXPECT_EQ(doc->Pieces[2].CornerCut[8], 5.5);
    EXPECT_EQ(doc->Pieces[3].Orientation, 6);
    EXPECT_EQ(doc->Pieces[3].PosY, -50.5);

    // Written again, only the slot number of the moved dimension line differs.
    QByteArray again = reference;
    again.replace("\r\n3,3,3,", "\r\n3,2,3,");
    EXPECT_EQ(WriteDrawingBody(*doc), again);
}

TEST(DrawingBody, NoDimensionLinesWritesACountOfZeroAndNothingAfterIt) {
    auto doc = newDocument();
    EXPECT_EQ(WriteDrawingBody(*doc),
              QByteArray("\"V10G\"\r\n[zairyo],0\r\n[Sunposen],0\r\n[data]\r\n"));

    doc->Sunpo[1].LineKind = 3;  // in use once, deleted since: Measure 0
    doc->SunpoCount = 1;
    doc->Pieces[1] = piece(0, 600, 1, true, 0, 0, 0);
    doc->PieceCount = 1;
    EXPECT_EQ(WriteDrawingBody(*doc),
              QByteArray("\"V10G\"\r\n[zairyo],0\r\n[Sunposen],0\r\n[data]\r\n"
                         "0,600,1,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
}

// A deleted entry is left out of the file, so the pieces after it must point one entry earlier,
// or the saved drawing is refused or shows other materials.
TEST(DrawingBody, DeletedCatalogueEntriesRenumberWhatFollowsThem) {
    const struct {
        const char* name;
        std::vector<QString> catalogue;
        std::vector<int> pieceMaterials;
        QStringList namesReadBack;  // the catalogue as read back
        std::vector<int> materialsReadBack;
    } cases[] = {
        {"one deleted in the middle",
         {"A", DeletedMaterialName, "B"},
         {0, 2, 2},
         {"A", "B"},
         {0, 1, 1}},
        {"several, first included",
         {DeletedMaterialName, "A", DeletedMaterialName, DeletedMaterialName, "B", "C"},
         {4, 1, 5},
         {"A", "B", "C"},
         {1, 0, 2}},
        // Still used (an old file): kept, so the piece keeps its sizes.
        {"deleted but still used",
         {"A", DeletedMaterialName, "B"},
         {1, 2},
         {"A", DeletedMaterialName, "B"},
         {1, 2}},
    };
    for (const auto& c : cases) {
        auto doc = newDocument();
        for (size_t i = 0; i < c.catalogue.size(); ++i)
            setEntry(*doc, static_cast<int>(i), c.catalogue[i], 10.0 + i, 20, 1880, 0);
        doc->CatalogueCount = static_cast<int>(c.catalogue.size());
        for (size_t n = 0; n < c.pieceMaterials.size(); ++n)
            doc->Pieces[n + 1] = piece(c.pieceMaterials[n], 600, 1, true, 0, 0, 0);
        doc->PieceCount = static_cast<int>(c.pieceMaterials.size());

        auto back = newDocument();
        const DrawingReadResult result = ReadDrawing(WriteDrawingBody(*doc), *back);
        ASSERT_TRUE(result.ok) << c.name << ": " << qPrintable(result.message);
        EXPECT_TRUE(result.repairs.isEmpty()) << c.name;
        QStringList names;
        for (int i = 0; i < back->CatalogueCount; ++i) {
            names << back->Catalogue[static_cast<size_t>(i)].Name;
            EXPECT_EQ(back->Catalogue[static_cast<size_t>(i)].Code, QString::number(i)) << c.name;
        }
        EXPECT_EQ(names, c.namesReadBack) << c.name;
        for (int n = 1; n <= doc->PieceCount; ++n) {
            const WoodPiece& before = doc->Pieces[static_cast<size_t>(n)];
            const WoodPiece& after = back->Pieces[static_cast<size_t>(n)];
            EXPECT_EQ(after.MaterialIndex, c.materialsReadBack[static_cast<size_t>(n - 1)])
                << c.name << " piece " << n;
            EXPECT_EQ(MaterialOf(*back, after).Name, MaterialOf(*doc, before).Name)
                << c.name << " piece " << n;
            EXPECT_EQ(MaterialOf(*back, after).Thickness, MaterialOf(*doc, before).Thickness)
                << c.name << " piece " << n;
        }
    }
}

TEST(OldVersions, V108ReadsCatalogueAndCornersAndHasNoDimensionLines) {
    auto doc = newDocument();
    doc->Sunpo[1].Measure = 50;
    doc->SunpoCount = 1;
    ASSERT_TRUE(ReadDrawing(fixture("v108.dtf"), *doc).ok);
    EXPECT_EQ(doc->SunpoCount, 0);
    EXPECT_EQ(doc->Sunpo[1].Measure, 0);
    EXPECT_EQ(doc->CatalogueCount, 2);
    EXPECT_EQ(doc->Catalogue[1].Name, "1×6");
    EXPECT_EQ(doc->Catalogue[1].Width, 140);
    EXPECT_EQ(doc->PieceCount, 2);
    EXPECT_EQ(doc->Pieces[1].CornerCut[2], 3);
    EXPECT_EQ(doc->Pieces[1].CornerCut[5], 3);
    EXPECT_FALSE(doc->Pieces[2].Visible);
    EXPECT_EQ(PieceListLines(*doc), QStringList({"1{ 1×6 } L= 900", "2{ 2×4 } L= 450"}));
}

TEST(OldVersions, V105ReadsPiecesWithCornersAndLeavesCatalogueEmpty) {
    auto doc = newDocument();
    setEntry(*doc, 0, "古い材料", 1, 2, 3, 4);
    doc->CatalogueCount = 1;
    doc->Sunpo[1].Measure = 50;
    doc->SunpoCount = 1;
    ASSERT_TRUE(ReadDrawing(fixture("v105.dtf"), *doc).ok);
    EXPECT_EQ(doc->CatalogueCount, 0);  // the caller then fills the default catalogue
    EXPECT_EQ(doc->SunpoCount, 1);      // a file without the section does not touch the lines
    EXPECT_EQ(doc->PieceCount, 2);
    EXPECT_EQ(doc->Pieces[1].CornerCut, (std::array<double, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(doc->Pieces[2].MaterialIndex, 2);
    EXPECT_EQ(doc->Pieces[2].Orientation, 3);
}

TEST(OldVersions, UnversionedReadsSevenItemsAndKeepsWhatTheSlotHeld) {
    auto doc = newDocument();
    for (int n = 1; n <= 5; ++n) {
        WoodPiece& p = doc->Pieces[static_cast<size_t>(n)];
        p.CornerCut.fill(9);
        p.PartNumber = 7;
        p.Removed = true;
        p.Selected = true;
        p.Length = 1;
    }
    doc->PieceCount = 5;
    ASSERT_TRUE(ReadDrawing(fixture("unversioned.dtf"), *doc).ok);
    EXPECT_EQ(doc->PieceCount, 3);
    EXPECT_EQ(doc->CurrentPiece, 1);
    EXPECT_EQ(doc->CatalogueCount, 0);
    const WoodPiece& second = doc->Pieces[2];
    EXPECT_EQ(second.MaterialIndex, 1);
    EXPECT_EQ(second.Length, 450.5);
    EXPECT_EQ(second.Orientation, 5);
    EXPECT_FALSE(second.Visible);
    EXPECT_EQ(second.PosX, -10);
    EXPECT_EQ(second.PosZ, 25);
    EXPECT_EQ(second.CornerCut[4], 9);  // not in the file
    EXPECT_EQ(second.PartNumber, 7);
    EXPECT_FALSE(second.Removed);
    EXPECT_FALSE(second.Selected);
    EXPECT_TRUE(doc->Pieces[1].Selected);
    EXPECT_EQ(doc->Pieces[4].Length, 1);  // slots after the last piece read are left alone
}

TEST(ReadDrawing, AcceptsTheEdgesOfWhatIsValid) {
    QByteArray full51 = "\"V10G\"\r\n[zairyo],51\r\n";
    for (int i = 0; i < 51; ++i) full51 += "\"m\"," + QByteArray::number(i) + ",1,2,3,4\r\n";
    full51 += "[Sunposen],0\r\n[data]\r\n50,1,1,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    QByteArray pieces300;
    for (int n = 0; n < 300; ++n) pieces300 += "50,1,6,0,0,0,0\r\n";

    const struct {
        const char* name;
        QByteArray bytes;
        int pieces;
    } cases[] = {
        {"no pieces", "\"V10G\"\r\n[zairyo],0\r\n[Sunposen],0\r\n[data]\r\n", 0},
        {"version only", "\"V105\"\r\n", 0},
        {"LF line ends, blank lines and Ctrl+Z at the end",
         "\"V105\"\n0,1,1,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0\n\n\n\x1a", 1},
        {"a record spread over two lines", "0,1,1\r\n#TRUE#,0,0,0\r\n", 1},
        {"51 catalogue entries", full51, 1},
        {"300 pieces", pieces300, 300},
    };
    for (const auto& c : cases) {
        auto doc = newDocument();
        const DrawingReadResult result = ReadDrawing(c.bytes, *doc);
        EXPECT_TRUE(result.ok) << c.name << ": " << qPrintable(result.message);
        EXPECT_EQ(doc->PieceCount, c.pieces) << c.name;
        EXPECT_EQ(doc->CurrentPiece, 1) << c.name;
    }
}

TEST(ReadDrawing, RefusesBrokenFilesAndLeavesTheDrawingUnchanged) {
    const QByteArray head =
        "\"V10G\"\r\n[zairyo],1\r\n\"a\",0,39,89,1880,0\r\n[Sunposen],0\r\n[data]\r\n";
    const QByteArray corners = ",0,0,0,0,0,0,0,0,0\r\n";
    QByteArray pieces301;
    for (int n = 0; n < 301; ++n) pieces301 += "0,1,1,0,0,0,0\r\n";

    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;  // part of the reason the message gives
    } cases[] = {
        {"empty", "", "空"},
        {"blank lines only", "\r\n  \r\n", "空"},
        {"unknown version", "\"V200\"\r\n", "V200"},
        {"version V10 alone", "\"V10\"\r\n0,1,1,0,0,0,0\r\n", "V10"},
        {"lower-case version is not a number", "\"v10g\"\r\n", "数値"},
        {"too many catalogue entries", "\"V108\"\r\n[zairyo],52\r\n", "材料の数 52"},
        {"negative catalogue count", "\"V108\"\r\n[zairyo],-1\r\n[data]\r\n", "材料の数 -1"},
        {"catalogue count not a number", "\"V108\"\r\n[zairyo],six\r\n", "材料の見出し"},
        {"catalogue count beyond 32 bits", "\"V108\"\r\n[zairyo],1e10\r\n", "範囲"},
        {"catalogue record cut short", "\"V108\"\r\n[zairyo],2\r\n\"a\",0,1,2,3,4\r\n\"b\",1,1\r\n",
         "材料 2 件目"},
        {"too many dimension lines", "\"V10G\"\r\n[zairyo],0\r\n[Sunposen],1001\r\n",
         "寸法線の数 1001"},
        {"negative dimension line count", "\"V10G\"\r\n[zairyo],0\r\n[Sunposen],-3\r\n",
         "寸法線の数 -3"},
        {"dimension line cut short", "\"V10G\"\r\n[zairyo],0\r\n[Sunposen],1\r\n3,1,1,0,0\r\n",
         "寸法線 1 本目"},
        {"missing [data] line", "\"V108\"\r\n[zairyo],0\r\n", "[data]"},
        {"too many pieces", pieces301, "300"},
        {"piece record cut short", head + "0,600,1,#TRUE#,0,0,0,0,0\r\n", "木材 1 本目"},
        {"unversioned record cut short", "0,600,1,#TRUE#,0,0\r\n", "途中で終わって"},
        {"length not a number", head + "0,abc,1,#TRUE#,0,0,0" + corners, "数値"},
        {"position not a number", "0,600,1,#TRUE#,0,1x,0\r\n", "数値"},
        {"material index beyond 16 bits", "40000,600,1,#TRUE#,0,0,0\r\n", "範囲"},
        {"name not in CP932", "\"V10G\"\r\n[zairyo],1\r\n\"\x81\x20\",0,1,1,1,1\r\n", "Shift_JIS"},
        {"first item not in CP932", "\"\x81\"\r\n", "Shift_JIS"},
        {"unclosed quote", "\"V10G", "途中で終わって"},
        {"binary", QByteArray("\x00\x01\x02,\x03\x04", 6), "数値"},
        {"bad second piece after a good one", "0,600,1,#TRUE#,0,0,0\r\n0,600,x,#TRUE#,0,0,0\r\n",
         "木材 2 本目"},
    };

    const auto doc = fullDrawing();
    doc->Pieces[7].PartNumber = 3;
    const QString before = dump(*doc);
    for (const auto& c : cases) {
        const DrawingReadResult result = ReadDrawing(c.bytes, *doc, "本棚.dtf");
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.reason.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << qPrintable(result.reason);
        EXPECT_EQ(result.message,
                  "図面ファイル「本棚.dtf」を読み込めませんでした。(" + result.reason + ")")
            << c.name;
        EXPECT_EQ(dump(*doc), before) << c.name;
    }
}

// Values no table has are mended piece by piece, so one bad piece no longer costs the drawing.
TEST(ReadDrawing, RepairsOrientationAndMaterialOutsideTheirTablesAndListsThem) {
    const QByteArray head =
        "\"V10G\"\r\n[zairyo],2\r\n\"a\",0,39,89,1880,0\r\n\"b\",1,19,89,1880,0\r\n"
        "[Sunposen],0\r\n[data]\r\n";
    const QByteArray corners = ",0,0,0,0,0,0,0,0,0\r\n";
    const QByteArray good = "1,600,2,#TRUE#,0,0,0\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        int piece;  // the piece that is repaired
        int material, orientation;
        QStringList repairs;
    } cases[] = {
        {"material past the file's catalogue",
         head + "2,600,3,#TRUE#,0,0,0" + corners,
         1,
         0,
         3,
         {"木材 1 本目: 材料番号 2 を 0 にしました"}},
        {"negative material",
         "-1,600,3,#TRUE#,0,0,0\r\n",
         1,
         0,
         3,
         {"木材 1 本目: 材料番号 -1 を 0 にしました"}},
        {"material past the table of a file without catalogue",
         "51,600,3,#TRUE#,0,0,0\r\n",
         1,
         0,
         3,
         {"木材 1 本目: 材料番号 51 を 0 にしました"}},
        {"orientation 0",
         head + "1,600,0,#TRUE#,0,0,0" + corners,
         1,
         1,
         1,
         {"木材 1 本目: 向き 0 を 1 にしました"}},
        {"orientation 7 after a good piece",
         good + "1,600,7,#TRUE#,0,0,0\r\n",
         2,
         1,
         1,
         {"木材 2 本目: 向き 7 を 1 にしました"}},
        {"both in one piece",
         good + "-5,600,-1,#TRUE#,0,0,0\r\n",
         2,
         0,
         1,
         {"木材 2 本目: 向き -1 を 1 にしました", "木材 2 本目: 材料番号 -5 を 0 にしました"}},
    };
    for (const auto& c : cases) {
        const auto doc = fullDrawing();
        const DrawingReadResult result = ReadDrawing(c.bytes, *doc, "本棚.dtf");
        ASSERT_TRUE(result.ok) << c.name << ": " << qPrintable(result.message);
        EXPECT_EQ(result.repairs, c.repairs) << c.name;
        EXPECT_EQ(result.repairMessage,
                  "図面ファイル「本棚.dtf」の木材に正しくない値があったため、直して読み込みまし"
                  "た。\n" +
                      c.repairs.join('\n'))
            << c.name;
        const WoodPiece& repaired = doc->Pieces[static_cast<size_t>(c.piece)];
        EXPECT_EQ(repaired.MaterialIndex, c.material) << c.name;
        EXPECT_EQ(repaired.Orientation, c.orientation) << c.name;
        EXPECT_EQ(repaired.Length, 600) << c.name;
        EXPECT_EQ(doc->PieceCount, c.piece) << c.name;
    }

    // A sound file reports nothing; a file full of bad pieces keeps its message short.
    const auto doc = fullDrawing();
    const DrawingReadResult sound = ReadDrawing(fixture("v10g_full.dtf"), *doc);
    EXPECT_TRUE(sound.repairs.isEmpty());
    EXPECT_TRUE(sound.repairMessage.isEmpty());
    QByteArray twelveBad;
    for (int n = 0; n < 12; ++n) twelveBad += "0,600,9,#TRUE#,0,0,0\r\n";
    const DrawingReadResult many = ReadDrawing(twelveBad, *doc);
    ASSERT_TRUE(many.ok);
    EXPECT_EQ(many.repairs.size(), 12);
    const QStringList lines = many.repairMessage.split('\n');
    ASSERT_EQ(lines.size(), 12);  // the sentence, ten repairs and the rest counted
    EXPECT_EQ(lines[10], "木材 10 本目: 向き 9 を 1 にしました");
    EXPECT_EQ(lines[11], "ほか 2 件");
}

TEST(ReadDrawingFile, NamesTheFileWhenItCannotBeRead) {
    QTemporaryDir dir;
    const QString big = dir.filePath("大きい.dtf");
    QFile bigFile(big);
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    ASSERT_TRUE(bigFile.resize(DrawingFileLimit + 1));  // sparse: nothing is really written
    bigFile.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("フォルダ.dtf"));

    const auto doc = fullDrawing();
    const QString before = dump(*doc);
    const std::pair<QString, const char*> cases[] = {
        {dir.filePath("無い.dtf"),
         "図面ファイル「無い.dtf」を読み込めませんでした。(ファイルが見つかりません)"},
        {big, "図面ファイル「大きい.dtf」を読み込めませんでした。(ファイルが大きすぎます)"},
        {dir.filePath("フォルダ.dtf"),
         "図面ファイル「フォルダ.dtf」を読み込めませんでした。(ファイルを開けません)"},
    };
    for (const auto& [path, message] : cases) {
        const DrawingReadResult result = ReadDrawingFile(path, *doc);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, QString::fromUtf8(message));
        EXPECT_EQ(dump(*doc), before);
    }

    const QString good = dir.filePath("本棚.dtf");
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::WriteOnly));
    goodFile.write(fixture("v108.dtf"));
    goodFile.close();
    EXPECT_TRUE(ReadDrawingFile(good, *doc).ok);
    EXPECT_EQ(doc->PieceCount, 2);
}

TEST(DrawingListing, ListsTheCatalogueWithTabsThenThePieceList) {
    auto doc = newDocument();
    ASSERT_TRUE(ReadDrawing(fixture("v10g_full.dtf"), *doc).ok);
    EXPECT_EQ(DrawingListing(*doc),
              "0\t2×4\t39\t89\t1880\t398\n"
              "1\t1×4 杉\t19\t89\t1820\t250.5\n"
              "2\t合板,12mm\t12\t910\t1820\t1980\n"
              "1{ 2×4 } L= 600\n"
              "2{ 1×4 杉 } L= 1820\n"
              "3{ 合板,12mm } L= 38\n");
}

class Listing : public ::testing::Test {
protected:
    QString put(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    }
    QTemporaryDir dir;
    QTemporaryDir app;
};

// `--list` shows what the window shows: an old file gets the default catalogue's names.
TEST_F(Listing, AFileWithoutCatalogueListsTheDefaultCatalogue) {
    const QString path = put("古い.dtf", fixture("unversioned.dtf"));
    QFile catalogue(app.filePath("Zairyo.dat"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(
        "\"A\",0,10,20,1000,5\r\n\"B\",1,11,21,1001,6\r\n\"C\",2,1,1,1,1\r\n"
        "\"D\",3,1,1,1,1\r\n");
    catalogue.close();

    const ListingResult listed = ListDrawingFile(path, app.path());
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.err, "");
    EXPECT_TRUE(listed.out.startsWith("0\tA\t10\t20\t1000\t5\n1\tB\t11\t21\t1001\t6\n"))
        << qPrintable(listed.out);
    EXPECT_TRUE(listed.out.contains("\n2{ B } L= 450\n3{ D } L= 1200\n")) << qPrintable(listed.out);

    const ListingResult builtIn = ListDrawingFile(path, QString());
    EXPECT_TRUE(builtIn.out.startsWith("0\t1×4\t19\t89\t1880\t0\n1\t2×4\t"))
        << qPrintable(builtIn.out);
}

TEST_F(Listing, RepairedPiecesAreWarnedAboutAndStillListed) {
    // The first is outside the file's catalogue; the second fits the table but not the two
    // default materials it gets.
    const QString path = put("壊れ.dtf", "0,600,8,#TRUE#,0,0,0\r\n5,300,1,#TRUE#,0,0,0\r\n");
    QFile catalogue(app.filePath("Zairyo.dat"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("\"A\",0,10,20,1000,5\r\n\"B\",1,11,21,1001,6\r\n");
    catalogue.close();

    const ListingResult listed = ListDrawingFile(path, app.path());
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.err,
              "図面ファイル「壊れ.dtf」の木材に正しくない値があったため、直して読み込みました。\n"
              "木材 1 本目: 向き 8 を 1 にしました\n"
              "木材 2 本目: 材料番号 5 を 0 にしました\n");
    EXPECT_TRUE(listed.out.endsWith("1{ A } L= 600\n2{ A } L= 300\n")) << qPrintable(listed.out);

    const ListingResult broken = ListDrawingFile(put("x.dtf", "\"V999\"\r\n"), app.path());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_TRUE(broken.err.startsWith("図面ファイル「x.dtf」を読み込めませんでした。"));
}

class Photos : public ::testing::Test {
protected:
    void touch(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
};

TEST_F(Photos, AreWrittenWithTheImgNameAndFoundWhateverTheLetterCase) {
    EXPECT_EQ(PhotoFileName("本棚", 0), "本棚Img0.BMP");
    touch("本棚img0.bmp");
    touch("本棚IMG2.Bmp");
    touch("本棚XImg1.BMP");
    ASSERT_TRUE(QDir(dir.path()).mkdir("本棚Img1.BMP"));  // a folder is not a photo

    EXPECT_EQ(FindPhotoFile(dir.path(), "本棚", 0), dir.filePath("本棚img0.bmp"));
    EXPECT_EQ(FindPhotoFile(dir.path(), "本棚", 1), QString());
    EXPECT_EQ(FindPhotoFile(dir.path(), "本棚", 2), dir.filePath("本棚IMG2.Bmp"));
    EXPECT_EQ(FindPhotoFile(dir.path(), "本", 0), QString());
    EXPECT_EQ(FindPhotoFile(dir.filePath("無い"), "本棚", 0), QString());

    touch("本棚Img0.BMP");
    EXPECT_EQ(FindPhotoFile(dir.path(), "本棚", 0), dir.filePath("本棚Img0.BMP"));
}

}  // namespace
