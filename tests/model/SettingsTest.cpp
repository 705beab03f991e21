// The settings files: exact bytes of what is created, what is read back, and every fallback.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "model/Settings.h"
#include "model/TextFile.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

using test::cp932;

// The colour table file as a fresh installation writes it.
const char* const BuiltInColorFile =
    "239,16777215\r\n33023,16777215\r\n65535,0\r\n65280,0\r\n16776960,0\r\n"
    "16711680,16777215\r\n16711935,16777215\r\n8421631,0\r\n8438015,0\r\n8454143,0\r\n"
    "8454016,0\r\n16777088,0\r\n16744576,0\r\n16744703,0\r\n12632319,0\r\n"
    "12640511,0\r\n12648447,0\r\n12648384,0\r\n16777152,0\r\n16761024,0\r\n";

class SettingsFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray contents(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static ColorTable builtInColors() {
        ColorTable t{};
        SetBuiltInColors(t);
        return t;
    }

    QTemporaryDir dir;
};

// Damage every settings file can suffer; each test adds what is broken only for its own format.
const QByteArray Huge = "\"1\",1,1,1,1,1\r\n" + QByteArray(SettingsFileLimit, ' ');
const std::vector<std::pair<const char*, QByteArray>> BrokenAnywhere = {
    {"unclosed quote", "\"abc"},
    {"invalid CP932", "\"\x81\x20\"\r\n"},
    {"binary", QByteArray("\xff\xfe\x00\x01\x80", 5)},
    {"huge", Huge},
};

std::vector<std::pair<const char*, QByteArray>> brokenWith(
    std::initializer_list<std::pair<const char*, QByteArray>> more) {
    auto cases = BrokenAnywhere;
    cases.insert(cases.end(), more);
    return cases;
}

TEST(AppFilePath, JoinsFolderAndNameWithOneSlash) {
    EXPECT_EQ(AppFilePath("/opt/kizamo", "app.sys"), "/opt/kizamo/app.sys");
    EXPECT_EQ(AppFilePath("/opt/kizamo/", "DATA"), "/opt/kizamo/DATA");
}

TEST_F(SettingsFiles, MissingAppSysIsCreatedNamingTheDataFolder) {
    QString folder = "unchanged";
    ReadSettings(dir.path(), folder);
    EXPECT_EQ(folder, dir.path() + "/DATA");
    EXPECT_EQ(contents("app.sys"), ("\"" + dir.path() + "/DATA\"\r\n").toUtf8());
    EXPECT_FALSE(QDir(dir.path() + "/DATA").exists());

    QString again;
    ReadSettings(dir.path(), again);
    EXPECT_EQ(again, folder);
}

TEST_F(SettingsFiles, AppSysRoundTripsAJapaneseFolderInCp932) {
    ASSERT_TRUE(WriteSettings(dir.path(), "/home/木工/図面"));
    EXPECT_EQ(contents("app.sys"), cp932("\"/home/木工/図面\"\r\n"));
    QString folder;
    ReadSettings(dir.path(), folder);
    EXPECT_EQ(folder, "/home/木工/図面");
}

TEST_F(SettingsFiles, UnreadableAppSysKeepsTheFolderAndTheFile) {
    for (const auto& [what, bytes] : brokenWith({{"empty", ""}})) {
        put("app.sys", bytes);
        QString folder = "kept";
        ReadSettings(dir.path(), folder);
        EXPECT_EQ(folder, "kept") << what;
        EXPECT_EQ(contents("app.sys"), bytes) << what;
    }
}

TEST_F(SettingsFiles, AppSysThatIsAFolderKeepsTheValue) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("app.sys"));
    QString folder = "kept";
    ReadSettings(dir.path(), folder);
    EXPECT_EQ(folder, "kept");
    EXPECT_FALSE(WriteSettings(dir.path(), "/x"));
}

