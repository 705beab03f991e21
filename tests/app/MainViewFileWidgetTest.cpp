// Saving, opening and loading drawings and the backup, through the main window's own controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "app/StartRules.h"
#include "model/DrawingFile.h"
#include "model/DrawingSave.h"
#include "model/Settings.h"
#include "model/TextFile.h"
#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

using Answer = Prompter::Answer;
using test::SaveQuestion;
const QString OverwriteQuestion =
    "すでに同じ名前の作品が登録されています。上書きしてよろしいですか?";

const QStringList ShelfDrawing = {"\"V10G\"",
                                  "[zairyo],2",
                                  "\"杉板\",0,12,90,1820,300",
                                  "\"角材\",1,30,40,1820,500",
                                  "[Sunposen],0",
                                  "[data]",
                                  "1,450,3,#TRUE#,100,200,300,0,0,0,0,0,0,0,0,0",
                                  "0,900,1,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0"};

class FileWidgetTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        writeCatalogue({"\"2×4\",0,39,89,1880,0"});
    }
};

TEST_F(FileWidgetTest, SaveButtonWithoutPiecesSaysThereIsNothing) {
    open("棚.dtf", StartKind::NewDrawing);
    prompter.answers = {Answer::Ok};
    click("save_btn");
    EXPECT_EQ(prompter.messages, QStringList{"保存するものがありません。"});
}

