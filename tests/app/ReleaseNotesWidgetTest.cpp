// Checks the release-notes window: its lines, a missing file and the OK button.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/ReleaseNotesDialog.h"
#include "support/TestFiles.h"

using namespace kizamo;

TEST(ReleaseNotesWidgetTest, ListsTheLinesAndClosesOnOk) {
    QTemporaryDir dir;
    test::WriteCp932Lines(dir.filePath("release.txt"),
                          {"Ver 1.0.1", "・直しました", "", "Ver 1.0.0"});
    ReleaseNotesDialog dialog(dir.path());
    EXPECT_EQ(dialog.objectName(), "Dialog");
    EXPECT_EQ(dialog.windowTitle(), "バージョンアップ履歴");
    const auto* list = dialog.findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(1)->text(), "・直しました");
    EXPECT_EQ(list->item(3)->text(), "Ver 1.0.0");

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* ok = dialog.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ReleaseNotesWidgetTest, MissingFileGivesAnEmptyList) {
    QTemporaryDir dir;
    ReleaseNotesDialog dialog(dir.path());
    EXPECT_EQ(dialog.findChild<QListWidget*>("List1")->count(), 0);
}
