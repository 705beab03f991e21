// The 3D view in the main window: edits reach the picture, clicks and Shift-clicks in the 3D area
// choose pieces, select-all and the piece list's check marks reach the pick marks, the overlap
// button reports, and the picture follows the enlarged 3D area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "scene3d/Scene3DController.h"
#include "support/MainWindowHarness.h"

using namespace kizamo;

namespace {

enum class Shade { Background, Red, Blue, Wood, Other };

// The colours the 3D view gives pieces, told apart under the light and the wood texture.
Shade ShadeOf(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 215 && g > 215 && b > 215 && qAbs(r - b) < 8) return Shade::Background;
    if (r > 150 && g < 90 && b < 90) return Shade::Red;
    if (b > 150 && r < 90 && g < 90) return Shade::Blue;
    if (r > 120 && r > g && g > b + 30) return Shade::Wood;
    return Shade::Other;
}

int CountShade(const QImage& picture, Shade shade) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (ShadeOf(picture.pixel(x, y)) == shade) ++count;
    return count;
}

class Scene3DWindowTest : public test::MainWindowHarness {
protected:
    QWidget* area() { return get("Picture1"); }
    QImage picture() { return area()->grab().toImage(); }
    Scene3DController& controller() { return *window->findChild<Scene3DController*>(); }
};

TEST_F(Scene3DWindowTest, EveryEditRebuildsThePictureWithTheCurrentPieceRed) {
    writeCatalogue({test::OneByFour, test::TwoByFour});
    open();
    ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
    EXPECT_EQ(CountShade(picture(), Shade::Red), 0);
    EXPECT_EQ(CountShade(picture(), Shade::Wood), 0);

    addPiece("600", 1);  // the first piece starts the device
    const int onePiece = CountShade(picture(), Shade::Red);
    EXPECT_GT(onePiece, 0);
    EXPECT_EQ(CountShade(picture(), Shade::Wood), 0);

    addPiece("900", 0);  // the earlier piece goes back to wood
    EXPECT_GT(CountShade(picture(), Shade::Red), 0);
    EXPECT_GT(CountShade(picture(), Shade::Wood), 0);

    const int before = CountShade(picture(), Shade::Red);
    typeLength("1800");
    const int longer = CountShade(picture(), Shade::Red);
    EXPECT_GT(longer, before);

    click("Command2(4)");  // undo restarts the view with the old length
    EXPECT_LT(CountShade(picture(), Shade::Red), longer);
    EXPECT_TRUE(controller().engine().Initialized());
}

// Three upright panels side by side, their wide faces to the viewer; panel 1 is current.
class ThreePanels : public Scene3DWindowTest {
protected:
    void SetUp() override {
        Scene3DWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(openPanels(0));
    }
    // The middle panel is of `middleMaterial`: 0 the 1×12 of the others, 1 a 1×10.
    void openPanels(int middleMaterial) {
        const QString panel = QStringLiteral("%2,600,6,#TRUE#,%1,0,0,0,0,0,0,0,0,0,0,0");
        test::WriteCp932Lines(
            inFolder("衝立.dtf"),
            {"\"V10G\"", "[zairyo],2", "\"1×12\",0,20,300,1820,980",
             "\"1×10\",1,20,250,1820,780", "[Sunposen],0", "[data]", panel.arg(0).arg(0),
             panel.arg(400).arg(middleMaterial), panel.arg(800).arg(0)});
        open("衝立.dtf", StartKind::OpenDrawing);
        ASSERT_NO_FATAL_FAILURE(show(QSize(1400, 900)));
        ASSERT_EQ(doc().PieceCount, 3);
    }

    // The panels' middles on the picture's middle row, left to right.
    std::vector<QPoint> panelMiddles() {
        const QImage image = picture();
        const int y = image.height() / 2;
        std::vector<QPoint> middles;
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool onPanel =
                x < image.width() && ShadeOf(image.pixel(x, y)) != Shade::Background;
            if (onPanel && start < 0) start = x;
            if (!onPanel && start >= 0) {
                if (x - start > 10) middles.emplace_back((start + x) / 2, y);
                start = -1;
            }
        }
        return middles;
    }
    Shade shadeAt(QPoint at) { return ShadeOf(picture().pixel(at)); }
    std::vector<bool> selection() {
        std::vector<bool> selected;
        for (int n = 1; n <= doc().PieceCount; ++n) selected.push_back(doc().Pieces[n].Selected);
        return selected;
    }
};

