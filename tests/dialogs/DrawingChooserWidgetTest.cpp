// Drives the drawing chooser with real clicks: listing, OK and cancel, the default folder,
// deleting, the thumbnail pane and the start menu's use of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include "app/Bitmaps.h"
#include "app/StartMenu.h"
#include "dialogs/DrawingChooser.h"
#include "dialogs/ThumbnailButton.h"
#include "output/sheets/SheetPhotos.h"
#include "support/ScriptedPrompter.h"

using namespace kizamo;

namespace {

// Takes the URLs the dialog hands to the desktop instead of starting a file manager.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class DrawingChooserWidgetTest : public ::testing::Test {
protected:
    // Drawing every program bitmap takes a while, so it is done once and nopic.ico copied.
    static void SetUpTestSuite() {
        bitmaps = new QTemporaryDir;
        ASSERT_TRUE(EnsureProgramBitmaps(bitmaps->path()).isEmpty());
    }
    static void TearDownTestSuite() {
        delete bitmaps;
        bitmaps = nullptr;
    }
    void SetUp() override {
        session.AppFolder = app.path();
        ASSERT_TRUE(QFile::copy(bitmaps->filePath("nopic.ico"), app.filePath("nopic.ico")));
        folder = drawings.path();
        ASSERT_TRUE(WriteSettings(app.path(), folder));
    }

