// The dimension-line mode in the main window: laid over the views and following the window,
// locking the left panel, taking the keys and the mouse; a line made in it saved with the
// drawing; loading another drawing in it; its print through the printer dialog into a PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "model/DrawingFile.h"
#include "model/DrawingSave.h"
#include "model/TextFile.h"
#include "output/dimensions/DimensionDrawingView.h"
#include "output/printing/PrinterDialog.h"
#include "output/printing/PrinterSetup.h"
#include "support/MainWindowHarness.h"
#include "support/PdfTools.h"
#include "support/PrinterDialogAnswer.h"
#include "support/ShelfDesign.h"

using namespace kizamo;

namespace {

using Answer = Prompter::Answer;

// The controls the mode disables, by their names.
const QStringList LockedControls = {"Grid_Check", "Label15", "Command9", "Frame8",
                                    "xy",         "Label14", "List1"};

class DimensionModeWidgetTest : public test::MainWindowHarness {
protected:
    // Opens the shelf, dimensioned when `dimensioned`, as 本棚.dtf.
    void openShelf(bool dimensioned) {
        writeShelf("本棚.dtf", dimensioned);
        open("本棚.dtf", StartKind::OpenDrawing);
        show({1200, 800});
    }
    void writeShelf(const QString& fileName, bool dimensioned) {
        test::ShelfDesign shelf;
        if (dimensioned) shelf.addDimensions();
        ASSERT_TRUE(WriteWholeFile(inFolder(fileName), WriteDrawingBody(*shelf.doc)).ok());
    }
    DimensionDrawingView* mode() const {
        auto* view = window->findChild<DimensionDrawingView*>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    void enter() {
        click("Command2(8)");
        ASSERT_TRUE(mode()->isVisible());
    }
    // The topmost control of the window at a point of `widget`.
    QWidget* topmostAt(const QWidget* widget, QPoint at) const {
        return window->childAt(widget->mapTo(window.get(), at));
    }
    // The area's pixel of a snap point's marker; the point must have one.
    QPoint marker(const SnapPoint& p) {
        const auto& points = mode()->drawn().SnapPoints;
        EXPECT_NE(std::find(points.begin(), points.end(), p), points.end());
        const ViewOrigin o = *ViewOriginOf(BoundsOfPieces(doc()), p.View);
        return mode()->pixelAt(p.H - o.oh, p.V - o.ov);
    }
    // A click that reaches the drawing as a user's does: nothing lies over it there.
    void clickDrawing(QPoint at) {
        ASSERT_EQ(topmostAt(mode()->area(), at), mode()->area());
        QTest::mouseClick(mode()->area(), Qt::LeftButton, {}, at);
    }
    // The shelf's width along the top of the front view, placed above it.
    void dimensionTheWidth() {
        mode()->zoomBar()->setValue(30);  // the shelf's corners lie apart
        clickDrawing(marker({0, 0, 1}));
        clickDrawing(marker({438, 0, 1}));
        const ViewOrigin front = *ViewOriginOf(BoundsOfPieces(doc()), 1);
        clickDrawing(mode()->pixelAt(300 - front.oh, -150 - front.ov));
    }
};

TEST_F(DimensionModeWidgetTest, LiesOverTheViewsFollowsTheWindowAndTakesTheKeys) {
    openShelf(false);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    enter();

    // Both views and the 3D area are under the drawing; the left panel is locked.
    const auto coversAll = [&] {
        for (const char* pane : {"Picture6", "Picture5", "Picture1"}) {
            QWidget* under = get(pane);
            const QWidget* top = topmostAt(under, under->rect().center());
            EXPECT_TRUE(top && mode()->isAncestorOf(top)) << pane;
        }
        EXPECT_EQ(mode()->drawing().size(), mode()->area()->size());
    };
    coversAll();
    for (const QString& name : LockedControls)
        EXPECT_FALSE(get(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(get("Command38")->isVisible());

    window->resize(1500, 950);
    coversAll();
    EXPECT_GT(mode()->width(), 1400);

    // The arrow keys move the design by the grid size, each move a step that is counted and
    // redrawn behind the drawing at once (the drawing as opened is the newest step already, so
    // the first move adds none).
    ASSERT_EQ(QApplication::focusWidget(), mode()->area());
    const int steps = doc().UndoDepth;
    const QImage frontBefore = get("Picture6")->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(doc().Pieces[3].PosX, 19 + 50);
    EXPECT_NE(get("Picture6")->grab().toImage(), frontBefore);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(doc().Pieces[3].PosX, 19 + 100);
    EXPECT_EQ(doc().UndoDepth, steps + 1);
    EXPECT_EQ(get<QLabel>("Label32")->text(), QString::number(steps + 1));

    click("LeaveMode");
    EXPECT_FALSE(mode()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), get("Picture6"));  // not a box of the left panel
    for (const QString& name : LockedControls)
        EXPECT_TRUE(get(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(get("Command38")->isVisible());
    EXPECT_TRUE(get("Command2(8)")->isEnabled());
    click("Command2(4)");  // the moves are undone like any other, one at a time
    EXPECT_EQ(doc().Pieces[3].PosX, 19 + 50);
    click("Command2(4)");
    EXPECT_EQ(doc().Pieces[3].PosX, 19);
}

TEST_F(DimensionModeWidgetTest, ALineMadeInTheModeIsBackedUpSavedAndReopened) {
    openShelf(false);
    enter();
    dimensionTheWidth();
    ASSERT_EQ(doc().SunpoCount, 1);
    const SunpoLine made = doc().Sunpo[1];
    EXPECT_EQ(made.Measure, 438);
    EXPECT_EQ(made.Axis, "X");
    click("LeaveMode");

    const auto sameLine = [&](const Document& read, const char* where) {
        ASSERT_EQ(read.SunpoCount, 1) << where;
        const SunpoLine& line = read.Sunpo[1];
        EXPECT_EQ(line.Measure, made.Measure) << where;
        EXPECT_EQ(line.Axis, made.Axis) << where;
        EXPECT_EQ(line.View, made.View) << where;
        EXPECT_EQ(line.LineY1, made.LineY1) << where;
        EXPECT_EQ(line.LabelX, made.LabelX) << where;
    };
    window->file().backupTick();
    Document backup;
    ASSERT_TRUE(ReadDrawingFile(BackupFilePath(session.AppFolder), backup).ok);
    sameLine(backup, "backup");

    prompter.answers = {Answer::Yes, Answer::Ok};  // save, and overwrite the opened file
    prompter.saveNames = {inFolder("本棚")};
    click("save_btn");
    EXPECT_TRUE(prompter.allUsed());
    open("本棚.dtf", StartKind::OpenDrawing);
    sameLine(doc(), "reopened");
}

TEST_F(DimensionModeWidgetTest, LoadingAnotherDrawingInTheModeShowsItsLines) {
    writeShelf("寸法付き.dtf", true);
    openShelf(false);
    enter();
    dimensionTheWidth();
    ASSERT_EQ(mode()->editState().CurrentSunpo, 1);

    window->file().setDrawingChooser([&] {
        return std::optional<ChosenDrawing>({"寸法付き.dtf", session.DrawingFolder});
    });
    click("load_btn");
    ASSERT_EQ(doc().FileName, "寸法付き.dtf");
    EXPECT_TRUE(mode()->isVisible());
    EXPECT_FALSE(get("Frame8")->isEnabled());
    EXPECT_EQ(mode()->drawn().Labels.size(), 4u);
    // The line made in the other drawing is not current in this one.
    mode()->deleteButton()->click();
    EXPECT_EQ(doc().Sunpo[1].Measure, 438);
    EXPECT_EQ(mode()->drawn().Labels.size(), 4u);
}

// Watches a widget being hidden and shown again.
struct VisibilityLog : QObject {
    QStringList events;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) events << "hide";
        if (event->type() == QEvent::Show) events << "show";
        return false;
    }
};

TEST_F(DimensionModeWidgetTest, PrintsThroughThePrinterDialogIntoAPdf) {
    openShelf(true);
    enter();
    const QString pdf = QDir(dir.path()).filePath("寸法図.pdf");

    test::AnswerPrinterDialog(PdfFileEntry, "CancelButton");
    mode()->printButton()->click();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    VisibilityLog toolbar;
    mode()->toolbar()->installEventFilter(&toolbar);
    prompter.saveNames = {pdf};
    test::AnswerPrinterDialog(PdfFileEntry, "Command1");
    mode()->printButton()->click();
    EXPECT_TRUE(prompter.allUsed());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(toolbar.events, (QStringList{"hide", "show"}));
    EXPECT_TRUE(mode()->toolbar()->isVisible());

    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains("作品名 本棚")) << text.toStdString();
    for (const char* value : {"438", "600", "140", "271"}) {
        const QRegularExpression number(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(value));
        EXPECT_EQ(text.count(number), 1) << value;
    }
}

}  // namespace