TEST_F(ThreePanels, ClickChoosesAPieceAndShiftClickMarksAnother) {
    const std::vector<QPoint> middles = panelMiddles();
    ASSERT_EQ(middles.size(), 3u);
    EXPECT_EQ(shadeAt(middles[0]), Shade::Red);
    EXPECT_EQ(shadeAt(middles[1]), Shade::Wood);

    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, middles[1]);
    EXPECT_EQ(doc().CurrentPiece, 2);
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(get<QListWidget>("List1")->currentRow(), 1);
    EXPECT_EQ(shadeAt(middles[0]), Shade::Wood);
    EXPECT_EQ(shadeAt(middles[1]), Shade::Red);

    // The rebuild after the click cleared the marks, so the Shift-click's selection holds only
    // the piece it marked; the current piece stays current.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::ShiftModifier, middles[2]);
    EXPECT_EQ(doc().CurrentPiece, 2);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shadeAt(middles[2]), Shade::Blue);
    QTest::mouseClick(area(), Qt::LeftButton, Qt::ShiftModifier, middles[2]);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));

    // A click on the background changes nothing.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(doc().CurrentPiece, 2);
}

TEST_F(ThreePanels, SelectAllMarksEveryPieceBlueAndACheckMarkSelectsTheCurrentPiece) {
    const std::vector<QPoint> middles = panelMiddles();
    ASSERT_EQ(middles.size(), 3u);
    click("Command2(7)");
    EXPECT_EQ(selection(), (std::vector<bool>{true, true, true}));
    for (const QPoint& middle : middles) EXPECT_EQ(shadeAt(middle), Shade::Blue);
    EXPECT_EQ(CountShade(picture(), Shade::Red), 0);

    // A Shift-click leaves only panel 3 selected; hiding it through its check mark takes it off
    // the picture and selects the current piece again.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::ShiftModifier, middles[0]);
    QTest::mouseClick(area(), Qt::LeftButton, Qt::ShiftModifier, middles[1]);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
    get<QListWidget>("List1")->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(doc().Pieces[3].Visible);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(shadeAt(middles[2]), Shade::Background);
    EXPECT_EQ(shadeAt(middles[0]), Shade::Red);
}

TEST_F(ThreePanels, OverlapButtonReportsTwinsAndTheirAbsence) {
    prompter.answers = {Prompter::Answer::Ok};
    click("Command13");
    EXPECT_EQ(prompter.messages.last(), "重複した木材は見つかりませんでした。");

    click("Command2(1)");  // a copy lies on its source
    prompter.answers = {Prompter::Answer::Ok};
    click("Command13");
    EXPECT_EQ(prompter.messages.last(),
              "重複した木材はが見つかりました。重複木材は網目で表示されます。");
    EXPECT_EQ(doc().Pieces[1].OverlapMark, 1);
    EXPECT_EQ(doc().Pieces[4].OverlapMark, 1);
}