    static void touch(const QString& path, const QByteArray& bytes = "\"V10G\"\r\n") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void addDrawings(const QStringList& names) {
        for (const QString& name : names) touch(folder + "/" + name);
    }
    void addPhoto(const QString& name) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor(180, 120, 60));
        ASSERT_TRUE(image.save(folder + "/" + name, "BMP"));
    }
    QString appSys() const {
        QString stored;
        ReadSettings(app.path(), stored);
        return stored;
    }

    std::unique_ptr<DrawingChooser> open() {
        auto dialog = std::make_unique<DrawingChooser>(session, prompter);
        dialog->show();
        return dialog;
    }
    template <class T>
    static T* child(const QWidget& parent, const QString& name) {
        auto* widget = parent.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static void click(const QWidget& dialog, const char* name) {
        if (auto* button = child<QAbstractButton>(dialog, QString::fromLatin1(name)))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    static QStringList listed(const QWidget& dialog) {
        QStringList names;
        const auto* list = child<QListWidget>(dialog, "File1");
        for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
        return names;
    }
    static void clickLine(const QWidget& dialog, int row) {
        auto* list = child<QListWidget>(dialog, "File1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static QString text1(const QWidget& dialog) {
        return child<QLineEdit>(dialog, "Text1")->text();
    }
    static int fileRow(const QWidget& dialog) {
        return child<QListWidget>(dialog, "File1")->currentRow();
    }
    static ThumbnailButton* thumb(const QWidget& dialog, int k) {
        return child<ThumbnailButton>(dialog, QStringLiteral("picture_btn_%1").arg(k));
    }
    static std::vector<int> framed(DrawingChooser& dialog) {
        std::vector<int> result;
        for (int k = 0; k < dialog.thumbCount(); ++k)
            if (thumb(dialog, k)->framed()) result.push_back(k);
        return result;
    }

    static inline QTemporaryDir* bitmaps = nullptr;
    QTemporaryDir app;
    QTemporaryDir drawings;
    QString folder;
    Session session;
    ScriptedPrompter prompter;
};

TEST_F(DrawingChooserWidgetTest, OpensOnTheDefaultFolderAndListsOnlyDrawings) {
    session.DrawingFolder = "/somewhere/else";  // app.sys is read again when the dialog opens
    addDrawings({"机.dtf", "本棚.dtf", "椅子.dtf"});
    touch(folder + "/メモ.txt");
    touch(folder + "/棚.dtf.bak");
    touch(folder + "/本棚.DTF");  // drawings copied from elsewhere, in any letter case
    touch(folder + "/古い.Dtf");
    QDir(folder).mkdir("箱.dtf");
    addPhoto("本棚Img0.BMP");
    auto dialog = open();

    EXPECT_EQ(dialog->objectName(), "File");
    EXPECT_EQ(dialog->windowTitle(), "図面の選択");
    EXPECT_EQ(session.DrawingFolder, folder);
    EXPECT_EQ(dialog->folder(), folder);
    QStringList names = listed(*dialog);
    names.sort();
    QStringList expected{"机.dtf", "本棚.dtf", "椅子.dtf", "本棚.DTF", "古い.Dtf"};
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(child<QCheckBox>(*dialog, "Check1")->isChecked());
    EXPECT_FALSE(child<QWidget>(*dialog, "Picture2")->isVisible());
    // The thumbnails are built also while their pane is hidden, and the build ends on the
    // second drawing.
    EXPECT_EQ(dialog->thumbCount(), 5);
    EXPECT_EQ(fileRow(*dialog), 1);
    EXPECT_EQ(text1(*dialog), folder + "/" + listed(*dialog)[1]);

    clickLine(*dialog, 2);
    EXPECT_EQ(text1(*dialog), folder + "/" + listed(*dialog)[2]);

    // The tree stands on the folder, and picking another one there lists it.
    auto* tree = child<QTreeView>(*dialog, "Dir1");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->filePath(tree->currentIndex()), folder);
    QTemporaryDir other;
    touch(other.path() + "/箱.dtf");
    tree->setCurrentIndex(model->index(other.path()));
    EXPECT_EQ(dialog->folder(), other.path());
    EXPECT_EQ(listed(*dialog), QStringList{"箱.dtf"});
    EXPECT_EQ(text1(*dialog), other.path() + "/箱.dtf");  // a single drawing stays highlighted
    EXPECT_TRUE(framed(*dialog).empty());
}

// A folder that has gone is said, with where the chooser opens instead; an app.sys that names no
// folder is not.
TEST_F(DrawingChooserWidgetTest, MissingOrUnreadableDefaultFolderFallsBackToData) {
    const QString data = app.path() + "/DATA";
    ASSERT_TRUE(WriteSettings(app.path(), app.path() + "/消えた"));
    {
        prompter.answers = {Prompter::Answer::Ok};
        auto dialog = open();
        EXPECT_EQ(prompter.messages,
                  QStringList{MissingDrawingFolderMessage(app.path() + "/消えた", data)});
        EXPECT_TRUE(prompter.messages.value(0).startsWith("図面フォルダ「"));
        EXPECT_EQ(dialog->folder(), data);
        EXPECT_TRUE(QFileInfo(data).isDir()) << "the folder is created";
        EXPECT_EQ(session.DrawingFolder, data);
        EXPECT_TRUE(listed(*dialog).isEmpty());
    }
    EXPECT_EQ(appSys(), app.path() + "/消えた") << "kept for when the folder is back";

    touch(data + "/データ.dtf");
    touch(app.path() + "/app.sys", "\"");  // unreadable, and nothing chosen yet this run
    session.DrawingFolder.clear();
    {
        auto dialog = open();
        EXPECT_EQ(dialog->folder(), data);
        EXPECT_EQ(listed(*dialog), QStringList{"データ.dtf"});
    }
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(DrawingChooserWidgetTest, OkHandsBackTheHighlightedDrawingAndMakesTheFolderDefault) {
    QTemporaryDir other;
    touch(other.path() + "/a.dtf");
    touch(other.path() + "/b.dtf");
    auto dialog = open();
    dialog->setFolder(other.path());
    clickLine(*dialog, 0);
    click(*dialog, "Command1");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->choice().fileName, "a.dtf");
    EXPECT_EQ(dialog->choice().folder, other.path());
    EXPECT_EQ(session.DrawingFolder, other.path());
    EXPECT_EQ(appSys(), other.path());
}

TEST_F(DrawingChooserWidgetTest, ClearedCheckUsesTheFolderForThisRunOnly) {
    QTemporaryDir other;
    touch(other.path() + "/a.dtf");
    auto dialog = open();
    dialog->setFolder(other.path());
    click(*dialog, "Check1");
    EXPECT_FALSE(child<QCheckBox>(*dialog, "Check1")->isChecked());
    click(*dialog, "Command1");

    EXPECT_EQ(dialog->choice().fileName, "a.dtf");
    EXPECT_EQ(session.DrawingFolder, other.path());
    EXPECT_EQ(appSys(), folder);
}

TEST_F(DrawingChooserWidgetTest, OkWithoutADrawingAndCancelHandBackNoName) {
    {
        auto dialog = open();  // the folder holds no drawing
        click(*dialog, "Command1");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->choice().fileName.isEmpty());
        EXPECT_EQ(session.DrawingFolder, folder);
    }
    addDrawings({"a.dtf", "b.dtf"});
    QTemporaryDir other;
    auto dialog = open();
    dialog->setFolder(other.path());
    click(*dialog, "Command2");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->choice().fileName.isEmpty());
    EXPECT_EQ(session.DrawingFolder, folder);
    EXPECT_EQ(appSys(), folder);
}