// Rows 1..21 as they always were; parts 22 and above each get a colour of their own that black
// text reads on, so that no two of them look alike on the sheets or in the 3D view, nor like an
// offcut.
TEST_F(SettingsFiles, BuiltInColorsGiveEveryPartRowItsOwnReadableColour) {
    ColorTable t{};
    t[0] = {7, 7};
    SetBuiltInColors(t);
    EXPECT_EQ(t[0].ColorBack, 7u);
    EXPECT_EQ(t[1].ColorBack, 239u);
    EXPECT_EQ(t[1].ColorText, 16777215u);
    EXPECT_EQ(t[21].ColorBack, 16761087u);
    EXPECT_EQ(t[21].ColorText, 0u);

    const auto channel = [](uint32_t c, int shift) { return int((c >> shift) & 0xFF); };
    for (int row = 22; row <= 100; ++row) {
        SCOPED_TRACE(row);
        const ColorRow& r = t[size_t(row)];
        EXPECT_EQ(r.ColorText, 0u);
        EXPECT_EQ(r.ColorBack >> 24, 0u);
        const int luma = 299 * channel(r.ColorBack, 0) + 587 * channel(r.ColorBack, 8) +
                         114 * channel(r.ColorBack, 16);
        EXPECT_GT(luma, 135000);  // black text stands out
        // Unlike the pale yellow of offcuts and unselected 3D pieces.
        int fromPaleYellow = 0;
        for (auto [shift, level] : {std::pair{0, 235}, {8, 221}, {16, 158}})
            fromPaleYellow += std::abs(channel(r.ColorBack, shift) - level);
        EXPECT_GE(fromPaleYellow, 40);
        for (int other = 1; other < row; ++other) {
            const uint32_t o = t[size_t(other)].ColorBack;
            int distance = 0;
            for (int shift : {0, 8, 16})
                distance += std::abs(channel(r.ColorBack, shift) - channel(o, shift));
            EXPECT_GE(distance, 12) << "row " << other;
        }
    }
}

TEST_F(SettingsFiles, MissingColorTableIsWrittenFromTheBuiltInRows) {
    ColorTable t = builtInColors();
    ReadColorTable(dir.path(), t);
    EXPECT_EQ(contents("color.tbl"), QByteArray(BuiltInColorFile));
    EXPECT_EQ(t, builtInColors());
}

TEST_F(SettingsFiles, ColorTableReadsTwentyRowsAndNeverRowTwentyOne) {
    QByteArray file;
    for (int row = 1; row <= 21; ++row)
        file += QByteArray::number(row * 10) + "," + QByteArray::number(row) + "\r\n";
    put("color.tbl", file);
    ColorTable t = builtInColors();
    ReadColorTable(dir.path(), t);
    for (int row = 1; row <= 20; ++row) {
        EXPECT_EQ(t[row].ColorBack, uint32_t(row * 10)) << row;
        EXPECT_EQ(t[row].ColorText, uint32_t(row)) << row;
    }
    EXPECT_EQ(t[21].ColorBack, 16761087u);
    EXPECT_EQ(t[22], builtInColors()[22]);
}

TEST_F(SettingsFiles, ColorTableBrokenPartWayKeepsTheRowsReadSoFar) {
    // Five good rows, then a row whose text colour is garbage, then more good-looking rows.
    put("color.tbl", "1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n11,zz\r\n13,14\r\n");
    ColorTable t = builtInColors();
    ReadColorTable(dir.path(), t);
    const ColorTable builtIn = builtInColors();
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(t[row].ColorBack, uint32_t(2 * row - 1)) << row;
        EXPECT_EQ(t[row].ColorText, uint32_t(2 * row)) << row;
    }
    for (int row = 6; row <= 21; ++row) EXPECT_EQ(t[row], builtIn[row]) << row;

    put("color.tbl", "1,2\r\n3,4\r\n");  // ends early
    t = builtIn;
    ReadColorTable(dir.path(), t);
    EXPECT_EQ(t[2].ColorText, 4u);
    EXPECT_EQ(t[3], builtIn[3]);
}

TEST_F(SettingsFiles, UnreadableColorTableLeavesTheBuiltInRowsAndTheFile) {
    for (const auto& [what, bytes] : brokenWith({{"empty", ""}, {"words", "red,white\r\n"}})) {
        put("color.tbl", bytes);
        ColorTable t = builtInColors();
        ReadColorTable(dir.path(), t);
        EXPECT_EQ(t, builtInColors()) << what;
        EXPECT_EQ(contents("color.tbl"), bytes) << what;
    }
}

TEST_F(SettingsFiles, ColorTableRoundTripsEdgeValues) {
    ColorTable t = builtInColors();
    t[4] = {0xFFFFFFFFu, 0};
    t[20] = {0x80000005u, 16777215};
    WriteColorTable(dir.path(), t);
    ColorTable back = builtInColors();
    ReadColorTable(dir.path(), back);
    EXPECT_EQ(back, t);
    // A colour stored as a negative 32-bit number by older writers reads as the same bits.
    put("color.tbl", "-2147483643,0\r\n");
    ReadColorTable(dir.path(), back);
    EXPECT_EQ(back[1].ColorBack, 0x80000005u);
}

