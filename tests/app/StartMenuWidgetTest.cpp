// Checks the start menu: the title box loop, the backup question, its buttons and captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "app/StartMenu.h"
#include "app/StartRules.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

const QString TitlePrompt = "作品のタイトルを入れてください。(椅子、机、本箱など)";
const QString BackupQuestion =
    "前回の終了処理が原因で、バックアップデータが残っています。復元しますか？";

class StartMenuWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { session.AppFolder = dir.path(); }

    // A menu whose main window and program end are recorded instead of carried out.
    std::unique_ptr<StartMenu> makeMenu() {
        auto menu = std::make_unique<StartMenu>(session, prompter);
        menu->setMainViewOpener([this](const MainViewRequest& r) { opened.push_back(r); });
        menu->setProgramEnd([this] { ++ended; });
        return menu;
    }
    void click(StartMenu& menu, const char* name) {
        auto* button = menu.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void writeBackup(const QByteArray& bytes) {
        QDir().mkpath(dir.filePath("bkp"));
        QFile file(BackupFilePath(dir.path()));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    QTemporaryDir dir;
    Session session;
    ScriptedPrompter prompter;
    std::vector<MainViewRequest> opened;
    int ended = 0;
};

TEST_F(StartMenuWidgetTest, ButtonsAndCaption) {
    auto menu = makeMenu();
    EXPECT_EQ(menu->objectName(), "Wizard");
    EXPECT_EQ(menu->windowTitle(), "開始");
    const std::pair<const char*, const char*> buttons[] = {{"Command1", "新しい図面を作る"},
                                                           {"Command2", "前に作った図面を見る"},
                                                           {"Command5", "カラーテーブルの設定"},
                                                           {"Command3", "終わる"}};
    for (const auto& [name, caption] : buttons) {
        const auto* button = menu->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
}

TEST_F(StartMenuWidgetTest, ColourTableButtonOpensTheColourDialogOnTheSessionsTable) {
    SetBuiltInColors(session.Colors);
    auto menu = makeMenu();
    QString title;
    int rows = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        rows = static_cast<int>(
            dialog->findChildren<QPushButton*>(QRegularExpression("^Command1\\(")).size());
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    click(*menu, "Command5");
    EXPECT_EQ(title, "色の設定");
    EXPECT_EQ(rows, 20);
    EXPECT_TRUE(QFile::exists(dir.filePath("color.tbl")));
}

TEST_F(StartMenuWidgetTest, RefusedTitlesComeBackUntilAValidOneOpensTheMainWindow) {
    auto menu = makeMenu();
    // "." comes before ":" in the title, but ":" comes first in the list of forbidden characters.
    prompter.inputs = {QString("本箱.1:2"), QString("本棚")};
    prompter.answers = {Prompter::Answer::Ok};
    click(*menu, "Command1");

    EXPECT_EQ(prompter.messages,
              QStringList{"名前が正しくありません。タイトル名に[ : ]の文字は使えません。"});
    EXPECT_EQ(prompter.prompts, (QStringList{TitlePrompt, TitlePrompt}));
    EXPECT_EQ(prompter.inputTitles, (QStringList{"タイトル名", "タイトル名"}));
    EXPECT_EQ(prompter.inputDefaults, (QStringList{"", "本箱.1:2"}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].FileName, "本棚.dtf");
    EXPECT_EQ(opened[0].ChosenFileName, "本棚.dtf");
    EXPECT_EQ(opened[0].StartMode, StartKind::NewDrawing);

    // The next new drawing starts from the title entered last.
    prompter.inputs = {std::nullopt};
    click(*menu, "Command1");
    EXPECT_EQ(prompter.inputDefaults.last(), "本棚");
    EXPECT_TRUE(prompter.allUsed());
}

TEST_F(StartMenuWidgetTest, CancelOrEmptyTitleStaysInTheMenu) {
    auto menu = makeMenu();
    prompter.inputs = {std::nullopt, QString()};
    click(*menu, "Command1");
    click(*menu, "Command1");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.allUsed());
}

TEST_F(StartMenuWidgetTest, TitleTooLongForAFileNameIsRefusedAndAskedAgain) {
    auto menu = makeMenu();
    const QString longTitle(100, QChar(u'木'));  // 300 bytes in UTF-8
    prompter.inputs = {longTitle, std::nullopt};
    prompter.answers = {Prompter::Answer::Ok};
    click(*menu, "Command1");
    // Told what is wrong: the length, not a forbidden character.
    EXPECT_EQ(prompter.messages, QStringList{TitleTooLongMessage(LongestTitleBytes({}))});
    EXPECT_TRUE(prompter.messages[0].startsWith("名前が長すぎます。"));
    EXPECT_EQ(prompter.inputDefaults.last(), longTitle);
    EXPECT_TRUE(opened.empty());
}

// A color.tbl that is there but cannot be read is told once, when the program starts.
TEST_F(StartMenuWidgetTest, AnUnreadableColourTableIsToldOnce) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("color.tbl"));
    prompter.answers = {Prompter::Answer::Ok};
    auto menu = makeMenu();
    menu->load();
    EXPECT_EQ(prompter.messages, QStringList{UnreadableColorTableMessage()});
    EXPECT_TRUE(prompter.messages[0].contains("color.tbl"));
}

