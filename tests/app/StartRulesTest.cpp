// The start menu's title rules, its backup handling and the settings it reads at start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/SessionSetup.h"
#include "app/StartRules.h"

using namespace kizamo;

namespace {

const QString ForbiddenInOrder = QStringLiteral("\"=|\\;:+*<>.,/?");

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(TitleRules, NamesTheForbiddenCharacterThatComesFirstInTheList) {
    const std::pair<QString, std::optional<QChar>> cases[] = {
        {"本箱.1", QChar('.')},
        {"a.b:c", QChar(':')},  // the colon comes before the point in the list
        {"a?b\"", QChar('"')},
        {"棚/2", QChar('/')},
        {"椅子", std::nullopt},
        {"机 (大) 2024-1", std::nullopt},
        {"全角．：", std::nullopt},  // only the plain ASCII characters are refused
    };
    for (const auto& [title, expected] : cases)
        EXPECT_EQ(ForbiddenTitleCharacter(title), expected) << title.toStdString();

    // Every pair: whichever order they stand in the title, the earlier one in the list is named.
    for (int i = 0; i < ForbiddenInOrder.size(); ++i)
        for (int j = i + 1; j < ForbiddenInOrder.size(); ++j)
            EXPECT_EQ(
                ForbiddenTitleCharacter(QString("x") + ForbiddenInOrder[j] + ForbiddenInOrder[i]),
                ForbiddenInOrder[i])
                << i << "," << j;
}

TEST(TitleRules, MessageNamesTheCharacter) {
    EXPECT_EQ(ForbiddenTitleMessage(QChar('.')),
              QStringLiteral("名前が正しくありません。タイトル名に[ . ]の文字は使えません。"));
    EXPECT_EQ(ForbiddenTitleMessage(QChar('"')),
              QStringLiteral("名前が正しくありません。タイトル名に[ \" ]の文字は使えません。"));
}

TEST(TitleRules, FileNameGetsTheDrawingExtensionOnce) {
    EXPECT_EQ(DrawingFileNameFor("本箱"), "本箱.dtf");
    EXPECT_EQ(DrawingFileNameFor("本箱.dtf"), "本箱.dtf");
    EXPECT_EQ(DrawingFileNameFor("本箱.DTF"), "本箱.DTF.dtf");
}

TEST(TitleRules, BadFileNamesAreTooLongOrHoldANul) {
    const std::pair<QString, bool> cases[] = {
        {QString(251, 'a') + ".dtf", false},
        {QString(252, 'a') + ".dtf", true},
        {QString(83, QChar(u'本')) + "a.dtf", false},  // 3 bytes each: 249 + 5
        {QString(84, QChar(u'本')) + ".dtf", true},    // 252 + 4
        {QString("a") + QChar(u'\0') + "b.dtf", true},
        {QString("a") + QChar(0xD800) + ".dtf", true},  // a lone surrogate has no UTF-8 form
        {"本箱.dtf", false},
    };
    for (const auto& [name, bad] : cases) EXPECT_EQ(IsBadFileName(name), bad) << name.size();
}

class Backup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(app.path()).mkpath("bkp"));
        ASSERT_TRUE(QDir(drawings.path()).exists());
    }
    QTemporaryDir app;
    QTemporaryDir drawings;
};

