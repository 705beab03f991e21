// Whole-file writes: only files are replaced, long names still fit, what killed writes left is
// cleared away, and a failure is told in the system's own words.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "model/TextFile.h"
#include "support/TestFiles.h"

namespace {
// The error the next fsync of this process fails with; 0 lets it through.
std::atomic<int> failingSync{0};
}  // namespace

// Stands in for the C library's fsync in this test program, so that a failing disk can be
// played: the writer's own call lands here.
extern "C" int fsync(int handle) {
    if (const int error = failingSync.exchange(0)) {
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, handle));
}

using namespace kizamo;

namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t kindOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

TEST(WriteWholeFile, ReplacesOnlyAFileOrWritesWhereNothingIs) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(name); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.pdf")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    ASSERT_TRUE(QFile::link(at("pipe.pdf"), at("to-pipe.pdf")));
    ASSERT_TRUE(QFile::link(at("loop-b.pdf"), at("loop-a.pdf")));
    ASSERT_TRUE(QFile::link(at("loop-a.pdf"), at("loop-b.pdf")));
    // A device node of our own where the system lets us make one (as root): /dev/null's kind.
    const bool device = ::mknod(QFile::encodeName(at("device.pdf")).constData(), S_IFCHR | 0600,
                                makedev(1, 3)) == 0;
    test::PutFile(at("old.pdf"), "old");
    ASSERT_TRUE(QFile::link(at("old.pdf"), at("to-old.pdf")));
    const QStringList before = entries(dir.path());

    const struct {
        const char* name;
        mode_t kind;  // what the name is and stays
    } refused[] = {
        {"pipe.pdf", S_IFIFO},   {"folder.pdf", S_IFDIR}, {"to-pipe.pdf", S_IFLNK},
        {"loop-a.pdf", S_IFLNK}, {"device.pdf", S_IFCHR},
    };
    for (const auto& r : refused) {
        if (r.kind == S_IFCHR && !device) continue;
        SCOPED_TRACE(r.name);
        const FileWriteResult result = WriteWholeFile(at(r.name), "new");
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.errorText.isEmpty());
        EXPECT_EQ(kindOf(at(r.name)), r.kind);
    }
    EXPECT_EQ(kindOf(at("pipe.pdf")), mode_t(S_IFIFO));
    EXPECT_EQ(entries(dir.path()), before);  // nothing replaced, no temporary left

    // A file is replaced, through a link too (the link stays), and a missing one is made.
    EXPECT_TRUE(WriteWholeFile(at("to-old.pdf"), "new").ok());
    EXPECT_EQ(kindOf(at("to-old.pdf")), mode_t(S_IFLNK));
    EXPECT_EQ(test::FileBytes(at("old.pdf")), "new");
    EXPECT_TRUE(WriteWholeFile(at("fresh.pdf"), "fresh").ok());
    EXPECT_EQ(test::FileBytes(at("fresh.pdf")), "fresh");
}

// The temporary of a write that was killed is removed by the next write to the same file; a
// temporary another write still holds, and those of other files, stay.
TEST(WriteWholeFile, RemovesWhatKilledWritesOfTheSameFileLeft) {
    QTemporaryDir dir;
    const QString target = dir.filePath("図.pdf");
    const QStringList stale = {".図.pdf~kzAb12", ".図.pdf.kizamo-tmp-Ab12Cd"};
    const QStringList kept = {".他.pdf~kzAb12", ".図.pdf~kzAb123", "図.pdf~kzAb12"};
    for (const QString& name : stale + kept) test::PutFile(dir.filePath(name), "left");
    const QString held = dir.filePath(".図.pdf~kzHeld");
    test::PutFile(held, "being written");
    const int handle = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(::flock(handle, LOCK_EX), 0);

    ASSERT_TRUE(WriteWholeFile(target, "pdf").ok());
    ::close(handle);
    for (const QString& name : stale)
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_EQ(test::FileBytes(dir.filePath(name)), "left") << name.toStdString();
    EXPECT_EQ(test::FileBytes(held), "being written");
    EXPECT_EQ(test::FileBytes(target), "pdf");
}

// The temporary must not make a name too long that the folder takes.
TEST(WriteWholeFile, WritesNamesUpToTheFolderLimit) {
    QTemporaryDir dir;
    ASSERT_EQ(FolderNameLimitBytes(dir.path()), 255);
    const QString names[] = {
        QString(236, u'a') + ".dtf",         QString(237, u'a') + ".dtf",
        QString(247, u'a') + ".dtf",         QString(251, u'a') + ".dtf",
        QString(85, QChar(u'長')),  // 255 bytes, three to a character
        QString(83, QChar(u'長')) + "a.dtf",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toUtf8().size());
        const FileWriteResult result = WriteWholeFile(dir.filePath(name), "body");
        EXPECT_TRUE(result.ok()) << result.errorText.toStdString();
        EXPECT_EQ(test::FileBytes(dir.filePath(name)), "body");
    }
    EXPECT_EQ(entries(dir.path()).size(), std::size(names));  // no temporary left
    // A name the folder itself refuses is told as such.
    const FileWriteResult tooLong = WriteWholeFile(dir.filePath(QString(256, u'a')), "body");
    EXPECT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.systemError, ENAMETOOLONG);
}

TEST(WriteWholeFile, AFailedSyncIsToldInTheSystemsWordsAndTheOldFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("本棚.dtf");
    test::PutFile(path, "old");
    failingSync = EIO;
    const FileWriteResult result = WriteWholeFile(path, "new");
    failingSync = 0;
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.systemError, EIO);
    EXPECT_EQ(result.errorText, QString::fromLocal8Bit(std::strerror(EIO)));
    EXPECT_EQ(test::FileBytes(path), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"本棚.dtf"});
}

}  // namespace