TEST_F(SettingsFiles, MissingCatalogueIsCreatedWithTheSixBuiltInMaterials) {
    CatalogueTable c{};
    int count = 0;
    LoadDefaultCatalogue(dir.path(), c, count);
    EXPECT_EQ(contents("Zairyo.dat"), cp932("\"1×4\",0,19,89,1880,0\r\n"
                                            "\"2×4\",1,39,89,1880,0\r\n"
                                            "\"1×2\",2,19,38,1880,0\r\n"
                                            "\"2×6\",3,39,129,1880,0\r\n"
                                            "\"1×6\",4,19,129,1880,0\r\n"
                                            "\"2×2\",5,39,39,1880,0\r\n"));
    ASSERT_EQ(count, 6);
    EXPECT_EQ(c[3].Name, "2×6");
    EXPECT_EQ(c[3].Thickness, 39);
    EXPECT_EQ(c[3].Width, 129);
    EXPECT_EQ(c[3].MaxLength, 1880);
    EXPECT_EQ(c[3].UnitPrice, 0);
    EXPECT_EQ(c[3].Code, "3");

    // Reading the created file gives the same catalogue.
    CatalogueTable again{};
    int againCount = 0;
    LoadDefaultCatalogue(dir.path(), again, againCount);
    EXPECT_EQ(againCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(again[i].Name, c[i].Name);
        EXPECT_EQ(again[i].Width, c[i].Width);
        EXPECT_EQ(again[i].Thickness, c[i].Thickness);
        EXPECT_EQ(again[i].Code, c[i].Code);
    }
}

TEST_F(SettingsFiles, CatalogueReadsEveryRecordInFileOrderWithCodeAsText) {
    put("Zairyo.dat", cp932("\"杉\",0,12,90,1820,298\r\n\"2×4\",1,38,89,1820,358\r\n"
                            "\"a\",2,1,2,3,4\r\n\"b\",3,1,2,3,4\r\n\"c\",4,1,2,3,4\r\n"
                            "\"d\",05,1,2,3,4\r\n\"ヒノキ\",\"x9\",24.5,.5,-1,1200.75\r\n"));
    CatalogueTable c{};
    int count = 0;
    LoadDefaultCatalogue(dir.path(), c, count);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(c[0].Name, "杉");
    EXPECT_EQ(c[0].Thickness, 12);
    EXPECT_EQ(c[0].Width, 90);
    EXPECT_EQ(c[0].MaxLength, 1820);
    EXPECT_EQ(c[0].UnitPrice, 298);
    EXPECT_EQ(c[5].Code, "05");
    EXPECT_EQ(c[6].Name, "ヒノキ");
    EXPECT_EQ(c[6].Code, "x9");
    EXPECT_EQ(c[6].Thickness, 24.5);
    EXPECT_EQ(c[6].Width, 0.5);
    EXPECT_EQ(c[6].MaxLength, -1);
    EXPECT_EQ(c[6].UnitPrice, 1200.75);
    EXPECT_EQ(contents("Zairyo.dat").count('\n'), 7) << "reading never rewrites the file";
}

TEST_F(SettingsFiles, CatalogueStopsAtFiftyOneRecords) {
    QByteArray file;
    for (int i = 0; i < 60; ++i)
        file += "\"m" + QByteArray::number(i) + "\"," + QByteArray::number(i) + ",1,2,3,4\r\n";
    put("Zairyo.dat", file);
    CatalogueTable c{};
    int count = 0;
    LoadDefaultCatalogue(dir.path(), c, count);
    EXPECT_EQ(count, 51);
    EXPECT_EQ(c[50].Name, "m50");
}