TEST_F(DrawingChooserWidgetTest, DeleteAsksFirstAndKeepsThePhotos) {
    addDrawings({"a.dtf", "b.dtf", "c.dtf"});
    addPhoto("bImg0.BMP");
    addPhoto("bImg1.BMP");
    auto dialog = open();
    ASSERT_EQ(listed(*dialog), (QStringList{"a.dtf", "b.dtf", "c.dtf"}));
    clickLine(*dialog, 1);

    prompter.answers = {Prompter::Answer::Cancel};
    click(*dialog, "Command3");
    EXPECT_TRUE(QFile::exists(folder + "/b.dtf"));
    EXPECT_EQ(listed(*dialog).size(), 3);

    prompter.answers = {Prompter::Answer::Ok};
    click(*dialog, "Command3");
    EXPECT_EQ(prompter.messages,
              (QStringList{"削除してよろしいですか？", "削除してよろしいですか？"}));
    EXPECT_FALSE(QFile::exists(folder + "/b.dtf"));
    EXPECT_TRUE(QFile::exists(folder + "/bImg0.BMP"));
    EXPECT_TRUE(QFile::exists(folder + "/bImg1.BMP"));
    EXPECT_EQ(listed(*dialog), (QStringList{"a.dtf", "c.dtf"}));
    EXPECT_EQ(dialog->thumbCount(), 2);
    EXPECT_EQ(text1(*dialog), folder + "/c.dtf");

    // With nothing highlighted there is nothing to delete and no question.
    dialog->setFolder(QTemporaryDir().path());
    click(*dialog, "Command3");
    EXPECT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.allUsed());
}