TEST_F(FileWidgetTest, SaveWritesTheDrawingUnderTheChosenNameAndRenamesTheWork) {
    open("棚.dtf", StartKind::NewDrawing);
    addPiece("600");
    prompter.answers = {Answer::Yes};
    prompter.saveNames = {inFolder("本棚")};
    click("save_btn");
    EXPECT_EQ(prompter.messages, QStringList{SaveQuestion});
    EXPECT_EQ(window->document().FileName, "本棚.dtf");
    EXPECT_EQ(get<QLabel>("Title")->text(), "本棚");

    QFile saved(inFolder("本棚.dtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), WriteDrawingBody(window->document()));
}

TEST_F(FileWidgetTest, CancelOfTheOverwriteQuestionBringsTheDialogBack) {
    test::WriteCp932Lines(inFolder("本棚.dtf"), {"old"});
    open("本棚.dtf", StartKind::NewDrawing);
    prompter.messages.clear();  // the failed reading of "old" is not what this test is about
    addPiece("600");
    prompter.answers = {Answer::Yes, Answer::Cancel, Answer::Ok};
    prompter.saveNames = {inFolder("本棚.dtf"), QString(".dtf"), std::nullopt};
    click("save_btn");
    EXPECT_EQ(prompter.messages,
              (QStringList{SaveQuestion, OverwriteQuestion, "ファイル名が正しくありません。"}));
    QFile old(inFolder("本棚.dtf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old\r\n"));
}

// A title too long for the folder is refused as the start menu refuses it, before a photo or the
// drawing is written: one whose drawing would fit but whose photos would not, and one past every
// name limit. The dialog comes back.
TEST_F(FileWidgetTest, TitlesTooLongAreRefusedBeforeAnythingIsWritten) {
    open("棚.dtf", StartKind::NewDrawing);
    addPiece("600");
    const qsizetype longest = LongestTitleBytes(session.DrawingFolder);
    const QString refused = TitleTooLongMessage(longest);
    prompter.answers = {Answer::Yes, Answer::Ok, Answer::Ok};
    prompter.saveNames = {inFolder(QString(longest + 1, QChar('a'))),
                          inFolder(QString(300, QChar('b')) + ".dtf"),
                          inFolder(QString(longest, QChar('c')))};
    click("save_btn");
    EXPECT_EQ(prompter.messages, (QStringList{SaveQuestion, refused, refused}));
    const QStringList written = QDir(session.DrawingFolder).entryList(QDir::Files);
    EXPECT_EQ(written, (QStringList{QString(longest, QChar('c')) + ".dtf",
                                    QString(longest, QChar('c')) + "Img0.BMP"}));
}

// A drawing folder that has gone while the window was open: the dialog offers the application
// folder's DATA (made afresh), says why, and the drawing is saved there.
TEST_F(FileWidgetTest, TheSaveDialogOffersDataWhenTheDrawingFolderHasGone) {
    session.DrawingFolder = dir.filePath("図面");
    ASSERT_TRUE(QDir().mkpath(session.DrawingFolder));
    open("棚.dtf", StartKind::NewDrawing);
    addPiece("600");
    ASSERT_TRUE(QDir(session.DrawingFolder).removeRecursively());
    ASSERT_TRUE(QDir(dir.filePath("DATA")).removeRecursively());
    const QString data = dir.filePath("DATA");

    prompter.answers = {Answer::Yes, Answer::Ok};
    prompter.saveNames = {data + "/棚.dtf"};
    click("save_btn");
    EXPECT_EQ(prompter.messages,
              (QStringList{SaveQuestion,
                           MissingDrawingFolderMessage(dir.filePath("図面"), data)}));
    EXPECT_EQ(prompter.savePaths, QStringList{data + "/棚.dtf"});
    EXPECT_TRUE(QFile::exists(data + "/棚.dtf"));
    EXPECT_EQ(session.DrawingFolder, data);
}

// An unusable Zairyo.dat and photos that are there but cannot be read are told, each once a run;
// a new drawing then takes the built-in materials.
TEST_F(FileWidgetTest, FallbacksAreToldOnceARun) {
    ASSERT_TRUE(QFile::remove(dir.filePath("Zairyo.dat")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Zairyo.dat"));
    prompter.answers = {Answer::Ok};
    open("新.dtf", StartKind::NewDrawing);
    EXPECT_EQ(prompter.messages, QStringList{UnreadableDefaultCatalogueMessage()});
    EXPECT_GT(doc().CatalogueCount, 0);
    open("新2.dtf", StartKind::NewDrawing);
    EXPECT_EQ(prompter.messages.size(), 1);

    test::WriteCp932Lines(inFolder("本棚.dtf"), ShelfDrawing);
    ASSERT_TRUE(QDir(session.DrawingFolder).mkdir("本棚img0.bmp"));
    ASSERT_TRUE(WriteWholeFile(inFolder("本棚Img1.BMP"), QByteArray("BM not a picture")).ok());
    prompter.messages.clear();
    prompter.answers = {Answer::Ok};
    open("本棚.dtf", StartKind::OpenDrawing);
    EXPECT_EQ(prompter.messages, QStringList{UnreadablePhotosMessage(
                                     {inFolder("本棚img0.bmp"), inFolder("本棚Img1.BMP")})});
    EXPECT_TRUE(prompter.messages.value(0).contains("「本棚img0.bmp」「本棚Img1.BMP」"));
    open("本棚.dtf", StartKind::OpenDrawing);
    EXPECT_EQ(prompter.messages.size(), 1);
}

// A folder that does not exist is no silent end: the user is told and the dialog comes back with
// the typed name in the drawing folder, which stays where it was, as does the work's name.
TEST_F(FileWidgetTest, SavingIntoAFolderThatDoesNotExistIsTold) {
    open("棚.dtf", StartKind::NewDrawing);
    addPiece("600");
    prompter.answers = {Answer::Yes, Answer::Ok};
    prompter.saveNames = {dir.filePath("無い/本棚.dtf"), std::nullopt};
    click("save_btn");
    EXPECT_EQ(prompter.messages, (QStringList{SaveQuestion, "ディスクに書き込めませんでした。"}));
    EXPECT_EQ(prompter.savePaths, (QStringList{inFolder("棚.dtf"), inFolder("本棚.dtf")}));
    EXPECT_EQ(session.DrawingFolder, dir.filePath("DATA"));
    EXPECT_EQ(get<QLabel>("Title")->text(), "棚");
}

// Yes to saving and then Cancel in the name dialog keeps the drawing open, whether the user left
// with "メニューへ戻る" or with the close box.
TEST_F(FileWidgetTest, CancelInTheSaveDialogWhileLeavingReturnsToTheDrawing) {
    open("棚.dtf", StartKind::NewDrawing);
    ASSERT_NO_FATAL_FAILURE(show({1200, 800}));
    addPiece("600");
    window->file().backupTick();
    ASSERT_TRUE(BackupExists(dir.path()));

    prompter.answers = {Answer::Yes, Answer::Yes};
    prompter.saveNames = {std::nullopt};
    click("Command10");
    prompter.answers = {Answer::Yes};
    prompter.saveNames = {std::nullopt};
    window->close();
    EXPECT_TRUE(prompter.allUsed());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(doc().ChosenFileName, "棚.dtf");
    EXPECT_EQ(listLines(), QStringList{"1{ 2×4 } L= 600"});
    EXPECT_TRUE(BackupExists(dir.path()));

    prompter.answers = {Answer::No};
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(BackupExists(dir.path()));
}

TEST_F(FileWidgetTest, SavingOutsideTheDrawingFolderMovesTheFolderForThisRun) {
    open("棚.dtf", StartKind::NewDrawing);
    addPiece("600");
    QDir().mkpath(dir.filePath("elsewhere"));
    prompter.answers = {Answer::Yes};
    prompter.saveNames = {dir.filePath("elsewhere/外.dtf")};
    click("save_btn");
    EXPECT_EQ(session.DrawingFolder, dir.filePath("elsewhere"));
    EXPECT_EQ(window->document().FileName, "外.dtf");
    EXPECT_TRUE(QFile::exists(dir.filePath("elsewhere/外.dtf")));
}

TEST_F(FileWidgetTest, OpeningReadsThePiecesListAndPhotos) {
    test::WriteCp932Lines(inFolder("棚.dtf"), ShelfDrawing);
    test::WriteCp932Lines(inFolder("棚img0.bmp"), {"photo"});
    prompter.answers = {Answer::Ok};
    open("棚.dtf", StartKind::OpenDrawing);
    // The photo is no picture: the user hears so, and it still counts as taken.
    EXPECT_EQ(prompter.messages, QStringList{UnreadablePhotosMessage({inFolder("棚img0.bmp")})});
    const Document& doc = window->document();
    EXPECT_EQ(doc.PieceCount, 2);
    EXPECT_EQ(doc.CurrentPiece, 1);
    EXPECT_EQ(listLines(), (QStringList{"1{ 角材 } L= 450", "2{ 杉板 } L= 900"}));
    EXPECT_EQ(get<QListWidget>("List1")->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(doc.PhotoTaken, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(get<QComboBox>("Combo1")->count(), 2);
    EXPECT_TRUE(get("Frame8")->isEnabled());

    // Saved under a new title, the photo goes along; the old one stays where it was.
    prompter.answers = {Answer::Yes};
    prompter.saveNames = {inFolder("新棚")};
    click("save_btn");
    EXPECT_TRUE(QFile::exists(inFolder("新棚Img0.BMP")));
    EXPECT_TRUE(QFile::exists(inFolder("棚img0.bmp")));
}

TEST_F(FileWidgetTest, ADrawingThatCannotBeReadLeavesAnEmptyUsableWindow) {
    test::WriteCp932Lines(inFolder("壊れ.dtf"), {"\"V99\"", "garbage"});
    prompter.answers = {Answer::Ok};
    open("壊れ.dtf", StartKind::OpenDrawing);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(
        prompter.messages[0].startsWith("図面ファイル「壊れ.dtf」を読み込めませんでした。"));
    EXPECT_EQ(window->document().PieceCount, 0);
    EXPECT_EQ(window->document().CurrentPiece, 0);
    EXPECT_FALSE(get("Frame7")->isEnabled());
    addPiece("300");
    EXPECT_EQ(window->document().PieceCount, 1);
}

// The window that a broken drawing leaves behind must not replace that file when the user simply
// accepts the name the save dialog offers: it offers another and says why.
TEST_F(FileWidgetTest, ADrawingThatCannotBeReadIsNotReplacedOnSaving) {
    const QStringList broken = {"\"V99\"", "garbage"};
    test::WriteCp932Lines(inFolder("壊れ.dtf"), broken);
    test::WriteCp932Lines(inFolder("壊れ_2.dtf"), broken);  // taken as well
    prompter.answers = {Answer::Ok};
    open("壊れ.dtf", StartKind::OpenDrawing);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(
        prompter.messages[0].startsWith("図面ファイル「壊れ.dtf」を読み込めませんでした。"));
    EXPECT_TRUE(prompter.messages[0].endsWith(
        "読み込めなかったファイルを上書きしないように、新しい図面の名前を「壊れ_3」にしました。"));
    EXPECT_EQ(get<QLabel>("Title")->text(), "壊れ_3");

    ASSERT_NO_FATAL_FAILURE(show({1200, 800}));
    addPiece("300");
    prompter.answers = {Answer::Yes};
    prompter.saveNames = {inFolder("壊れ_3.dtf")};
    window->close();
    EXPECT_EQ(prompter.savePaths, QStringList{inFolder("壊れ_3.dtf")});
    QFile original(inFolder("壊れ.dtf"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), QByteArray("\"V99\"\r\ngarbage\r\n"));
    EXPECT_TRUE(QFile::exists(inFolder("壊れ_3.dtf")));
}

TEST_F(FileWidgetTest, LoadButtonReplacesTheDrawingOrKeepsItWhenTheFileIsBroken) {
    test::WriteCp932Lines(inFolder("棚.dtf"), ShelfDrawing);
    test::WriteCp932Lines(inFolder("壊れ.dtf"), {"\"V10G\"", "[zairyo],99"});
    open("机.dtf", StartKind::NewDrawing);
    addPiece("700");

    QDir().mkpath(dir.filePath("other"));
    QFile::copy(inFolder("壊れ.dtf"), dir.filePath("other/壊れ.dtf"));
    const QString drawingFolder = session.DrawingFolder;
    ChosenDrawing choice{"壊れ.dtf", dir.filePath("other")};
    // Like the real chooser, the choice makes its folder the drawing folder.
    window->file().setDrawingChooser([&] {
        session.DrawingFolder = choice.folder;
        return std::optional<ChosenDrawing>(choice);
    });
    prompter.answers = {Answer::Ok};
    click("load_btn");
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(window->document().FileName, "机.dtf");
    EXPECT_EQ(session.DrawingFolder, drawingFolder);
    EXPECT_EQ(listLines(), QStringList{"1{ 2×4 } L= 700"});

    choice = {"棚.dtf", drawingFolder};
    click("load_btn");
    EXPECT_EQ(window->document().FileName, "棚.dtf");
    EXPECT_EQ(get<QLabel>("Title")->text(), "棚");
    EXPECT_EQ(listLines(), (QStringList{"1{ 角材 } L= 450", "2{ 杉板 } L= 900"}));
    EXPECT_EQ(get<QComboBox>("Combo1")->itemText(1), "角材");
    EXPECT_EQ(window->document().UndoDepth, 1);
    click("Command2(4)");  // stepping back right after loading restores the drawing as read
    EXPECT_EQ(window->document().PieceCount, 2);
    click("Command2(4)");
    EXPECT_EQ(window->document().PieceCount, 2);
}

TEST_F(FileWidgetTest, BackupIsWrittenOnlyWhileThereIsACurrentPiece) {
    open("棚.dtf", StartKind::NewDrawing);
    QTimer* timer = window->findChild<QTimer*>("Timer2");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 6000);

    window->file().backupTick();
    EXPECT_FALSE(BackupExists(dir.path()));
    addPiece("600");
    window->file().backupTick();  // the bkp folder does not exist yet: it is made on the way
    QFile backup(BackupFilePath(dir.path()));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), WriteDrawingBody(window->document()));
}

// A file without catalogue whose pieces name materials the default catalogue lacks, and a piece
// the reader had to repair: one message lists both, at start and from the load button, and the
// undo history starts from the repaired pieces.
TEST_F(FileWidgetTest, RepairedPiecesAreToldOnceWhenTheDrawingOpens) {
    test::WriteCp932Lines(inFolder("古い.dtf"),
                          {"\"V105\"", "3,450,1,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0",
                           "0,600,9,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0"});
    const QString expected = RepairMessage(
        {"木材 2 本目: 向き 9 を 1 にしました", "木材 1 本目: 材料番号 3 を 0 にしました"},
        "古い.dtf");
    prompter.answers = {Answer::Ok};
    open("古い.dtf", StartKind::OpenDrawing);
    EXPECT_EQ(prompter.messages, QStringList{expected});
    EXPECT_EQ(listLines(), (QStringList{"1{ 2×4 } L= 450", "2{ 2×4 } L= 600"}));
    click("Command2(4)");
    EXPECT_EQ(doc().Pieces[1].MaterialIndex, 0);

    window->file().setDrawingChooser([&] {
        return std::optional<ChosenDrawing>({"古い.dtf", session.DrawingFolder});
    });
    prompter.answers = {Answer::Ok};
    click("load_btn");
    EXPECT_EQ(prompter.messages, (QStringList{expected, expected}));
    EXPECT_EQ(doc().Pieces[2].Orientation, 1);
}

// A disk that stays full must not bring a message every six seconds: one message, then silent
// retries until a backup succeeds, after which a new failure is told again.
TEST_F(FileWidgetTest, ABackupThatCannotBeWrittenIsToldOnceUntilOneSucceeds) {
    open("棚.dtf", StartKind::NewDrawing);
    addPiece("600");
    const QString backup = BackupFilePath(dir.path());
    const QString failure = SaveErrorMessage(SaveError::NoAccess);
    QDir().mkpath(backup);  // a folder in the backup file's place: every write fails
    prompter.answers = {Answer::Ok};
    for (int tick = 0; tick < 3; ++tick) window->file().backupTick();
    EXPECT_EQ(prompter.messages, QStringList{failure});

    QDir(backup).removeRecursively();
    window->file().backupTick();
    ASSERT_TRUE(QFileInfo(backup).isFile());

    QFile::remove(backup);
    QDir().mkpath(backup);
    prompter.answers = {Answer::Ok};
    for (int tick = 0; tick < 3; ++tick) window->file().backupTick();
    EXPECT_EQ(prompter.messages, (QStringList{failure, failure}));
}

}  // namespace