TEST_F(SettingsFiles, EmptyCatalogueFileGivesNoMaterials) {
    put("Zairyo.dat", "\r\n");
    CatalogueTable c{};
    int count = 4;
    LoadDefaultCatalogue(dir.path(), c, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(contents("Zairyo.dat"), QByteArray("\r\n"));
}

TEST_F(SettingsFiles, BrokenCatalogueKeepsCountAndEntries) {
    const auto cases = brokenWith({
        {"record cut short", "\"a\",0,1,2,3,4\r\n\"b\",1,1,2\r\n"},
        {"word for a size", "\"a\",0,thick,2,3,4\r\n"},
    });
    for (const auto& [what, bytes] : cases) {
        put("Zairyo.dat", bytes);
        CatalogueTable c{};
        c[0].Name = "old";
        int count = 3;
        LoadDefaultCatalogue(dir.path(), c, count);
        EXPECT_EQ(count, 3) << what;
        EXPECT_EQ(c[0].Name, "old") << what;
        EXPECT_EQ(contents("Zairyo.dat"), bytes) << what;
    }
}

TEST_F(SettingsFiles, WrittenCatalogueSkipsDeletedEntriesKeepingPositions) {
    CatalogueTable c{};
    c[0] = {89, 19, 1880, 0, "1×4", "0"};
    c[1] = {89, 39, 1880, 358, DeletedMaterialName, "1"};
    c[2] = {90.5, 12.25, 1820, 298.5, "杉板", "2"};
    c[3] = {1, 1, 1, 1, "not written", "3"};
    WriteDefaultCatalogue(dir.path(), c, 3);
    EXPECT_EQ(contents("Zairyo.dat"),
              cp932("\"1×4\",0,19,89,1880,0\r\n\"杉板\",2,12.25,90.5,1820,298.5\r\n"));

    CatalogueTable back{};
    int count = 0;
    LoadDefaultCatalogue(dir.path(), back, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(back[1].Name, "杉板");
    EXPECT_EQ(back[1].Code, "2");
    EXPECT_EQ(back[1].Width, 90.5);
    EXPECT_EQ(back[1].Thickness, 12.25);

    WriteDefaultCatalogue(dir.path(), c, 1000);  // a wild count cannot run past the table
    LoadDefaultCatalogue(dir.path(), back, count);
    EXPECT_EQ(count, 50);
}

TEST_F(SettingsFiles, MissingCaptionFileKeepsTheBuiltInCaptions) {
    CaptionTable t;
    ReadCaptionTable(dir.path(), t);
    EXPECT_FALSE(t.Loaded);
    EXPECT_EQ(t.caption(7, "作品の名前"), "作品の名前");
    EXPECT_FALSE(QFile::exists(path("Language.txt")));
}

TEST_F(SettingsFiles, CaptionTableReplacesCaptionsUnlessItsCodeIsJP) {
    put("Language.txt", cp932("\"EN\"\r\n\"\"\r\n\"for Linux\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                              "\"Check for updates\"\r\n\"Title of the work\"\r\n"));
    CaptionTable t;
    ReadCaptionTable(dir.path(), t);
    EXPECT_TRUE(t.replacesCaptions());
    EXPECT_EQ(t.caption(2, "for Windows"), "for Linux");
    EXPECT_EQ(t.caption(7, "作品の名前"), "Title of the work");
    EXPECT_EQ(t.caption(8, "選択中の木材の編集"), "選択中の木材の編集")
        << "an entry the file lacks keeps its own caption";
    EXPECT_EQ(t.caption(3, "x"), "x") << "an empty entry gives no caption";
    EXPECT_EQ(t.caption(-1, "x"), "x");
    EXPECT_EQ(t.caption(101, "x"), "x");

    put("Language.txt", cp932("\"JP\"\r\n\"\"\r\n\"別の文\"\r\n"));
    CaptionTable jp;
    ReadCaptionTable(dir.path(), jp);
    EXPECT_TRUE(jp.Loaded);
    EXPECT_FALSE(jp.replacesCaptions());
    EXPECT_EQ(jp.caption(2, "for Windows"), "for Windows");
}

TEST_F(SettingsFiles, CaptionTableHoldsAtMost101Entries) {
    QByteArray file;
    for (int i = 0; i < 150; ++i) file += "\"c" + QByteArray::number(i) + "\"\r\n";
    put("Language.txt", file);
    CaptionTable t;
    ReadCaptionTable(dir.path(), t);
    EXPECT_EQ(t.Entries[100], "c100");
    EXPECT_EQ(t.caption(50, "終わる"), "c50");
}

TEST_F(SettingsFiles, CaptionFileBrokenPartWayKeepsTheEntriesReadSoFar) {
    put("Language.txt", "\"EN\"\r\n\"one\"\r\n\"two\r\n");
    CaptionTable t;
    ReadCaptionTable(dir.path(), t);
    EXPECT_TRUE(t.replacesCaptions());
    EXPECT_EQ(t.Entries[1], "one");
    EXPECT_EQ(t.Entries[2], "");

    for (const auto& [what, bytes] : brokenWith({{"empty", ""}})) {
        put("Language.txt", bytes);
        CaptionTable broken;
        ReadCaptionTable(dir.path(), broken);
        EXPECT_FALSE(broken.replacesCaptions()) << what;
    }
}

TEST(TextFile, TellsMissingFromOtherFailuresAndCapsTheSize) {
    QTemporaryDir dir;
    const QString file = dir.filePath("f");
    EXPECT_EQ(ReadWholeFile(file, 10).status, FileReadStatus::Missing);
    EXPECT_EQ(ReadWholeFile(dir.path(), 10).status, FileReadStatus::Failed);
    EXPECT_EQ(ReadWholeFile("/dev/zero", 10).status, FileReadStatus::Failed);

    ASSERT_TRUE(WriteWholeFile(file, "0123456789").ok());
    const FileReadResult exact = ReadWholeFile(file, 10);
    EXPECT_EQ(exact.status, FileReadStatus::Ok);
    EXPECT_EQ(exact.bytes, "0123456789");
    EXPECT_EQ(ReadWholeFile(file, 9).status, FileReadStatus::TooLarge);

    const FileWriteResult failed = WriteWholeFile(dir.filePath("no/such/folder/f"), "x");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error, QFileDevice::OpenError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f"})
        << "no temporary file is left behind";
}

}  // namespace