// "色分表示" colours the outlines of the orthographic views by part as well as the 3D picture,
// and switching it off gives them back their white.
TEST_F(ThreePanels, ColourCodedDisplayColoursTheViewOutlines) {
    session.Colors[1].ColorBack = 0x0020C040;  // &H00BBGGRR: a green no other drawing uses
    const QRgb partOne = qRgb(0x40, 0xC0, 0x20);
    auto pixelsOf = [this](QRgb colour) {
        const QImage front = get("Picture6")->grab().toImage();
        int count = 0;
        for (int y = 0; y < front.height(); ++y)
            for (int x = 0; x < front.width(); ++x)
                if ((front.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
        return count;
    };
    const int whiteBefore = pixelsOf(qRgb(255, 255, 255));
    ASSERT_GT(whiteBefore, 0);
    EXPECT_EQ(pixelsOf(partOne), 0);

    get<QAbstractButton>("Check3")->click();
    EXPECT_EQ(CountShade(picture(), Shade::Red), 0);  // the current piece too shows its part
    EXPECT_GT(pixelsOf(partOne), 0);
    EXPECT_LT(pixelsOf(qRgb(255, 255, 255)), whiteBefore);

    get<QAbstractButton>("Check3")->click();
    EXPECT_EQ(pixelsOf(partOne), 0);
    EXPECT_EQ(pixelsOf(qRgb(255, 255, 255)), whiteBefore);
}

// Picking never changes a piece: the material boxes show the current piece's material, and no
// piece that stays selected takes it, whether a click in the 3D view or a check mark made the
// current piece.
TEST_F(ThreePanels, PicksShowTheCurrentMaterialWithoutGivingItToTheSelection) {
    ASSERT_NO_FATAL_FAILURE(openPanels(1));
    const std::vector<QPoint> middles = panelMiddles();
    ASSERT_EQ(middles.size(), 3u);
    auto* material = get<QComboBox>("Combo1");
    const int stepsBefore = doc().UndoDepth;
    const auto materials = [this] {
        return std::vector<int>{doc().Pieces[1].MaterialIndex, doc().Pieces[2].MaterialIndex,
                                doc().Pieces[3].MaterialIndex};
    };

    // Panel 1 is current and Shift-clicked, so it stays selected through the click on panel 2.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::ShiftModifier, middles[0]);
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, middles[1]);
    EXPECT_EQ(doc().CurrentPiece, 2);
    EXPECT_EQ(material->currentIndex(), 1);
    EXPECT_EQ(get("Label10")->property("text").toString(), "250");
    EXPECT_EQ(materials(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(doc().UndoDepth, stepsBefore);

    // Only panel 3 selected, given 1×12 in the box while panel 2 stays current; then a check
    // mark selects panel 2 beside it.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::ShiftModifier, middles[2]);
    ASSERT_EQ(selection(), (std::vector<bool>{false, false, true}));
    material->setCurrentIndex(0);
    get<QListWidget>("List1")->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(materials(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(material->currentIndex(), doc().Pieces[doc().CurrentPiece].MaterialIndex);
}

// While "材料取り" is open the 3D view shows every piece in its part's colour, the current piece
// too; once it closes the wood and the red current piece come back ("色分表示" is off).
TEST_F(ThreePanels, TheCuttingPlanShowsThePartColoursWhileItIsOpen) {
    ASSERT_GT(CountShade(picture(), Shade::Wood), 0);
    int woodWhileOpen = -1, redWhileOpen = -1;
    QTimer::singleShot(0, [&] {
        QWidget* sheet = QApplication::activeModalWidget();
        ASSERT_NE(sheet, nullptr);
        const QImage shown = picture();
        woodWhileOpen = CountShade(shown, Shade::Wood);
        redWhileOpen = CountShade(shown, Shade::Red);
        sheet->close();
    });
    click("Command14");
    EXPECT_EQ(woodWhileOpen, 0);
    EXPECT_EQ(redWhileOpen, 0);
    EXPECT_GT(CountShade(picture(), Shade::Wood), 0);
    EXPECT_GT(CountShade(picture(), Shade::Red), 0);
}

TEST_F(ThreePanels, ThePictureFollowsTheEnlargedAndRestored3DArea) {
    const QSize standard = area()->size();
    const int standardPixels = CountShade(picture(), Shade::Wood);
    auto* enlarge = get<QPushButton>("Command15");

    QTest::mouseClick(enlarge, Qt::LeftButton);
    EXPECT_EQ(enlarge->text(), "元に戻す");
    EXPECT_GT(area()->width(), standard.width());
    const RgbaImage& drawn = controller().engine().picture();
    EXPECT_EQ(QSize(drawn.width, drawn.height), area()->size());
    EXPECT_GT(CountShade(picture(), Shade::Wood), standardPixels);
    EXPECT_EQ(panelMiddles().size(), 3u);

    QTest::mouseClick(enlarge, Qt::LeftButton);
    EXPECT_EQ(enlarge->text(), "拡大表示");
    EXPECT_EQ(area()->size(), standard);
    EXPECT_EQ(CountShade(picture(), Shade::Wood), standardPixels);
}

TEST_F(ThreePanels, LoadingStartsTheViewAfreshAndClosingEndsTheDevice) {
    const QImage first = picture();
    QTest::mousePress(get("Command5"), Qt::LeftButton);  // 左回転 turns at once
    QTest::mouseRelease(get("Command5"), Qt::LeftButton);
    EXPECT_NE(picture(), first);

    window->file().setDrawingChooser([this] {
        return std::optional<ChosenDrawing>({"衝立.dtf", session.DrawingFolder});
    });
    click("load_btn");
    EXPECT_TRUE(controller().engine().Initialized());
    EXPECT_EQ(picture(), first);

    prompter.answers = {Prompter::Answer::No};  // not saved
    window->close();
    EXPECT_FALSE(controller().engine().Initialized());
}

}  // namespace