TEST_F(DrawingChooserWidgetTest, ThumbnailPaneLaysOutSevenDrawingsInColumnsOfThree) {
    addDrawings({"a.dtf", "b.dtf", "c.dtf", "d.dtf", "e.dtf", "f.dtf", "g.dtf"});
    addPhoto("aImg0.BMP");
    addPhoto("bIMG0.bmp");  // written by hand in another case
    touch(folder + "/cImg0.BMP", "not a bitmap");
    auto dialog = open();
    auto* pane = child<QWidget>(*dialog, "Picture2");
    click(*dialog, "Check2");
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->geometry(), child<QWidget>(*dialog, "File1")->geometry());  // over the list

    ASSERT_EQ(dialog->thumbCount(), 7);
    const int w = 1575 / 15, h = 1635 / 15;
    const QPoint cells[] = {{0, 0}, {0, h}, {0, 2 * h}, {w, 0}, {w, h}, {w, 2 * h}, {2 * w, 0}};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(thumb(*dialog, k)->geometry(), QRect(cells[k], QSize(w, h)));
        const auto* label = child<QLabel>(*dialog, QStringLiteral("Label2_%1").arg(k));
        EXPECT_EQ(label->text(), QString(QChar('a' + k)));
        EXPECT_TRUE(thumb(*dialog, k)->geometry().contains(label->geometry()));
    }
    EXPECT_EQ(child<QWidget>(*dialog, "Picture1")->width(), 3 * w);
    EXPECT_EQ(child<QScrollBar>(*dialog, "HScroll1")->maximum(), 0);

    EXPECT_EQ(dialog->thumbSelected(), 1);
    EXPECT_EQ(framed(*dialog), std::vector<int>{1});
    EXPECT_EQ(fileRow(*dialog), 1);
    EXPECT_EQ(text1(*dialog), folder + "/b.dtf");

    const QString nopic = app.path() + "/nopic.ico";
    EXPECT_EQ(thumb(*dialog, 0)->shownPicturePath(), folder + "/aImg0.BMP");
    EXPECT_EQ(thumb(*dialog, 1)->shownPicturePath(), folder + "/bIMG0.bmp");
    EXPECT_EQ(thumb(*dialog, 2)->shownPicturePath(), nopic);  // unreadable photo
    EXPECT_EQ(thumb(*dialog, 3)->shownPicturePath(), nopic);  // no photo at all
    EXPECT_FALSE(thumb(*dialog, 3)->picture().isNull());
    // The photo is scaled into the cell, keeping its 4:3 shape.
    const QImage& photo = thumb(*dialog, 0)->picture();
    EXPECT_LE(photo.width(), w);
    EXPECT_LE(photo.height(), h);
    EXPECT_NEAR(photo.width() * 3.0, photo.height() * 4.0, 4.0);

    QTest::mouseClick(thumb(*dialog, 4), Qt::LeftButton);
    EXPECT_EQ(framed(*dialog), std::vector<int>{4});
    EXPECT_EQ(dialog->thumbSelected(), 4);
    EXPECT_EQ(fileRow(*dialog), 4);
    EXPECT_EQ(text1(*dialog), folder + "/e.dtf");
    EXPECT_TRUE(dialog->isVisible());

    click(*dialog, "Check2");
    EXPECT_FALSE(pane->isVisible());
}

// A 4 × 2 photo of one colour stored as runs (RLE8), as some paint programs save them.
QByteArray RunLengthPhoto(QRgb colour) {
    QByteArray b(14 + 40, '\0');
    const auto put32 = [&b](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(10, 14 + 40 + 4);
    put32(14, 40);
    put32(18, 4);
    put32(22, 2);
    b[26] = 1;     // planes
    b[28] = 8;     // bits a pixel
    put32(30, 1);  // RLE8
    put32(46, 1);  // one palette entry
    b.append(char(qBlue(colour)))
        .append(char(qGreen(colour)))
        .append(char(qRed(colour)))
        .append('\0');
    for (int v : {4, 0, 0, 0, 4, 0, 0, 1}) b.append(char(v));
    return b;
}

// The thumbnails are read by the reader the sheets use: a photo stored as runs shows on both,
// and a picture only another reader would take (PNG bytes under a photo's name) shows on neither.
TEST_F(DrawingChooserWidgetTest, ThumbnailsShowWhatTheSheetsRead) {
    addDrawings({"a.dtf", "b.dtf"});
    touch(folder + "/aImg0.BMP", RunLengthPhoto(qRgb(200, 40, 10)));
    QImage png(32, 24, QImage::Format_RGB32);
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(folder + "/bImg0.BMP", "PNG"));
    auto dialog = open();
    click(*dialog, "Check2");
    ASSERT_EQ(dialog->thumbCount(), 2);

    const QString nopic = app.path() + "/nopic.ico";
    EXPECT_EQ(thumb(*dialog, 0)->shownPicturePath(), folder + "/aImg0.BMP");
    EXPECT_EQ(thumb(*dialog, 0)->picture().pixel(1, 1), qRgb(200, 40, 10));
    EXPECT_EQ(thumb(*dialog, 1)->shownPicturePath(), nopic);
    for (int k = 0; k < 2; ++k) {
        const bool shown = thumb(*dialog, k)->shownPicturePath() != nopic;
        EXPECT_EQ(ReadSheetPhotos(folder, QString(QChar('a' + k))).images[0].isNull(), !shown) << k;
    }
}

