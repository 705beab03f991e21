// Saving: the name rules, what each real write failure is reported as, atomic replacement, backup.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

#include "app/StartRules.h"
#include "model/DrawingFile.h"
#include "model/DrawingSave.h"
#include "model/TextFile.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

std::unique_ptr<Document> onePiece() {
    auto doc = std::make_unique<Document>();
    doc->Catalogue[0].Name = "2×4";
    doc->CatalogueCount = 1;
    doc->Pieces[1].Length = 600;
    doc->Pieces[1].Orientation = 1;
    doc->PieceCount = 1;
    doc->CurrentPiece = 1;
    return doc;
}

// The suffix is matched without regard to case, as the drawing chooser lists "本棚.DTF": saving
// that drawing again replaces it instead of writing "本棚.DTF.dtf" beside it.
TEST(DrawingNames, SuffixIsAddedAndANameOfOnlyTheSuffixIsRefused) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"/d/本棚", "/d/本棚.dtf"}, {"/d/本棚.dtf", "/d/本棚.dtf"}, {"a", "a.dtf"},
        {"/d/x.DTF", "/d/x.DTF"},   {"/d/x.Dtf", "/d/x.Dtf"},       {".dtf", std::nullopt},
        {"", std::nullopt},         {"/d/", std::nullopt},          {"/d/.dtf", std::nullopt},
        {"/d/.DTF", std::nullopt},
    };
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(CompleteDrawingPath(chosen), expected) << qPrintable(chosen);
    EXPECT_EQ(ShortFileNameMessage(), "ファイル名が正しくありません。");
}

TEST(DrawingNames, FileNameIsThePathRelativeToTheDrawingFolder) {
    EXPECT_EQ(DrawingFileNameIn("/data/本棚.dtf", "/data"), "本棚.dtf");
    EXPECT_EQ(DrawingFileNameIn("/data/本棚.dtf", "/data/"), "本棚.dtf");
    EXPECT_EQ(DrawingFileNameIn("/data/sub/x.dtf", "/data"), "sub/x.dtf");
    EXPECT_TRUE(IsInsideFolder("/data/sub/x.dtf", "/data"));
    // Outside the folder the cut still happens, but never past the end of the path.
    EXPECT_EQ(DrawingFileNameIn("/x.dtf", "/home/someone/drawings"), "");
    EXPECT_FALSE(IsInsideFolder("/x.dtf", "/home/someone/drawings"));
    EXPECT_FALSE(IsInsideFolder("/database/x.dtf", "/data"));
    EXPECT_FALSE(IsInsideFolder("/data/", "/data"));
}

TEST(SaveErrors, KindsFollowTheFailureAndGiveTheirMessages) {
    QTemporaryDir dir;
    const QString inDir = dir.filePath("x.dtf");
    const struct {
        int errnoValue;
        QString path;
        SaveError kind;
    } cases[] = {
        {ENOSPC, inDir, SaveError::DiskFull},
        {EDQUOT, inDir, SaveError::DiskFull},
        {EACCES, inDir, SaveError::NoAccess},
        {EPERM, inDir, SaveError::NoAccess},
        {EROFS, inDir, SaveError::NoAccess},
        {ENAMETOOLONG, inDir, SaveError::NameTooLong},
        {EINVAL, inDir, SaveError::BadFileName},
        {EILSEQ, inDir, SaveError::BadFileName},
        {ENOENT, inDir, SaveError::PathNotFound},
        {ENOTDIR, inDir, SaveError::PathNotFound},
        // errno unknown: the path decides.
        {0, dir.filePath(QStringLiteral("a") + QChar(u'\0') + "b.dtf"), SaveError::BadFileName},
        {0, dir.filePath("無い/x.dtf"), SaveError::PathNotFound},
        {0, dir.filePath(QString(256, u'a')), SaveError::NameTooLong},
        {0, inDir, SaveError::NoAccess},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifySaveError(QFileDevice::OpenError, c.errnoValue, c.path), c.kind)
            << c.errnoValue;

    EXPECT_EQ(SaveErrorMessage(SaveError::BadFileName),
              "ファイル名が正しくありません。ファイル名に使用できない記号が含まれています。");
    EXPECT_EQ(
        SaveErrorMessage(SaveError::DiskFull),
        "ディスクの空き容量が不足しています。不要なファイルを削除してから再度試してください。");
    EXPECT_EQ(SaveErrorMessage(SaveError::NoAccess), "ディスクに書き込めませんでした。");
    // A name too long is no forbidden character.
    EXPECT_EQ(SaveErrorMessage(SaveError::NameTooLong),
              "ファイル名が長すぎます。もっと短い名前にしてください。");
    // A missing folder is no silent end of the save: it is told like a folder without access.
    EXPECT_EQ(SaveErrorMessage(SaveError::PathNotFound), "ディスクに書き込めませんでした。");
    EXPECT_EQ(SaveErrorMessage(SaveError::None), QString());
}

