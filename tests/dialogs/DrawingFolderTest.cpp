// The drawing chooser's listing of a folder and the folder it opens at.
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
         {"棚10.dtf", "棚9.dtf", "B.dtf", "棚2.dtf", "a.dtf", "古い.DTF", "メモ.txt", "棚.dtf.bak"})
        Touch(folder.filePath(QString::fromUtf8(name)));
    QDir(folder.path()).mkdir(QStringLiteral("箱.dtf"));
    EXPECT_EQ(DrawingFileNames(folder.path()),
              (QStringList{"a.dtf", "B.dtf", "棚2.dtf", "棚9.dtf", "棚10.dtf"}));
    EXPECT_TRUE(DrawingFileNames(folder.filePath("無い")).isEmpty());
}

TEST(DrawingFolderTest, AFolderThatHasGoneFallsBackToDataThenToTheCurrentDirectory) {
    QTemporaryDir app, drawings;
    const QString gone = app.filePath("消えた");
    EXPECT_EQ(ChooserStartFolder(drawings.path(), app.path()), drawings.path());
    EXPECT_EQ(ChooserStartFolder(gone, app.path()), QDir::currentPath());
    EXPECT_EQ(ChooserStartFolder(QString(), app.path()), QDir::currentPath());

    Touch(app.filePath("DATA"));  // a file of that name is no folder
    EXPECT_EQ(ChooserStartFolder(gone, app.path()), QDir::currentPath());
    ASSERT_TRUE(QFile::remove(app.filePath("DATA")));
    ASSERT_TRUE(QDir(app.path()).mkdir("DATA"));
    EXPECT_EQ(ChooserStartFolder(gone, app.path()), app.filePath("DATA"));
    EXPECT_EQ(ChooserStartFolder(QString(), app.path()), app.filePath("DATA"));
}

}  // namespace
