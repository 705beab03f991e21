// Choosing the application folder: the named one, the executable's when writable, else the user's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/AppFolder.h"

using namespace kizamo;

namespace {

class AppFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(tmp.path()).mkpath("exe"));
        ASSERT_TRUE(write(exe() + "/release.txt", "1.0.5 初版\r\n"));
        ASSERT_TRUE(write(tmp.filePath("file"), "a regular file"));
    }
    static bool write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString exe() const { return tmp.filePath("exe"); }
    QString user() const { return tmp.filePath("user/share/kizamo"); }
    // Nothing can be created under a regular file, whoever runs the test (root included).
    QString unwritable() const { return tmp.filePath("file/sub"); }
    // Only the probe may have touched the folder: no temporary files left behind.
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir tmp;
};

TEST_F(AppFolder, WritableExecutableFolderIsUsedAsItIs) {
    const AppFolderChoice choice = ChooseAppFolder(exe(), std::nullopt, user());
    EXPECT_EQ(choice.folder, exe());
    EXPECT_TRUE(choice.error.isEmpty());
    EXPECT_EQ(entries(exe()), QStringList{"release.txt"});
    EXPECT_FALSE(QDir(user()).exists());
}

TEST_F(AppFolder, UnwritableExecutableFolderFallsBackToTheUserFolder) {
    const AppFolderChoice choice = ChooseAppFolder(unwritable(), std::nullopt, user());
    EXPECT_EQ(choice.folder, user());
    EXPECT_TRUE(choice.error.isEmpty());
    EXPECT_TRUE(QDir(user()).exists());
    EXPECT_TRUE(entries(user()).isEmpty()) << "no release notes to copy from there";
}

TEST_F(AppFolder, NamedFolderIsCreatedAndGetsTheReleaseNotes) {
    const QString named = tmp.filePath("named/deeper");
    const AppFolderChoice choice = ChooseAppFolder(exe(), named, user());
    EXPECT_EQ(choice.folder, named);
    EXPECT_TRUE(choice.error.isEmpty());
    EXPECT_EQ(read(named + "/release.txt"), read(exe() + "/release.txt"));
    EXPECT_FALSE(QDir(user()).exists());

    // Notes already there are the folder's own and stay.
    ASSERT_TRUE(write(named + "/release.txt", "own"));
    EXPECT_EQ(ChooseAppFolder(exe(), named, user()).folder, named);
    EXPECT_EQ(read(named + "/release.txt"), "own");
}

TEST_F(AppFolder, NamedFolderIsMadeAbsoluteAndClean) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    const AppFolderChoice choice = ChooseAppFolder(exe(), QString("rel/./x/../y"), user());
    QDir::setCurrent(previous);
    EXPECT_EQ(choice.folder, QDir(tmp.path()).canonicalPath() + "/rel/y");
    EXPECT_TRUE(QDir(choice.folder).exists());
}

TEST_F(AppFolder, FoldersThatCannotBeUsedGiveAJapaneseError) {
    const std::pair<const char*, AppFolderChoice> cases[] = {
        {"named under a file", ChooseAppFolder(exe(), unwritable(), user())},
        {"named empty", ChooseAppFolder(exe(), QString(), user())},
        {"exe and user both unusable",
         ChooseAppFolder(unwritable(), std::nullopt, tmp.filePath("file/user"))},
    };
    for (const auto& [what, choice] : cases) {
        EXPECT_TRUE(choice.folder.isEmpty()) << what;
        EXPECT_FALSE(choice.error.isEmpty()) << what;
        EXPECT_TRUE(choice.error.contains(QStringLiteral("フォルダ"))) << what;
    }
}

}  // namespace
