// The main window's dialog buttons: repeat copy and bulk move with the 3D device resting while
// they are open, material registration, and the colour table from the 3D options with the
// colour-coded 3D view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "scene3d/Scene3DController.h"
#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

class DialogButtonsTest : public test::MainWindowHarness {
protected:
    void SetUp() override {
        MainWindowHarness::SetUp();
        writeCatalogue({test::OneByFour, test::TwoByFour});
        open();
        ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
    }

    // `steps` run inside the modal dialog that the next click opens; it is closed afterwards if
    // they left it open.
    static void whileOpen(std::function<void(QDialog&)> steps) {
        QTimer::singleShot(0, [steps] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
    }
    template <typename T = QWidget>
    static T* in(QDialog& dialog, const QString& name) {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static void press(QDialog& dialog, const QString& name) {
        QTest::mouseClick(in<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
    bool deviceRunning() { return window->findChild<Scene3DController*>()->engine().Initialized(); }
};

TEST_F(DialogButtonsTest, RepeatCopyMakesFourShelvesWhileThe3DDeviceRests) {
    addPiece("600", 1);
    const double top = doc().Pieces[1].PosY;
    bool restedWhileOpen = false;
    whileOpen([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Copy_form");
        restedWhileOpen = !deviceRunning();
        in<QLineEdit>(dialog, "Text1(1)")->setText("300");  // down
        in<QComboBox>(dialog, "Combo1")->setCurrentText("4");
        press(dialog, "Command1");
    });
    click("Command2(5)");

    EXPECT_TRUE(restedWhileOpen);
    EXPECT_TRUE(deviceRunning());
    ASSERT_EQ(doc().PieceCount, 5);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(doc().Pieces[1 + k].PosY, top + 300 * k) << k;
    EXPECT_EQ(doc().CurrentPiece, 1);
    EXPECT_EQ(listLines().size(), 5);
    EXPECT_EQ(get<QListWidget>("List1")->currentRow(), 0);
}

TEST_F(DialogButtonsTest, BulkMoveShiftsTheSelectionAndCancelLeavesThePiecesAlone) {
    addPiece("600", 1);
    addPiece("900", 0);  // current and the only one selected
    const WoodPiece first = doc().Pieces[1], second = doc().Pieces[2];
    whileOpen([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Move_form");
        EXPECT_FALSE(deviceRunning());
        in<QLineEdit>(dialog, "Text1(0)")->setText("50");   // up
        in<QLineEdit>(dialog, "Text1(3)")->setText("120");  // right
        press(dialog, "Command1");
    });
    click("Command2(6)");
    EXPECT_EQ(doc().Pieces[2].PosY, second.PosY - 50);
    EXPECT_EQ(doc().Pieces[2].PosX, second.PosX + 120);
    EXPECT_EQ(doc().Pieces[1].PosX, first.PosX);
    EXPECT_EQ(doc().CurrentPiece, 2);
    EXPECT_TRUE(deviceRunning());

    whileOpen([](QDialog& dialog) {
        in<QLineEdit>(dialog, "Text1(0)")->setText("500");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    click("Command2(6)");
    EXPECT_EQ(doc().Pieces[2].PosY, second.PosY - 50);
    EXPECT_TRUE(deviceRunning());
}

TEST_F(DialogButtonsTest, ARegisteredMaterialCanBeUsedAndClosingChangesNoPiece) {
    addPiece("600", 0);
    addPiece("900", 1);
    click("Command2(7)");  // both selected, of different materials
    whileOpen([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Zairyo_form");
        const QStringList texts = {"杉板", "1820", "12", "90", "300"};
        for (int i = 0; i < texts.size(); ++i)
            in<QLineEdit>(dialog, QStringLiteral("Text1(%1)").arg(i))->setText(texts[i]);
        press(dialog, "Command1");  // 追加
        press(dialog, "Command3");  // 終了
    });
    click("Command9");

    EXPECT_EQ(doc().CatalogueCount, 3);
    EXPECT_EQ(items("Combo1"), (QStringList{"1×4", "2×4", "杉板"}));
    EXPECT_EQ(get<QListWidget>("List3")->count(), 3);
    EXPECT_EQ(get<QComboBox>("Combo1")->currentIndex(), 1);  // the current piece's material
    EXPECT_EQ(doc().Pieces[1].MaterialIndex, 0);
    EXPECT_EQ(doc().Pieces[2].MaterialIndex, 1);

    addPiece("450", 2);
    EXPECT_EQ(doc().Pieces[3].MaterialIndex, 2);
    EXPECT_EQ(listLines().last(), "3{ 杉板 } L= 450");
}

TEST_F(DialogButtonsTest, PartOnesNewColourShowsInTheColourCodedView) {
    auto* colourCoded = get<QCheckBox>("Check3");
    prompter.answers = {Prompter::Answer::Ok};
    colourCoded->click();  // nothing to number yet
    EXPECT_EQ(prompter.messages, QStringList{"表示するものがありません。"});
    colourCoded->click();

    addPiece("900", 1);
    addPiece("600", 0);
    whileOpen([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Color_Set_frm");
        QTimer::singleShot(0, [] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            chooser->setCurrentColor(QColor(12, 200, 34));
            chooser->accept();
        });
        press(dialog, "Command1(1)");  // 背景色 of row 1
        press(dialog, "cmdOK");
    });
    click("Command32");
    EXPECT_EQ(session.Colors[1].ColorBack, CanvasRgb(12, 200, 34));
    EXPECT_TRUE(QFile::exists(dir.filePath("color.tbl")));

    // Part 1 is the 2×4, sorted first; the list and the 3D view follow the new order.
    const auto greenPixels = [this] {
        const QImage image = get("Picture1")->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                count += qGreen(p) > 120 && qRed(p) < 60 && qBlue(p) < 60;
            }
        return count;
    };
    EXPECT_EQ(greenPixels(), 0);
    colourCoded->click();
    EXPECT_EQ(doc().Pieces[1].PartNumber, 1);
    EXPECT_EQ(doc().Pieces[1].MaterialIndex, 1);
    EXPECT_EQ(listLines().first(), "1{ 2×4 } L= 900");
    EXPECT_GT(greenPixels(), 0);
    colourCoded->click();
    EXPECT_EQ(greenPixels(), 0);
}

}  // namespace

namespace {

// "色分表示" switched on while the drawing is empty numbers nothing, yet the outlines of the
// pieces added afterwards still follow the box: unnumbered pieces take row 0 of the table.
TEST_F(DialogButtonsTest, OutlinesFollowTheColourCodedBoxSwitchedOnBeforeAnyPiece) {
    session.Colors[0].ColorBack = 0x0020C040;  // &H00BBGGRR: a green no other drawing uses
    prompter.answers = {Prompter::Answer::Ok};
    get<QCheckBox>("Check3")->click();
    ASSERT_EQ(prompter.messages, QStringList{"表示するものがありません。"});

    addPiece("900", 1);
    addPiece("600", 0);  // piece 1 is now drawn as an outline
    const QImage front = get("Picture6")->grab().toImage();
    int green = 0;
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x) green += (front.pixel(x, y) & 0xFFFFFF) == 0x40C020;
    EXPECT_GT(green, 0);
}

}  // namespace
