// The material dialog through its real tabs, lists, boxes and buttons, with Zairyo.dat on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dialogs/MaterialDialog.h"
#include "dialogs/MaterialInput.h"
#include "model/CatalogueEdits.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

using test::cp932;

const QByteArray DefaultFile =
    cp932("\"1×4\",0,19,89,1880,0\r\n\"2×4\",1,39,89,1880,0\r\n\"杉板\",2,12,180,1820,450\r\n");

// A drawing of "1×4", "2×4", "1×2" with pieces of 1×4 and 1×2, and a Zairyo.dat of three materials.
struct MaterialWindow : ::testing::Test {
    QTemporaryDir dir;
    Document doc;
    CatalogueTable defaults{};
    int defaultCount = 0;
    ScriptedPrompter prompter;
    std::unique_ptr<MaterialDialog> dialog;

    void SetUp() override {
        doc.Catalogue[0] = {89, 19, 1880, 0, "1×4", "0"};
        doc.Catalogue[1] = {89, 39, 1880, 0, "2×4", "1"};
        doc.Catalogue[2] = {38, 19, 1880, 0, "1×2", "2"};
        doc.CatalogueCount = 3;
        doc.PieceCount = 2;
        doc.Pieces[1].MaterialIndex = 0;
        doc.Pieces[2].MaterialIndex = 2;
        put(DefaultFile);
    }
    void TearDown() override { EXPECT_TRUE(prompter.allUsed()); }