TEST_F(DrawingChooserWidgetTest, ManyDrawingsScrollByWholeColumns) {
    QStringList names;
    for (int n = 0; n < 16; ++n) names << QStringLiteral("%1%2.dtf").arg(n % 2 ? "d" : "D").arg(n);
    addDrawings(names);
    auto dialog = open();
    EXPECT_EQ(listed(*dialog), names);  // numbers in names sort as numbers, letter case aside
    click(*dialog, "Check2");
    auto* scroll = child<QScrollBar>(*dialog, "HScroll1");
    auto* canvas = child<QWidget>(*dialog, "Picture1");
    EXPECT_EQ(scroll->maximum(), 2);
    EXPECT_EQ(canvas->width(), 6 * 105);
    scroll->setValue(2);
    EXPECT_EQ(canvas->x(), -210);

    // Fewer drawings after a change of folder bring the range and the canvas back.
    QTemporaryDir few;
    touch(few.path() + "/x.dtf");
    dialog->setFolder(few.path());
    EXPECT_EQ(scroll->maximum(), 0);
    EXPECT_EQ(canvas->x(), 0);
    EXPECT_EQ(dialog->thumbCount(), 1);
}

TEST_F(DrawingChooserWidgetTest, DoubleClickOnAThumbnailChoosesIt) {
    addDrawings({"a.dtf", "b.dtf", "c.dtf"});
    auto dialog = open();
    click(*dialog, "Check2");
    QTest::mouseDClick(thumb(*dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->choice().fileName, "c.dtf");
    EXPECT_EQ(dialog->choice().folder, folder);
}

TEST_F(DrawingChooserWidgetTest, OpenFolderHandsTheFolderToTheDesktop) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    auto dialog = open();
    click(*dialog, "Command4");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    EXPECT_TRUE(dialog->isVisible());
}

// Answers the modal chooser once it is up: clicks line `row` (if any) and then `button`.
void AnswerChooser(int row, const char* button) {
    QTimer::singleShot(0, [row, button] {
        auto* dialog = qobject_cast<DrawingChooser*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListWidget*>("File1");
        if (row >= 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    });
}

TEST_F(DrawingChooserWidgetTest, ChooseDrawingGivesNothingForCancelOrNoDrawing) {
    AnswerChooser(-1, "Command1");
    EXPECT_FALSE(ChooseDrawing(nullptr, session, prompter).has_value());
    addDrawings({"a.dtf"});
    AnswerChooser(0, "Command2");
    EXPECT_FALSE(ChooseDrawing(nullptr, session, prompter).has_value());
    AnswerChooser(0, "Command1");
    const auto chosen = ChooseDrawing(nullptr, session, prompter);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->fileName, "a.dtf");
    EXPECT_EQ(chosen->folder, folder);
}

TEST_F(DrawingChooserWidgetTest, StartMenuOpensTheChosenDrawing) {
    QTemporaryDir other;
    touch(other.path() + "/棚.dtf");
    ASSERT_TRUE(WriteSettings(app.path(), other.path()));
    StartMenu menu(session, prompter);
    std::vector<MainViewRequest> opened;
    menu.setMainViewOpener([&](const MainViewRequest& r) { opened.push_back(r); });

    AnswerChooser(0, "Command2");
    QTest::mouseClick(menu.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_TRUE(opened.empty());

    AnswerChooser(0, "Command1");
    QTest::mouseClick(menu.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].FileName, "棚.dtf");
    EXPECT_EQ(opened[0].ChosenFileName, "棚.dtf");
    EXPECT_EQ(opened[0].StartMode, StartKind::OpenDrawing);
    EXPECT_EQ(session.DrawingFolder, other.path());
}

}  // namespace

#include "DrawingChooserWidgetTest.moc"
