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
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/StartRules.h"
#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

const QString ReturnQuestion = "メインメニューに戻リますか?";
using test::SaveQuestion;

class MainViewWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        // Two materials of our own, so the boxes must hold what the file says.
        writeCatalogue({"\"杉板\",0,12,90,1820,300", "\"ヒノキ角材\",1,24,45,1820,500"});
    }
    MainView& open(StartKind mode = StartKind::NewDrawing) {
        return MainWindowHarness::open("本棚.dtf", mode);
    }
    void writeBackup() {
        test::WriteCp932Lines(BackupFilePath(dir.path()), {"V10G"});
        ASSERT_TRUE(BackupExists(dir.path()));
    }
};

TEST_F(MainViewWidgetTest, NewDrawingOpensWithEditingDisabled) {
    MainView* view = &open();
    const Document& doc = view->document();
    EXPECT_EQ(view->objectName(), "MainView");
    EXPECT_EQ(view->windowTitle(), "きざもVer 1.0.0");
    EXPECT_EQ(get<QLabel>("Title")->text(), "本棚");
    EXPECT_EQ(doc.PieceCount, 0);
    EXPECT_EQ(doc.CurrentPiece, 0);
    EXPECT_EQ(doc.UndoDepth, 1);  // the first snapshot holds the empty drawing
    EXPECT_EQ(get<QLabel>("Label32")->text(), "1");
    EXPECT_EQ(doc.Pieces[0].PosX, 800);
    EXPECT_EQ(doc.Pieces[0].PosY, 800);
    EXPECT_EQ(doc.Pieces[0].PosZ, 800);
    EXPECT_EQ(doc.PhotoTaken, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(doc.ChosenFileName, "本棚.dtf");

    EXPECT_FALSE(get<QWidget>("Frame7")->isEnabled());
    EXPECT_FALSE(get<QWidget>("Frame8")->isEnabled());
    for (int i = 1; i <= 8; ++i) {
        const auto* button = get<QToolButton>(QStringLiteral("Command2(%1)").arg(i));
        EXPECT_FALSE(button->isEnabled()) << i;
        EXPECT_FALSE(button->toolTip().isEmpty()) << i;
    }
    EXPECT_EQ(get<QToolButton>("Command2(4)")->toolTip(), "１段階戻る (Ctrl+Z)");
    for (const char* name :
         {"load_btn", "save_btn", "Command26", "Command11", "Command14", "Command13", "help_btn"}) {
        EXPECT_TRUE(get<QToolButton>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(get<QToolButton>("Command26")->toolTip(), "追加");
    EXPECT_TRUE(get<QListWidget>("List1")->count() == 0);

    const auto* text2 = get<QLineEdit>("Text2");
    EXPECT_EQ(text2->text(), "600");
    EXPECT_EQ(text2->toolTip(), "入力後Enterキーで確定");
    const auto* grid = get<QComboBox>("Combo3");
    EXPECT_TRUE(grid->isEditable());
    EXPECT_EQ(grid->currentText(), "50");
    EXPECT_EQ(grid->count(), 11);
    EXPECT_EQ(grid->itemText(0), "10mm");
    EXPECT_EQ(grid->itemText(10), "300mm");
    EXPECT_FALSE(get<QCheckBox>("Grid_Check")->isChecked());
    const auto* zoom = get<QScrollBar>("size");
    EXPECT_EQ(zoom->value(), 3);
    EXPECT_EQ(zoom->maximum(), 10);
    EXPECT_EQ(zoom->pageStep(), 2);
}

// The grid box takes what is typed, never a longer item of its list that begins the same way, and
// Enter adds nothing to the list.
TEST_F(MainViewWidgetTest, GridBoxGivesExactlyWhatWasTyped) {
    open();
    show({1200, 800});
    auto* grid = get<QComboBox>("Combo3");
    QLineEdit* text = grid->lineEdit();
    text->setFocus();
    for (const char* typed : {"20", "25", "3"}) {
        text->clear();
        QTest::keyClicks(text, typed);
        EXPECT_EQ(grid->currentText(), typed);
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(grid->currentText(), typed);
    }
    EXPECT_EQ(grid->count(), 11);
}

TEST_F(MainViewWidgetTest, MaterialBoxesHoldTheDefaultCatalogue) {
    MainView* view = &open();
    EXPECT_EQ(view->document().CatalogueCount, 2);
    const QStringList names{"杉板", "ヒノキ角材"};
    EXPECT_EQ(items("Combo1"), names);
    EXPECT_EQ(items("Combo2"), names);
    EXPECT_EQ(get<QComboBox>("Combo1")->currentIndex(), 0);
    EXPECT_EQ(get<QComboBox>("Combo2")->currentIndex(), 0);
    EXPECT_FALSE(get<QComboBox>("Combo2")->isVisibleTo(view));
}

TEST_F(MainViewWidgetTest, OpenedDrawingEnablesTheToolbarAndEditPanel) {
    test::WriteCp932Lines(dir.filePath("DATA/本棚.dtf"),
                          {"\"V10G\"", "[zairyo],1", "\"杉板\",0,12,90,1820,300", "[Sunposen],0",
                           "[data]", "0,600,1,#TRUE#,100,200,300,0,0,0,0,0,0,0,0,0"});
    MainView* view = &open(StartKind::OpenDrawing);
    EXPECT_EQ(view->document().PieceCount, 1);
    EXPECT_EQ(view->document().CurrentPiece, 1);
    EXPECT_TRUE(get<QWidget>("Frame7")->isEnabled());
    EXPECT_TRUE(get<QWidget>("Frame8")->isEnabled());
    EXPECT_TRUE(get<QToolButton>("Command2(8)")->isEnabled());
}

TEST_F(MainViewWidgetTest, ViewsFollowTheLayoutAndTheEnlargeButtons) {
    MainView* view = &open();
    view->resize(1200, 800);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const auto* front = get<QWidget>("Picture6");
    const auto* top = get<QWidget>("Picture5");
    EXPECT_EQ(front->mapTo(view, QPoint(0, 0)), QPoint(132, 44));  // 1980 and 660 twips
    EXPECT_EQ(front->width(), top->width());
    const int standardWidth = front->width();

    auto* enlargeFront = get<QPushButton>("Command30");
    QTest::mouseClick(enlargeFront, Qt::LeftButton);
    EXPECT_EQ(view->layoutState(), LayoutState::FrontEnlarged);
    EXPECT_EQ(enlargeFront->text(), "元に戻す");
    EXPECT_EQ(get<QPushButton>("Command31")->text(), "拡大表示");
    EXPECT_GT(front->height(), top->height());
    EXPECT_GT(front->width(), standardWidth);

    QTest::mouseClick(enlargeFront, Qt::LeftButton);
    EXPECT_EQ(view->layoutState(), LayoutState::Standard);
    EXPECT_EQ(enlargeFront->text(), "拡大表示");
    EXPECT_EQ(front->width(), standardWidth);
    EXPECT_EQ(front->height(), top->height());
}

// However small the user makes the window, every control stays whole and the views' buttons stay
// off the left panel.
TEST_F(MainViewWidgetTest, AtItsSmallestEveryControlIsWholeAndApart) {
    open();
    show({1, 1});
    const QRect area = window->rect();
    const auto placed = [this](QWidget* w) {
        return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
    };
    QList<QWidget*> controls = get("Toolbar")->findChildren<QWidget*>();
    for (const char* name :
         {"Command10", "Rireki_btn", "List1", "Frame8", "Command9", "Combo3", "size", "Picture6",
          "Picture5", "Command15", "Command30", "Command31", "Command38", "HELP_Frame"})
        controls << get(name);
    for (QWidget* control : controls)
        EXPECT_TRUE(area.contains(placed(control))) << control->objectName().toStdString();
    const QRect leftPanel = placed(get("LeftPanel"));
    for (const char* name : {"Command30", "Command31", "Command38"})
        EXPECT_FALSE(leftPanel.intersects(placed(get(name)))) << name;
}

TEST_F(MainViewWidgetTest, ReturnToMenuAsksOnceAndNoKeepsTheWindow) {
    writeBackup();
    MainView* view = &open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    auto* back = get<QPushButton>("Command10");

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
    MainView* view = &open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    prompter.answers = {Prompter::Answer::No};
    view->close();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->document().ChosenFileName.isEmpty());
    EXPECT_FALSE(BackupExists(dir.path()));
    EXPECT_EQ(prompter.messages, QStringList{SaveQuestion});
}

TEST_F(MainViewWidgetTest, EscapeDoesNotCloseTheWindow) {
    writeBackup();
    MainView* view = &open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QTest::keyClick(view, Qt::Key_Escape);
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
    MainView& english = open();
    for (const auto& [name, replaced, builtIn] : expected) {
        EXPECT_EQ(caption(english, name), QString::fromUtf8(replaced)) << name;
    }

    test::WriteCaptionTable(dir.path(), "JP");
    session.Captions = {};
    ReadCaptionTable(dir.path(), session.Captions);
    MainView& japanese = open();
    for (const auto& [name, replaced, builtIn] : expected) {
        EXPECT_EQ(caption(japanese, name), QString::fromUtf8(builtIn)) << name;
    }
}

TEST_F(MainViewWidgetTest, HistoryButtonShowsTheReleaseNotes) {
    test::WriteCp932Lines(dir.filePath("release.txt"), {"きざも 更新履歴", "Ver 1.0.0"});
    MainView* view = &open();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));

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
    QTest::mouseClick(get<QPushButton>("Rireki_btn"), Qt::LeftButton);
    EXPECT_EQ(title, "バージョンアップ履歴");
    EXPECT_EQ(lines, (QStringList{"きざも 更新履歴", "Ver 1.0.0"}));
}

}  // namespace
