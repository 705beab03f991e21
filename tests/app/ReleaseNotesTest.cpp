// Checks how the release notes are read: CP932 lines in order, missing and oversized files.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "app/ReleaseNotes.h"

using namespace kizamo;

namespace {
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("release.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}
}  // namespace

TEST(ReleaseNotesTest, Cp932LinesInFileOrder) {
    QTemporaryDir dir;
    QStringEncoder encoder("CP932");
    const QByteArray bytes =
        encoder.encode(QStringLiteral("Ver 1.0.0\r\n・最初の版\r\n\r\n終わり\r\n"));
    EXPECT_EQ(ReadReleaseNotes(WriteFile(dir, bytes)),
              (QStringList{"Ver 1.0.0", "・最初の版", "", "終わり"}));
    // A last line without its line end is kept.
    EXPECT_EQ(ReadReleaseNotes(WriteFile(dir, "a\r\nb")), (QStringList{"a", "b"}));
}

TEST(ReleaseNotesTest, MissingFileOrFolderGivesNoLines) {
    QTemporaryDir dir;
    EXPECT_TRUE(ReadReleaseNotes(dir.filePath("release.txt")).isEmpty());
    EXPECT_TRUE(ReadReleaseNotes(dir.path()).isEmpty());
}

TEST(ReleaseNotesTest, ReadsOnlyUpToTheLimit) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "first\r\nsecond\r\nthird line that is cut\r\n");
    // 18 bytes end inside the third line, which is dropped rather than shown half.
    EXPECT_EQ(ReadReleaseNotes(path, 18), (QStringList{"first", "second"}));
}