TEST_F(StartMenuWidgetTest, BackupRestoredOnYes) {
    writeBackup("drawing bytes");
    prompter.answers = {Prompter::Answer::Yes};
    auto menu = makeMenu();
    menu->load();

    EXPECT_EQ(prompter.messages, QStringList{BackupQuestion});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].FileName, "bkp.dtf");
    EXPECT_EQ(opened[0].ChosenFileName, "bkp.dtf");
    EXPECT_EQ(opened[0].StartMode, StartKind::OpenDrawing);
    QFile copy(session.DrawingFolder + "/bkp.dtf");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "drawing bytes");
}

TEST_F(StartMenuWidgetTest, BackupDeletedOnNoAndNotAskedAgain) {
    writeBackup("drawing bytes");
    prompter.answers = {Prompter::Answer::No};
    makeMenu()->load();
    EXPECT_EQ(prompter.messages, QStringList{BackupQuestion});
    EXPECT_FALSE(BackupExists(dir.path()));
    EXPECT_TRUE(opened.empty());

    makeMenu()->load();  // an unexpected question would fail here
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(StartMenuWidgetTest, NoBackupNoQuestion) {
    makeMenu()->load();
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(session.DrawingFolder, dir.path() + "/DATA");  // the settings were read first
}

TEST_F(StartMenuWidgetTest, QuitButtonAndCloseBoxEndTheProgram) {
    auto menu = makeMenu();
    click(*menu, "Command3");
    EXPECT_EQ(ended, 1);
    menu->show();
    menu->close();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(opened.empty());
}

TEST_F(StartMenuWidgetTest, EarlierDrawingOpensWithStartModeTwo) {
    auto menu = makeMenu();
    QString choice = "";
    menu->setDrawingChooser([&] { return choice; });
    click(*menu, "Command2");
    EXPECT_TRUE(opened.empty());  // cancelled choice
    choice = "棚.dtf";
    click(*menu, "Command2");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].FileName, "棚.dtf");
    EXPECT_EQ(opened[0].StartMode, StartKind::OpenDrawing);
}

TEST_F(StartMenuWidgetTest, DrawingFromTheCommandLineOpensInItsOwnFolder) {
    auto menu = makeMenu();
    session.DrawingFolder = dir.filePath("DATA");
    menu->openDrawingFile(dir.filePath("作品/本棚.dtf"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].FileName, "本棚.dtf");
    EXPECT_EQ(opened[0].ChosenFileName, "本棚.dtf");
    EXPECT_EQ(opened[0].StartMode, StartKind::OpenDrawing);
    EXPECT_EQ(session.DrawingFolder, dir.filePath("作品"));
}

TEST_F(StartMenuWidgetTest, CaptionTableReplacesTheButtonTexts) {
    test::WriteCaptionTable(dir.path(), "EN");
    ReadCaptionTable(dir.path(), session.Captions);
    auto menu = makeMenu();
    EXPECT_EQ(menu->findChild<QPushButton*>("Command1")->text(), "C48");
    EXPECT_EQ(menu->findChild<QPushButton*>("Command2")->text(), "C49");
    EXPECT_EQ(menu->findChild<QPushButton*>("Command3")->text(), "C50");
    EXPECT_EQ(menu->findChild<QPushButton*>("Command5")->text(), "カラーテーブルの設定");
}

}  // namespace
