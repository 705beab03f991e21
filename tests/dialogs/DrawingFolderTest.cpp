// The drawing chooser's listing of a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dialogs/DrawingFolder.h"

using namespace kizamo;

namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(DrawingFolderTest, ListsOnlyDrawingFilesWithNumbersInOrder) {
    QTemporaryDir folder;
    for (const char* name :
         {"棚10.dtf", "棚9.dtf", "B.dtf", "棚2.dtf", "a.dtf", "古い.DTF", "メモ.txt", "棚.dtf.bak", "本棚.Dtf"})
        Touch(folder.filePath(QString::fromUtf8(name)));
    QDir(folder.path()).mkdir(QStringLiteral("箱.dtf"));
    EXPECT_EQ(DrawingFileNames(folder.path()),
              (QStringList{"a.dtf", "B.dtf", "古い.DTF", "棚2.dtf", "棚9.dtf", "棚10.dtf", "本棚.Dtf"}));
    EXPECT_TRUE(DrawingFileNames(folder.filePath("無い")).isEmpty());
}

}  // namespace
