// Checks the main window as a new drawing opens it, its layout buttons, returning to the menu,
// closing and the caption table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/MainView.h"
#include "app/StartRules.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

const QString ReturnQuestion = "メインメニューに戻リますか?";
const QString SaveQuestion = "現在の作業を保存しますか？";

class MainViewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.AppFolder = dir.path();
        session.DrawingFolder = dir.filePath("DATA");
        // Two materials of our own, so the boxes must hold what the file says.
        test::WriteCp932Lines(dir.filePath("Zairyo.dat"),
                              {"\"杉板\",0,12,90,1820,300", "\"ヒノキ角材\",1,24,45,1820,500"});
    }
    std::unique_ptr<MainView> open(StartKind mode = StartKind::NewDrawing) {
        return std::make_unique<MainView>(session, prompter,
                                          MainViewRequest{"本棚.dtf", "本棚.dtf", mode});
    }
    void writeBackup() {
        test::WriteCp932Lines(BackupFilePath(dir.path()), {"V10G"});
        ASSERT_TRUE(BackupExists(dir.path()));
    }
    template <typename W>
    static W* find(const QWidget& view, const QString& name) {
        W* widget = view.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QStringList items(const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    }

    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
};

TEST_F(MainViewWidgetTest, NewDrawingOpensWithEditingDisabled) {
    auto view = open();
    const Document& doc = view->document();
    EXPECT_EQ(view->objectName(), "MainView");
    EXPECT_EQ(view->windowTitle(), "きざもVer 1.0.0");
    EXPECT_EQ(find<QLabel>(*view, "Title")->text(), "本棚");
    EXPECT_EQ(doc.PieceCount, 0);
    EXPECT_EQ(doc.CurrentPiece, 0);
    EXPECT_EQ(doc.UndoDepth, 1);  // the first snapshot holds the empty drawing
    EXPECT_EQ(find<QLabel>(*view, "Label32")->text(), "1");
    EXPECT_EQ(doc.Pieces[0].PosX, 800);
    EXPECT_EQ(doc.Pieces[0].PosY, 800);
    EXPECT_EQ(doc.Pieces[0].PosZ, 800);
    EXPECT_EQ(doc.PhotoTaken, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(doc.ChosenFileName, "本棚.dtf");

    EXPECT_FALSE(find<QWidget>(*view, "Frame7")->isEnabled());
    EXPECT_FALSE(find<QWidget>(*view, "Frame8")->isEnabled());
    for (int i = 1; i <= 8; ++i) {
        const auto* button = find<QToolButton>(*view, QStringLiteral("Command2(%1)").arg(i));
        EXPECT_FALSE(button->isEnabled()) << i;
        EXPECT_FALSE(button->toolTip().isEmpty()) << i;
    }
    EXPECT_EQ(find<QToolButton>(*view, "Command2(4)")->toolTip(), "１段階戻る");
    for (const char* name :
         {"load_btn", "save_btn", "Command26", "Command11", "Command14", "Command13", "help_btn"}) {
        EXPECT_TRUE(find<QToolButton>(*view, name)->isEnabled()) << name;
    }
    EXPECT_EQ(find<QToolButton>(*view, "Command26")->toolTip(), "追加");
    EXPECT_TRUE(find<QListWidget>(*view, "List1")->count() == 0);

    const auto* text2 = find<QLineEdit>(*view, "Text2");
    EXPECT_EQ(text2->text(), "600");
    EXPECT_EQ(text2->toolTip(), "入力後Enterキーで確定");
    const auto* grid = find<QComboBox>(*view, "Combo3");
    EXPECT_TRUE(grid->isEditable());
    EXPECT_EQ(grid->currentText(), "50");
    EXPECT_EQ(grid->count(), 11);
    EXPECT_EQ(grid->itemText(0), "10mm");
    EXPECT_EQ(grid->itemText(10), "300mm");
    EXPECT_FALSE(find<QCheckBox>(*view, "Grid_Check")->isChecked());
    const auto* zoom = find<QScrollBar>(*view, "size");
    EXPECT_EQ(zoom->value(), 3);
    EXPECT_EQ(zoom->maximum(), 10);
    EXPECT_EQ(zoom->pageStep(), 2);
}

TEST_F(MainViewWidgetTest, MaterialBoxesHoldTheDefaultCatalogue) {
    auto view = open();
    EXPECT_EQ(view->document().CatalogueCount, 2);
    const QStringList names{"杉板", "ヒノキ角材"};
    EXPECT_EQ(items(find<QComboBox>(*view, "Combo1")), names);
    EXPECT_EQ(items(find<QComboBox>(*view, "Combo2")), names);
    EXPECT_EQ(find<QComboBox>(*view, "Combo1")->currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>(*view, "Combo2")->currentIndex(), 0);
    EXPECT_FALSE(find<QComboBox>(*view, "Combo2")->isVisibleTo(view.get()));
}

TEST_F(MainViewWidgetTest, OpenedDrawingEnablesTheToolbarAndEditPanel) {
    test::WriteCp932Lines(dir.filePath("DATA/本棚.dtf"),
                          {"\"V10G\"", "[zairyo],1", "\"杉板\",0,12,90,1820,300", "[Sunposen],0",
                           "[data]", "0,600,1,#TRUE#,100,200,300,0,0,0,0,0,0,0,0,0"});
    auto view = open(StartKind::OpenDrawing);
    EXPECT_EQ(view->document().PieceCount, 1);
    EXPECT_EQ(view->document().CurrentPiece, 1);
    EXPECT_TRUE(find<QWidget>(*view, "Frame7")->isEnabled());
    EXPECT_TRUE(find<QWidget>(*view, "Frame8")->isEnabled());
    EXPECT_TRUE(find<QToolButton>(*view, "Command2(8)")->isEnabled());
}

TEST_F(MainViewWidgetTest, ViewsFollowTheLayoutAndTheEnlargeButtons) {
    auto view = open();
    view->resize(1200, 800);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const auto* front = find<QWidget>(*view, "Picture6");
    const auto* top = find<QWidget>(*view, "Picture5");
    EXPECT_EQ(front->mapTo(view.get(), QPoint(0, 0)), QPoint(132, 44));  // 1980 and 660 twips
    EXPECT_EQ(front->width(), top->width());
    const int standardWidth = front->width();

    auto* enlargeFront = find<QPushButton>(*view, "Command30");
    QTest::mouseClick(enlargeFront, Qt::LeftButton);
    EXPECT_EQ(view->layoutState(), LayoutState::FrontEnlarged);
    EXPECT_EQ(enlargeFront->text(), "元に戻す");
    EXPECT_EQ(find<QPushButton>(*view, "Command31")->text(), "拡大表示");
    EXPECT_GT(front->height(), top->height());
    EXPECT_GT(front->width(), standardWidth);

    QTest::mouseClick(enlargeFront, Qt::LeftButton);
    EXPECT_EQ(view->layoutState(), LayoutState::Standard);
    EXPECT_EQ(enlargeFront->text(), "拡大表示");
    EXPECT_EQ(front->width(), standardWidth);
    EXPECT_EQ(front->height(), top->height());
}

TEST_F(MainViewWidgetTest, ReturnToMenuAsksOnceAndNoKeepsTheWindow) {
    writeBackup();
    auto view = open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    auto* back = find<QPushButton>(*view, "Command10");

    prompter.answers = {Prompter::Answer::No};
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(prompter.messages, QStringList{ReturnQuestion});
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->document().FileName, "本棚.dtf");
    EXPECT_TRUE(BackupExists(dir.path()));

    session.DefaultCount = 6;
    prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::No};
    QTest::mouseClick(back, Qt::LeftButton);
    // The save question comes once: the closing that follows does not ask again.
    EXPECT_EQ(prompter.messages, (QStringList{ReturnQuestion, ReturnQuestion, SaveQuestion}));
    EXPECT_FALSE(view->isVisible());
    const Document& doc = view->document();
    EXPECT_TRUE(doc.ChosenFileName.isEmpty());
    EXPECT_TRUE(doc.FileName.isEmpty());
    EXPECT_EQ(doc.PieceCount, 0);
    EXPECT_EQ(doc.CatalogueCount, 0);
    EXPECT_EQ(session.DefaultCount, 0);
    EXPECT_FALSE(BackupExists(dir.path()));
}