TEST(SaveErrors, RealFailuresAreToldApart) {
    QTemporaryDir dir;
    test::PutFile(dir.filePath("plain.txt"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dtf"));
    const auto doc = onePiece();
    const struct {
        const char* name;
        QString path;
        SaveError kind;
    } cases[] = {
        {"under a regular file", dir.filePath("plain.txt/a.dtf"), SaveError::PathNotFound},
        {"missing folder", dir.filePath("無い/a.dtf"), SaveError::PathNotFound},
        {"a folder of that name", dir.filePath("folder.dtf"), SaveError::NoAccess},
        {"a name too long", dir.filePath(QString(300, QChar(u'長')) + ".dtf"),
         SaveError::NameTooLong},
        {"a name the folder takes", dir.filePath(QString(247, u'a') + ".dtf"), SaveError::None},
        {"a NUL in the name", dir.filePath(QStringLiteral("a") + QChar(u'\0') + ".dtf"),
         SaveError::BadFileName},
        {"inside /proc", "/proc/kizamo-test.dtf", SaveError::PathNotFound},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteDrawing(c.path, *doc), c.kind) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.dtf")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QString(247, u'a') + ".dtf", "plain.txt"}));
}

// A title is refused where it is typed when its longest file, the photo title + "Img0.BMP",
// would not fit the folder's name limit of 255 bytes.
TEST(DrawingNames, TitlesLongerThanTheirPhotosNamesAllowAreRefused) {
    QTemporaryDir dir;
    EXPECT_EQ(LongestTitleBytes(dir.path()), 247);
    const std::pair<QString, bool> cases[] = {
        {QString(247, u'a'), false},
        {QString(248, u'a'), true},
        {QString(82, QChar(u'棚')) + "a", false},  // 246 + 1 bytes
        {QString(83, QChar(u'棚')), true},         // 249 bytes
    };
    for (const auto& [title, tooLong] : cases)
        EXPECT_EQ(TitleTooLong(title, dir.path()), tooLong) << title.toUtf8().size();
    EXPECT_EQ(TitleTooLongMessage(247),
              "名前が長すぎます。タイトルは半角で 247 文字、全角で 82 文字までにしてください。");
}

TEST(SaveErrors, AFileGrowingPastTheLimitIsDiskFullAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("本棚.dtf");
    test::PutFile(path, "old");
    auto doc = onePiece();
    doc->PieceCount = 300;
    for (int n = 2; n <= 300; ++n) doc->Pieces[static_cast<size_t>(n)] = doc->Pieces[1];

    // The size limit makes the write fail the way a full disk does, inside this process only.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveError kind = WriteDrawing(path, *doc);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(kind, SaveError::DiskFull);
    EXPECT_EQ(test::FileBytes(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"本棚.dtf"});
}

TEST(SaveErrors, ASuccessfulWriteReplacesTheFileWithTheBody) {
    QTemporaryDir dir;
    const QString path = dir.filePath("本棚.dtf");
    test::PutFile(path, "old");
    const auto doc = onePiece();
    EXPECT_EQ(WriteDrawing(path, *doc), SaveError::None);
    EXPECT_EQ(test::FileBytes(path), WriteDrawingBody(*doc));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"本棚.dtf"});
}