TEST_F(Backup, RestoreReplacesAnExistingCopyAndLeavesNoTemporaryFile) {
    EXPECT_EQ(BackupFilePath(app.path()), app.path() + "/bkp/bkp.dtf");
    EXPECT_FALSE(BackupExists(app.path()));

    const QByteArray backup = QByteArray("\"V10G\"\r\n") + QByteArray(200000, 'x');
    ASSERT_TRUE(writeFile(app.filePath("bkp/bkp.dtf"), backup));
    ASSERT_TRUE(writeFile(drawings.filePath("bkp.dtf"), "an older, longer drawing file than it"));
    EXPECT_TRUE(BackupExists(app.path()));

    ASSERT_TRUE(RestoreBackup(app.path(), drawings.path()));
    EXPECT_EQ(readAll(drawings.filePath("bkp.dtf")), backup);
    EXPECT_EQ(QDir(drawings.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bkp.dtf"});
    EXPECT_TRUE(BackupExists(app.path())) << "restoring copies, the backup stays until deleted";

    DeleteBackup(app.path());
    EXPECT_FALSE(BackupExists(app.path()));
    DeleteBackup(app.path());  // nothing left to delete is no error
}

TEST_F(Backup, FailedRestoreLeavesTheTargetAlone) {
    ASSERT_TRUE(writeFile(drawings.filePath("bkp.dtf"), "kept"));
    EXPECT_FALSE(RestoreBackup(app.path(), drawings.path())) << "no backup";
    EXPECT_EQ(readAll(drawings.filePath("bkp.dtf")), "kept");

    ASSERT_TRUE(QDir(app.path()).mkpath("bkp/bkp.dtf"));  // a folder where the file should be
    EXPECT_FALSE(BackupExists(app.path()));
    EXPECT_FALSE(RestoreBackup(app.path(), drawings.path()));
    EXPECT_EQ(readAll(drawings.filePath("bkp.dtf")), "kept");
    ASSERT_TRUE(QDir(app.path()).rmdir("bkp/bkp.dtf"));

    ASSERT_TRUE(writeFile(app.filePath("bkp/bkp.dtf"), "backup"));
    EXPECT_FALSE(RestoreBackup(app.path(), drawings.filePath("missing")));
    EXPECT_FALSE(RestoreBackup(app.path(), drawings.filePath("bkp.dtf/sub")))
        << "a drawing folder under a file";
    EXPECT_EQ(readAll(drawings.filePath("bkp.dtf")), "kept");
}

TEST(StartMenuSettings, FreshFolderGetsItsSettingsFilesAndTheDrawingFolder) {
    QTemporaryDir app;
    Session session;
    session.AppFolder = app.path();
    LoadStartMenuSettings(session);
    EXPECT_EQ(session.DrawingFolder, app.path() + "/DATA");
    EXPECT_TRUE(QDir(session.DrawingFolder).exists());
    EXPECT_TRUE(QFile::exists(app.filePath("app.sys")));
    EXPECT_EQ(readAll(app.filePath("color.tbl")).count("\r\n"), 20);
    EXPECT_EQ(session.Colors[1].ColorBack, 239u);
    EXPECT_EQ(session.Colors[21].ColorBack, 16761087u);
}

TEST(StartMenuSettings, StoredFolderAndColoursAreUsed) {
    QTemporaryDir app;
    const QString folder = app.filePath("図面/作品");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteSettings(app.path(), folder));
    ASSERT_TRUE(writeFile(app.filePath("color.tbl"), "1,2\r\n"));
    Session session;
    session.AppFolder = app.path();
    // One row of twenty: taken, and the rest told to keep their built-in colours.
    EXPECT_EQ(LoadStartMenuSettings(session), UnreadableColorTableMessage());
    EXPECT_EQ(session.DrawingFolder, folder);
    EXPECT_EQ(session.Colors[1], (ColorRow{1, 2}));
    EXPECT_EQ(session.Colors[2].ColorBack, 33023u);
}

TEST(StartMenuSettings, OnlyAColourTableThatIsThereButUnreadableIsToldOf) {
    QTemporaryDir app;
    Session session;
    session.AppFolder = app.path();
    EXPECT_EQ(LoadStartMenuSettings(session), QString());  // missing: written afresh
    EXPECT_EQ(LoadStartMenuSettings(session), QString());  // as written
    ASSERT_TRUE(QFile::remove(app.filePath("color.tbl")));
    ASSERT_TRUE(QDir(app.path()).mkdir("color.tbl"));
    EXPECT_EQ(LoadStartMenuSettings(session), UnreadableColorTableMessage());
    EXPECT_EQ(session.Colors[1].ColorBack, 239u);
}

TEST(StartMenuSettings, TemporariesOfAKilledRunAreRemovedAtStart) {
    QTemporaryDir app;
    const QString drawings = app.filePath("図面");
    ASSERT_TRUE(QDir().mkpath(drawings));
    ASSERT_TRUE(QDir(app.path()).mkpath("bkp"));
    ASSERT_TRUE(WriteSettings(app.path(), drawings));
    const QStringList strays = {app.filePath(".Zairyo.dat.kizamo-tmp-a1B2c3"),
                                app.filePath("bkp/.bkp.dtf.kizamo-tmp-Q9w8E7"),
                                drawings + "/.本棚.dtf.kizamo-tmp-zzzzzz"};
    const QStringList kept = {app.filePath("bkp/bkp.dtf"), drawings + "/本棚.dtf",
                              drawings + "/本棚.dtf.a1B2c3"};
    for (const QString& path : strays + kept) ASSERT_TRUE(writeFile(path, "x"));

    Session session;
    session.AppFolder = app.path();
    LoadStartMenuSettings(session);
    for (const QString& path : strays) EXPECT_FALSE(QFile::exists(path)) << qPrintable(path);
    for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
}

// Whatever app.sys holds, every path built on the drawing folder must land in a folder that
// exists: the backup restore once copied to "/bkp.dtf" when the folder came back empty.
TEST(StartMenuSettings, UnusableAppSysFallsBackToTheDataFolderAndCreatesIt) {
    const struct {
        const char* name;
        QByteArray appSys;
        const char* folder;  // under the application folder
    } cases[] = {
        {"missing quote", "\"/nowhere", "DATA"},
        {"junk", QByteArray("\x01\x02,\xff", 4), "DATA"},
        {"empty string", "\"\"\r\n", "DATA"},
        {"empty file", "", "DATA"},
        {"invalid CP932", "\"/home/\x81\x20\"\r\n", "DATA"},
        {"a folder that does not exist", "\"/proc/kizamo-none/drawings\"\r\n", "DATA"},
        {"under a file", "\"color.tbl/sub\"\r\n", "DATA"},
        {"a Windows path", "\"C:\\kizamo\\DATA\"\r\n", "DATA"},
        {"relative to the application folder", "\"mine/drawings\"\r\n", "mine/drawings"},
    };
    for (const auto& c : cases) {
        QTemporaryDir app;
        ASSERT_TRUE(QDir(app.path()).mkpath("mine/drawings"));
        ASSERT_TRUE(writeFile(app.filePath("color.tbl"), "1,2\r\n"));
        ASSERT_TRUE(writeFile(app.filePath("app.sys"), c.appSys));
        ASSERT_TRUE(QDir(app.path()).mkpath("bkp"));
        ASSERT_TRUE(writeFile(BackupFilePath(app.path()), "\"V10G\"\r\n"));

        Session session;
        session.AppFolder = app.path();
        // Not where relative paths start; whatever lands here by mistake goes with it.
        const QTemporaryDir elsewhere;
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
        LoadStartMenuSettings(session);
        QDir::setCurrent(previous);

        EXPECT_EQ(session.DrawingFolder, app.filePath(QString::fromUtf8(c.folder))) << c.name;
        EXPECT_TRUE(QFileInfo(session.DrawingFolder).isDir()) << c.name;
        if (!session.DrawingFolder.startsWith(app.path())) continue;  // never restore elsewhere
        EXPECT_TRUE(RestoreBackup(app.path(), session.DrawingFolder)) << c.name;
        EXPECT_TRUE(QFile::exists(session.DrawingFolder + "/bkp.dtf")) << c.name;
        EXPECT_EQ(readAll(app.filePath("app.sys")), c.appSys) << c.name << ": app.sys is kept";
    }
    EXPECT_FALSE(RestoreBackup(QDir::tempPath(), QString())) << "never from the root";
}

}  // namespace