TEST_F(MainViewWidgetTest, ClosingDeletesTheBackup) {
    writeBackup();
    auto view = open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    prompter.answers = {Prompter::Answer::No};
    view->close();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->document().ChosenFileName.isEmpty());
    EXPECT_FALSE(BackupExists(dir.path()));
    EXPECT_EQ(prompter.messages, QStringList{SaveQuestion});
}

TEST_F(MainViewWidgetTest, EscapeDoesNotCloseTheWindow) {
    writeBackup();
    auto view = open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(BackupExists(dir.path()));
}

TEST_F(MainViewWidgetTest, CaptionTableReplacesCaptionsUnlessJapanese) {
    const auto caption = [](const QWidget& view, const char* name) -> QString {
        const QWidget* w = view.findChild<QWidget*>(QString::fromLatin1(name));
        if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
        return QStringLiteral("<missing %1>").arg(QLatin1String(name));
    };
    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"Label1", "C7", "作品の名前"},
        {"Frame8", "C8", "選択中の木材の編集"},
        {"Label7(0)", "C12", "厚み"},
        {"Command9", "C14", "材料の登録・変更"},
        {"Grid_Check", "C16", "グリッドに合わせる"},
        {"Label18(2)", "C18", "小"},
        {"Label18(3)", "C19", "大"},
        {"Rireki_btn", "C21", "更新履歴"},
        {"Command10", "C22", "メニューへ戻る"},
        {"Frame3", "C40", "立体図の表示オプション"},
        {"HELP_Frame", "C44", "操作ナビ"},
    };

    test::WriteCaptionTable(dir.path(), "EN");
    ReadCaptionTable(dir.path(), session.Captions);
    auto english = open();
    for (const auto& [name, replaced, builtIn] : expected) {
        EXPECT_EQ(caption(*english, name), QString::fromUtf8(replaced)) << name;
    }

    test::WriteCaptionTable(dir.path(), "JP");
    session.Captions = {};
    ReadCaptionTable(dir.path(), session.Captions);
    auto japanese = open();
    for (const auto& [name, replaced, builtIn] : expected) {
        EXPECT_EQ(caption(*japanese, name), QString::fromUtf8(builtIn)) << name;
    }
}

TEST_F(MainViewWidgetTest, HistoryButtonShowsTheReleaseNotes) {
    test::WriteCp932Lines(dir.filePath("release.txt"), {"きざも 更新履歴", "Ver 1.0.0"});
    auto view = open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));

    QString title;
    QStringList lines;
    // Reads the modal window once it is up, then closes it, so the click returns.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        title = dialog->windowTitle();
        if (auto* list = dialog->findChild<QListWidget*>("List1")) {
            for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        }
        dialog->close();
    });
    QTest::mouseClick(find<QPushButton>(*view, "Rireki_btn"), Qt::LeftButton);
    EXPECT_EQ(title, "バージョンアップ履歴");
    EXPECT_EQ(lines, (QStringList{"きざも 更新履歴", "Ver 1.0.0"}));
}

}  // namespace