    void put(const QByteArray& bytes) {
        QFile file(dir.filePath("Zairyo.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray zairyo() const {
        QFile file(dir.filePath("Zairyo.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void open() {
        dialog =
            std::make_unique<MaterialDialog>(doc, defaults, defaultCount, dir.path(), prompter);
        dialog->show();
    }
    template <typename T>
    T* child(const QString& name) {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void click(const char* name) {
        QTest::mouseClick(child<QPushButton>(QLatin1String(name)), Qt::LeftButton);
    }
    void showDefaults() { child<QTabBar>("TabStrip1")->setCurrentIndex(1); }
    void type(const MaterialBoxes& boxes) {
        const QString texts[] = {boxes.Name, boxes.MaxLength, boxes.Thickness, boxes.Width,
                                 boxes.UnitPrice};
        for (int i = 0; i < 5; ++i)
            child<QLineEdit>(QStringLiteral("Text1(%1)").arg(i))->setText(texts[i]);
    }
    QStringList boxTexts() {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << child<QLineEdit>(QStringLiteral("Text1(%1)").arg(i))->text();
        return texts;
    }
    QStringList lines(const char* list) {
        QStringList names;
        auto* widget = child<QListWidget>(QLatin1String(list));
        for (int i = 0; i < widget->count(); ++i) names << widget->item(i)->text();
        return names;
    }
    int highlighted(const char* list) {
        return child<QListWidget>(QLatin1String(list))->currentRow();
    }
};

TEST_F(MaterialWindow, OpensOnTheDrawingsMaterialsAndSwitchesTabs) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "材料登録");
    EXPECT_EQ(lines("List1"), (QStringList{"1×4", "2×4", "1×2"}));
    EXPECT_EQ(lines("List2"), (QStringList{"1×4", "2×4", "杉板"}));
    EXPECT_EQ(defaultCount, 3);
    EXPECT_EQ(highlighted("List1"), 0);
    EXPECT_EQ(highlighted("List2"), 0);
    EXPECT_EQ(boxTexts(), (QStringList{"1×4", "1880", "19", "89", "0"}));
    EXPECT_TRUE(child<QListWidget>("List1")->isVisible());
    EXPECT_TRUE(child<QPushButton>("Command6")->isVisible());
    EXPECT_FALSE(child<QListWidget>("List2")->isVisible());
    EXPECT_FALSE(child<QPushButton>("Command5")->isVisible());

    showDefaults();
    EXPECT_FALSE(child<QListWidget>("List1")->isVisible());
    EXPECT_TRUE(child<QListWidget>("List2")->isVisible());
    EXPECT_TRUE(child<QPushButton>("Command5")->isVisible());
    child<QListWidget>("List2")->setCurrentRow(2);
    EXPECT_EQ(boxTexts(), (QStringList{"杉板", "1820", "12", "180", "450"}));
}

TEST_F(MaterialWindow, AddOnEitherTabAndCopyBetweenTheCatalogues) {
    open();
    type({"ヒノキ", "1820", "24.5", "90", "980"});
    click("Command1");
    EXPECT_EQ(lines("List1"), (QStringList{"1×4", "2×4", "1×2", "ヒノキ"}));
    EXPECT_EQ(highlighted("List1"), 3);
    EXPECT_EQ(doc.Catalogue[3].Thickness, 24.5);
    EXPECT_EQ(zairyo(), DefaultFile) << "the drawing's catalogue is saved with the drawing only";
    EXPECT_TRUE(dialog->drawingCatalogueChanged());

    // Stored in the defaults: at the end of the default list and in Zairyo.dat at once.
    click("Command6");
    EXPECT_EQ(lines("List2").last(), "ヒノキ");
    EXPECT_EQ(zairyo(), DefaultFile + cp932("\"ヒノキ\",3,24.5,90,1820,980\r\n"));

    showDefaults();
    type({"ラワン", "900", "12", "600", "1500.5"});
    click("Command1");
    EXPECT_EQ(highlighted("List2"), 4);
    EXPECT_EQ(zairyo(), DefaultFile + cp932("\"ヒノキ\",3,24.5,90,1820,980\r\n"
                                            "\"ラワン\",4,12,600,900,1500.5\r\n"));
    click("Command5");
    EXPECT_EQ(lines("List1").last(), "ラワン");
    EXPECT_EQ(doc.CatalogueCount, 5);
    EXPECT_EQ(doc.Catalogue[4].UnitPrice, 1500.5);
}

TEST_F(MaterialWindow, RefusedInputStoresNothing) {
    open();
    showDefaults();
    const QByteArray before = zairyo();
    const struct {
        MaterialBoxes boxes;
        QString message;
    } cases[] = {
        {{"", "1880", "19", "89", "0"}, MaterialNameMissingMessage},
        {{"杉", "1880", "19mm", "89", "0"}, "「厚み」には数字だけを入れてください。"},
        {{"杉", "1880", "19", "89", ""}, "「単価」には数字だけを入れてください。"},
    };
    for (const auto& c : cases) {
        type(c.boxes);
        prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
        click("Command1");  // add
        click("Command4");  // change the highlighted line
        EXPECT_EQ(prompter.messages.takeLast(), c.message);
        EXPECT_EQ(prompter.messages.takeLast(), c.message);
    }
    EXPECT_EQ(defaultCount, 3);
    EXPECT_EQ(defaults[0].Name, "1×4");
    EXPECT_EQ(zairyo(), before);
}

TEST_F(MaterialWindow, ChangeLeavesTheLastLineHighlightedAndNothingHighlightedDoesNothing) {
    open();
    showDefaults();
    type({"1×4 SPF", "1880", "19", "89", "120"});
    click("Command4");
    EXPECT_EQ(lines("List2"), (QStringList{"1×4 SPF", "2×4", "杉板"}));
    EXPECT_EQ(highlighted("List2"), 2);
    EXPECT_EQ(boxTexts().first(), "杉板");
    EXPECT_TRUE(zairyo().startsWith(cp932("\"1×4 SPF\",0,19,89,1880,120\r\n")));

    child<QListWidget>("List2")->setCurrentRow(-1);
    const QByteArray before = zairyo();
    click("Command4");
    click("Command2");  // no question either
    click("Command5");
    EXPECT_EQ(defaultCount, 3);
    EXPECT_EQ(doc.CatalogueCount, 3);
    EXPECT_EQ(zairyo(), before);
}

TEST_F(MaterialWindow, DeleteRefusesAMaterialInUseAndKeepsPiecesOnTheirOwn) {
    open();
    child<QListWidget>("List1")->setCurrentRow(2);  // 1×2, used by piece 2
    prompter.answers = {Prompter::Answer::Ok};
    click("Command2");
    EXPECT_EQ(prompter.messages, QStringList{MaterialInUseMessage});
    EXPECT_EQ(doc.CatalogueCount, 3);

    child<QListWidget>("List1")->setCurrentRow(1);
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    click("Command2");
    EXPECT_EQ(doc.CatalogueCount, 3);
    click("Command2");
    EXPECT_EQ(prompter.messages.mid(1), (QStringList{"削除しますか？", "削除しますか？"}));
    EXPECT_EQ(lines("List1"), (QStringList{"1×4", "1×2"}));
    EXPECT_EQ(MaterialOf(doc, doc.Pieces[2]).Name, "1×2");
    EXPECT_EQ(highlighted("List1"), 0);
    EXPECT_EQ(boxTexts().first(), "1×4");

    // The defaults: the first line removed leaves none highlighted, and Zairyo.dat follows.
    showDefaults();
    prompter.answers = {Prompter::Answer::Yes};
    click("Command2");
    EXPECT_EQ(lines("List2"), (QStringList{"2×4", "杉板"}));
    EXPECT_EQ(highlighted("List2"), -1);
    EXPECT_EQ(zairyo(), cp932("\"2×4\",0,39,89,1880,0\r\n\"杉板\",1,12,180,1820,450\r\n"));
}

TEST_F(MaterialWindow, FullCataloguesRefuseMore) {
    QByteArray full;
    for (int i = 0; i < CatalogueSlots; ++i)
        full += "\"m" + QByteArray::number(i) + "\"," + QByteArray::number(i) + ",1,2,3,4\r\n";
    put(full);
    open();
    prompter.answers = {Prompter::Answer::Ok};
    click("Command6");  // into the full defaults
    EXPECT_EQ(zairyo(), full);
    EXPECT_EQ(lines("List2").size(), 51);

    while (AppendMaterial(doc.Catalogue, doc.CatalogueCount, doc.Catalogue[0])) {
    }
    showDefaults();
    prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
    click("Command5");  // into the full drawing catalogue
    type({"杉", "1", "1", "1", "1"});
    click("Command1");  // into the full defaults
    EXPECT_EQ(prompter.messages, QStringList(3, CatalogueFullMessage));
    EXPECT_EQ(doc.CatalogueCount, 51);
    EXPECT_EQ(defaultCount, 51);
}

TEST_F(MaterialWindow, UnreadableDefaultsAreToldAndListedEmpty) {
    put("\"unclosed");
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->windowTitle(), "材料登録");
        EXPECT_EQ(modal->findChild<QListWidget*>("List2")->count(), 0);
        QTest::mouseClick(modal->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    });
    prompter.answers = {Prompter::Answer::Ok};
    EXPECT_FALSE(RunMaterialDialog(nullptr, doc, defaults, defaultCount, dir.path(), prompter));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("Zairyo.dat"));
    EXPECT_EQ(zairyo(), "\"unclosed");
}

TEST_F(MaterialWindow, DefaultsThatCannotBeWrittenAreTold) {
    QTemporaryDir gone;
    const QString folder = gone.filePath("missing");  // every write there fails
    dialog = std::make_unique<MaterialDialog>(doc, defaults, defaultCount, folder, prompter);
    EXPECT_FALSE(dialog->defaultsUnreadable());  // a missing file gives the built-in materials
    EXPECT_EQ(defaultCount, 6);
    dialog->show();
    prompter.answers = {Prompter::Answer::Ok};
    click("Command6");
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("保存できませんでした"));
}

}  // namespace