// A run killed while a drawing is being written leaves the temporary behind; the next start
// removes it, and nothing else, however much a file of the user's looks like one.
TEST(SaveErrors, ATemporaryLeftByAKilledRunIsRecognisedAndOnlyItIsRemoved) {
    QTemporaryDir dir;
    const QString path = dir.filePath("本棚.dtf");
    test::PutFile(path, "old");
    auto doc = onePiece();
    doc->PieceCount = 300;
    for (int n = 2; n <= 300; ++n) doc->Pieces[static_cast<size_t>(n)] = doc->Pieces[1];

    // The child is killed by the file size limit in the middle of writing the temporary.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit small{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteDrawing(path, *doc);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);

    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeOne("本棚.dtf");
    ASSERT_EQ(left.size(), 1);
    const QString temporary = left.first();
    EXPECT_TRUE(IsStrayTemporary(temporary)) << qPrintable(temporary);
    EXPECT_EQ(test::FileBytes(path), "old");

    const QStringList usersOwn = {"本棚.dtf.Ab12Cd",        ".本棚.dtf.kizamo-tmp-Ab12",
                                  "メモ.kizamo-tmp-Ab12Cd", ".本棚.dtf.kizamo-tmp-Ab12Cd.txt",
                                  ".kizamo-tmp-Ab12Cd",     "本棚.dtf~kzAb12",
                                  ".本棚.dtf~kzAb1",        ".~kzAb12"};
    for (const QString& name : usersOwn) test::PutFile(dir.filePath(name), "mine");
    ASSERT_TRUE(QDir(dir.path()).mkdir(".棚.kizamo-tmp-Ab12Cd"));               // a folder
    ASSERT_TRUE(QFile::link(path, dir.filePath(".棚.dtf.kizamo-tmp-XyZ789")));  // a link

    EXPECT_EQ(RemoveStrayTemporaries(dir.path()), QStringList{temporary});
    for (const QString& name : usersOwn)
        EXPECT_EQ(test::FileBytes(dir.filePath(name)), "mine") << qPrintable(name);
    EXPECT_TRUE(QFileInfo(dir.filePath(".棚.kizamo-tmp-Ab12Cd")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(".棚.dtf.kizamo-tmp-XyZ789")).isSymLink());
    EXPECT_EQ(test::FileBytes(path), "old");
    EXPECT_EQ(RemoveStrayTemporaries(dir.filePath("無い")), QStringList());
}

class DrawingBackup : public ::testing::Test {
protected:
    SaveError write() {
        return WriteBackup(*doc, dir.path(), [this](const QString& m) { messages << m; });
    }
    QTemporaryDir dir;
    std::unique_ptr<Document> doc = onePiece();
    QStringList messages;
};

TEST_F(DrawingBackup, IsDueOnlyWhileThereIsACurrentPiece) {
    EXPECT_TRUE(BackupDue(*doc));
    doc->CurrentPiece = 0;
    EXPECT_FALSE(BackupDue(*doc));
}

TEST_F(DrawingBackup, CreatesTheMissingFolderAndWritesAgainSilently) {
    ASSERT_FALSE(QDir(dir.filePath("bkp")).exists());
    EXPECT_EQ(write(), SaveError::None);
    EXPECT_EQ(test::FileBytes(BackupFilePath(dir.path())), WriteDrawingBody(*doc));
    EXPECT_TRUE(messages.isEmpty());

    doc->Pieces[1].Length = 900;  // the next tick replaces it
    EXPECT_EQ(write(), SaveError::None);
    EXPECT_EQ(test::FileBytes(BackupFilePath(dir.path())), WriteDrawingBody(*doc));
}

TEST_F(DrawingBackup, ShowsTheSaveMessageThenGivesUpAfterTheSecondFailure) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("bkp/bkp.dtf"));  // a folder where the file belongs
    EXPECT_EQ(write(), SaveError::NoAccess);
    EXPECT_EQ(messages, QStringList{"ディスクに書き込めませんでした。"});
}

TEST_F(DrawingBackup, AFolderThatCannotBeCreatedIsAbandonedWithoutAMessage) {
    test::PutFile(dir.filePath("bkp"), "a file in the way");
    EXPECT_EQ(write(), SaveError::PathNotFound);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(test::FileBytes(dir.filePath("bkp")), "a file in the way");
}

}  // namespace
