// The "材料取り" window, the printer selection with its PDF entry, and the cutting plan command,
// driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <QDir>
#include <QJsonArray>

#include "output/sheets/CuttingPlanCommand.h"
#include "output/sheets/MokuwariForm.h"
#include "output/PlanDrawing.h"
#include "output/plan/PlanSettings.h"
#include "output/printing/PrinterDialog.h"
#include "output/printing/PrinterSetup.h"
#include "support/PdfTools.h"
#include "support/PrinterDialogAnswer.h"
#include "support/ScriptedPrompter.h"
#include "canvas/PainterCanvas.h"
#include "support/ExternalReaders.h"

using namespace kizamo;
using test::PlanDrawing;

namespace {

// "2×4" (catalogue entry 1) on two bars, "1×4" on one.
struct SheetWindow : ::testing::Test {
    PlanDrawing d;
    ColorTable colours{};
    ScriptedPrompter prompter;
    PrinterSetup printers;
    QTemporaryDir folder;

    void SetUp() override {
        SetBuiltInColors(colours);
        d.material(0, "1×4", 1820, 250, 89, 19).material(1, "2×4", 1820, 398, 89, 38);
        d.pieces(1, 900, 3);
        d.piece(0, 600);
        d.doc->FileName = "本棚.dtf";
        SortAndNumberParts(*d.doc);
    }
};

QColor PixelAtUnits(const QImage& image, double xUnits, double yTwips) {
    const double twipsPerUnit = 9960.0 / SheetScaleWidth;
    return image.pixelColor(PainterCanvas::toPixel(xUnits * twipsPerUnit),
                            PainterCanvas::toPixel(yTwips));
}

TEST_F(SheetWindow, ShowsOneStripPerBarWithTheMaterialLabelsOnItsFirstBar) {
    MokuwariForm form(*d.doc, colours, prompter, printers, {}, nullptr,
                      QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "材料取り");
    EXPECT_EQ(form.findChild<QLabel*>("Label8")->text(), "材料取り");
    EXPECT_EQ(form.findChild<QLabel*>("WorkName")->text(), "本棚");
    EXPECT_EQ(form.findChild<QLabel*>("FileName")->text(), "本棚.dtf");
    EXPECT_EQ(form.findChild<QLabel*>("Date")->text(), " 2024/05/01 09:30");

    const ScreenSheetLayout& sheet = form.sheet();
    ASSERT_EQ(sheet.rows.size(), 3u);
    ASSERT_EQ(form.plan().Bars.size(), 3u);
    const bool labels[] = {true, false, true};
    const char* names[] = {"2×4", "2×4", "1×4"};
    for (size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(sheet.rows[n].name.shown, labels[n]) << n;
        EXPECT_EQ(sheet.rows[n].name.text, names[n]) << n;
    }
    // While the window is open the pieces carry their material group numbers.
    EXPECT_EQ(d.doc->Pieces[3].PartNumber, 1);
    EXPECT_EQ(d.doc->Pieces[4].PartNumber, 2);

    // What is on screen: bar 1's first piece in part 1's colour, bar 2's offcut in sheet yellow
    // hatched, the hidden name label of bar 2 leaves white.
    const QImage shown = form.sheetCanvas()->grab().toImage();
    const SheetStrip& first = sheet.rows[0].strip;
    const double middle = first.box.top + first.box.height / 2;
    EXPECT_EQ(PixelAtUnits(shown, first.box.left + 200, middle), ToQColor(colours[1].ColorBack));
    const SheetStrip& second = sheet.rows[1].strip;
    int yellow = 0, hatched = 0;
    for (double x = second.box.left + StripFrame + second.offcutStart + 30;
         x < second.box.right() - 30; x += 15) {
        const QColor c = PixelAtUnits(shown, x, second.box.top + second.box.height / 2);
        yellow += c == ToQColor(SheetYellow);
        hatched += c == ToQColor(OffcutHatchColour);
    }
    EXPECT_GT(yellow, 20);
    EXPECT_GT(hatched, 2);
    EXPECT_EQ(PixelAtUnits(shown, 600, second.box.top + 100), QColor(Qt::white));
    // Under the strip, its stock length and offcut.
    EXPECT_EQ(sheet.rows[1].caption.texts[0].text, "定尺 1820");
    EXPECT_EQ(sheet.rows[1].caption.texts[1].text, "端材 920");
}

TEST_F(SheetWindow, ScrollsToTheEndOfALongSheet) {
    d.pieces(1, 1500, 40);  // forty more bars
    SortAndNumberParts(*d.doc);
    MokuwariForm form(*d.doc, colours, prompter, printers);
    form.show();
    QScrollBar* bar = form.scrollBar();
    bar->setValue(bar->maximum());
    const int costBoxBottom =
        form.sheetCanvas()->y() + PainterCanvas::toPixel(form.sheet().costBox.bottom());
    EXPECT_LE(costBoxBottom, form.height());
    EXPECT_GT(costBoxBottom, form.height() / 2);
}

TEST_F(SheetWindow, PrintsIntoAPdfFileThroughThePrinterDialog) {
    MokuwariForm form(*d.doc, colours, prompter, printers);
    const QString path = folder.filePath("plan.pdf");
    prompter.saveNames.push_back(path);
    test::AnswerPrinterDialog(PdfFileEntry, "Command1");
    form.print();

    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(prompter.allUsed());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(test::PdfInfo(path, "Pages"), "1");
    const QString text = test::PdfText(path);
    EXPECT_TRUE(text.contains("材料取り")) << text.toStdString();
    EXPECT_TRUE(text.contains("作品名 本棚"));
    EXPECT_TRUE(text.contains("(1) 900"));
    EXPECT_TRUE(text.contains("１，０４６"));  // 2 × 398 + 250
    EXPECT_EQ(printers.current(), PdfFileEntry);
    EXPECT_EQ(printers.pdfFolder, folder.path());
}

TEST_F(SheetWindow, CancellingThePrinterDialogOrTheFileNamePrintsNothing) {
    MokuwariForm form(*d.doc, colours, prompter, printers);
    test::AnswerPrinterDialog(PdfFileEntry, "CancelButton");
    form.print();
    prompter.saveNames.push_back(std::nullopt);
    test::AnswerPrinterDialog(PdfFileEntry, "Command1");
    form.print();
    EXPECT_TRUE(prompter.allUsed());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(SheetWindow, NamesThePrintAPdfSoThatNoDrawingIsReplaced) {
    QFile drawing(folder.filePath("本棚.dtf"));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write("drawing");
    drawing.close();
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"本棚.dtf", "本棚.dtf.pdf"},
        {"plan", "plan.pdf"},
        {"plan.PDF", "plan.PDF"},
    };
    MokuwariForm form(*d.doc, colours, prompter, printers);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.saveNames.push_back(folder.filePath(QString::fromUtf8(c.typed)));
        test::AnswerPrinterDialog(PdfFileEntry, "Command1");
        form.print();
        EXPECT_EQ(test::PdfInfo(folder.filePath(QString::fromUtf8(c.written)), "Pages"), "1");
    }
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    EXPECT_EQ(drawing.readAll(), "drawing");
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(SheetWindow, TellsWhenThePdfCannotBeWritten) {
    MokuwariForm form(*d.doc, colours, prompter, printers);
    prompter.saveNames.push_back(folder.filePath("missing/plan.pdf"));
    prompter.answers.push_back(Prompter::Answer::Ok);
    test::AnswerPrinterDialog(PdfFileEntry, "Command1");
    form.print();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith("PDFファイルを書き込めませんでした"));
}

// 910, 728, 728, 546, 364, 364 of a 1820 stock: first fit needs three bars, two are enough.
struct WastefulDesign : SheetWindow {
    PlanDrawing wasteful;

    void SetUp() override {
        SheetWindow::SetUp();
        wasteful.material(0, "2×4", 1820, 398, 89, 38);
        for (double length : {364, 728, 910, 364, 546, 728}) wasteful.piece(0, length);
        wasteful.doc->FileName = "棚.dtf";
        SortAndNumberParts(*wasteful.doc);
    }
    static void type(QLineEdit* box, const QString& text) {
        box->selectAll();
        box->insert(text);  // as an input method hands it over, full-width digits too
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(WastefulDesign, TheFewestBarsBoxShowsAndPrintsTheSmallerPlan) {
    MokuwariForm form(*wasteful.doc, colours, prompter, printers);
    form.show();
    auto* fewest = form.findChild<QCheckBox*>("FewestBars");
    ASSERT_NE(fewest, nullptr);
    EXPECT_EQ(fewest->text(), "本数を最少にする");
    EXPECT_FALSE(fewest->isChecked());
    EXPECT_EQ(form.sheet().rows.size(), 3u);
    EXPECT_TRUE(form.sheet().planNotes.isEmpty());

    QTest::mouseClick(fewest, Qt::LeftButton);
    EXPECT_TRUE(form.options().fewestBars);
    EXPECT_EQ(form.sheet().rows.size(), 2u);
    EXPECT_EQ(form.plan().TotalCost, 2 * 398);
    EXPECT_EQ(form.sheet().totalLine, ScreenTotalLine(796));
    EXPECT_EQ(form.sheet().planNotes,
              QStringList{"本数最少: 通常の取り方より1本・398円少ない　最適（証明済み）"});

    const QString path = folder.filePath("plan.pdf");
    prompter.saveNames.push_back(path);
    test::AnswerPrinterDialog(PdfFileEntry, "Command1");
    form.print();
    const QString text = test::PdfText(path);
    EXPECT_TRUE(text.contains("７９６")) << text.toStdString();
    EXPECT_FALSE(text.contains("１，１９４"));  // first fit's three bars
    EXPECT_TRUE(text.contains("最適（証明済み）"));
}

// Runs the cutting plan command on `doc` and, once its window is open, `inWindow` in it before
// closing it.
void RunPlanWindow(Document& doc, const ColorTable& colours, Prompter& prompter,
                   PrinterSetup& printers, const QString& appFolder,
                   const std::function<void(MokuwariForm&)>& inWindow) {
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<MokuwariForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        inWindow(*form);
        form->close();
    });
    RunCuttingPlanCommand(doc, colours, prompter, printers, appFolder, nullptr);
}

// The wasteful design's 3640 mm fit one 3650 (700 yen), cheaper than two 1820 (796 yen).
TEST_F(WastefulDesign, TheCheapestBoxMixesTheStockFileAndIsRemembered) {
    ASSERT_TRUE(WriteStockOffers(folder.path(), {{"2×4", 3650, 700, UnlimitedCount}}));
    {
        QFile file(folder.filePath(StockOffersFileName));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\"2×4\",-3,0,1\r\n");
    }
    prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
    const auto run = [&](const std::function<void(MokuwariForm&)>& inWindow) {
        RunPlanWindow(*wasteful.doc, colours, prompter, printers, folder.path(), inWindow);
    };
    run([](MokuwariForm& form) {
        auto* cheapest = form.findChild<QCheckBox*>("Cheapest");
        ASSERT_NE(cheapest, nullptr);
        EXPECT_EQ(cheapest->text(), "いちばん安くする");
        EXPECT_FALSE(cheapest->isChecked());
        EXPECT_EQ(form.plan().TotalCost, 3 * 398);
        QTest::mouseClick(cheapest, Qt::LeftButton);
        EXPECT_TRUE(form.options().cheapest);
        ASSERT_EQ(form.plan().Bars.size(), 1u);
        EXPECT_EQ(form.plan().TotalCost, 700);
        EXPECT_TRUE(form.sheet().rows[0].caption.texts[0].text.startsWith("定尺 3650"));
        ASSERT_EQ(form.sheet().costLines.size(), 1u);
        EXPECT_TRUE(form.sheet().costLines[0].contains("２×４　３６５０]"));
        EXPECT_EQ(form.sheet().planNotes,
                  QStringList{"いちばん安く: 通常の取り方より494円安い　最安（証明済み）"});
    });
    // The broken second line is told about as the window opens, naming it.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("2 行目"));
    EXPECT_TRUE(ReadPlanOptions(folder.path()).cheapest);
    run([](MokuwariForm& form) {
        EXPECT_TRUE(form.findChild<QCheckBox*>("Cheapest")->isChecked());
        EXPECT_EQ(form.plan().TotalCost, 700);
    });
    EXPECT_EQ(prompter.messages.size(), 2);
}

TEST_F(WastefulDesign, TakesAKerfOnlyWhenItIsANumberInRange) {
    MokuwariForm form(*wasteful.doc, colours, prompter, printers, {.fewestBars = true});
    form.show();
    auto* kerf = form.findChild<QLineEdit*>("Kerf");
    ASSERT_NE(kerf, nullptr);
    EXPECT_EQ(kerf->text(), "0");
    EXPECT_EQ(form.findChild<QLineEdit*>("Trim")->text(), "0");
    const QColor normal = kerf->palette().color(QPalette::Text);

    for (const char* refused : {"abc", "-1", "25"}) {
        type(kerf, refused);
        EXPECT_EQ(form.options().kerf, 0) << refused;
        EXPECT_NE(kerf->palette().color(QPalette::Text), normal) << refused;
        EXPECT_EQ(form.plan().Bars.size(), 2u);
    }
    // Seven millimetres a cut spoil the two full bars.
    type(kerf, "７");
    EXPECT_EQ(kerf->text(), "7");
    EXPECT_EQ(kerf->palette().color(QPalette::Text), normal);
    EXPECT_EQ(form.options().kerf, 7);
    ASSERT_EQ(form.plan().Bars.size(), 3u);
    const PlacedCut& second = form.plan().Bars[0].Cuts[1];
    EXPECT_EQ(second.Offset, form.plan().Bars[0].Cuts[0].Length + 7);
}

TEST(PrinterDialog, ListsThePrintersThenThePdfEntryAndKeepsTheCancelFlag) {
    PrinterSetup printers;
    printers.setCurrent(PdfFileEntry);
    PrinterDialog dialog(printers);
    EXPECT_EQ(dialog.windowTitle(), "プリンターの選択と用紙設定");
    auto* list = dialog.findChild<QComboBox*>("Combo1");
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->itemText(list->count() - 1), PdfFileEntry);
    EXPECT_EQ(list->currentText(), PdfFileEntry);
    EXPECT_EQ(dialog.findChild<QPushButton*>("OKButton")->text(), "ﾌﾟﾛﾊﾟﾃｨ");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    dialog.show();
    EXPECT_TRUE(dialog.PrintCancelled());
    QTest::mouseClick(dialog.findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog.PrintCancelled());
    EXPECT_FALSE(dialog.isVisible());

    // Starting without touching the list prints on the printer that was current.
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(dialog.PrintCancelled());
    EXPECT_EQ(printers.current(), PdfFileEntry);
}

TEST(RunCuttingPlanCommand, RefusesAnEmptyDrawing) {
    PlanDrawing d;
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    prompter.answers.push_back(Prompter::Answer::Ok);
    PrinterSetup printers;
    int refreshes = 0;
    const CuttingPlanRefresh refresh{[&] { ++refreshes; }, [&] { ++refreshes; }};
    EXPECT_FALSE(RunCuttingPlanCommand(*d.doc, ColorTable{}, prompter, printers, folder.path(),
                                       nullptr, refresh));
    EXPECT_EQ(prompter.messages, QStringList{"印刷するものがありません。"});
    EXPECT_EQ(refreshes, 0);
}

TEST(RunCuttingPlanCommand, NumbersThePartsShowsTheSheetThenRefreshes) {
    PlanDrawing d;
    QTemporaryDir folder;
    d.material(0, "A", 1820).material(1, "B", 1820);
    d.piece(0, 600);
    d.piece(1, 900);
    ScriptedPrompter prompter;
    PrinterSetup printers;
    QStringList steps;
    int barsShown = 0;
    const CuttingPlanRefresh refresh{[&] {
                                         steps << "reordered";
                                         EXPECT_EQ(d.doc->Pieces[1].Length, 900);  // already sorted
                                     },
                                     [&] { steps << "closed"; }};
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<MokuwariForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        steps << "shown";
        barsShown = int(form->sheet().rows.size());
        form->close();
    });
    EXPECT_TRUE(RunCuttingPlanCommand(*d.doc, ColorTable{}, prompter, printers, folder.path(),
                                      nullptr, refresh));
    EXPECT_EQ(steps, (QStringList{"reordered", "shown", "closed"}));
    EXPECT_EQ(barsShown, 2);
    EXPECT_EQ(d.doc->PartsCount, 2);
}

// The choices made in one opening are there in the next, and in plan.sys meanwhile.
TEST(RunCuttingPlanCommand, RemembersThePlanChoices) {
    PlanDrawing d;
    d.material(0, "A", 1820);
    d.piece(0, 600);
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    PrinterSetup printers;
    const ColorTable noColours{};
    const auto run = [&](const std::function<void(MokuwariForm&)>& inWindow) {
        RunPlanWindow(*d.doc, noColours, prompter, printers, folder.path(), inWindow);
    };
    run([](MokuwariForm& form) {
        EXPECT_EQ(form.options(), PlanOptions{});
        QTest::mouseClick(form.findChild<QCheckBox*>("FewestBars"), Qt::LeftButton);
        auto* trim = form.findChild<QLineEdit*>("Trim");
        trim->setText("15");
        emit trim->editingFinished();
    });
    const PlanOptions chosen{.fewestBars = true, .kerf = 0, .trim = 15};
    EXPECT_EQ(ReadPlanOptions(folder.path()), chosen);
    run([&](MokuwariForm& form) {
        EXPECT_EQ(form.options(), chosen);
        EXPECT_TRUE(form.findChild<QCheckBox*>("FewestBars")->isChecked());
        EXPECT_EQ(form.findChild<QLineEdit*>("Trim")->text(), "15");
        EXPECT_EQ(form.plan().Bars[0].Cuts[0].Offset, 15);
    });
}

TEST_F(SheetWindow, SavesTheCutListAndItsBarsAsCsv) {
    MokuwariForm form(*d.doc, colours, prompter, printers);
    EXPECT_EQ(form.csvButton()->text(), "CSV保存");
    // A name without an ending gets ".csv"; the bars go beside it.
    prompter.saveNames.push_back(folder.filePath("本棚の切り出し"));
    form.csvButton()->click();
    EXPECT_TRUE(prompter.savePaths[0].endsWith("本棚_材料取り.csv"));
    const QJsonArray pieces =
        test::PythonReader("csv_rows.py", folder.filePath("本棚の切り出し.csv"))["rows"].toArray();
    ASSERT_EQ(pieces.size(), 1 + 4);
    EXPECT_EQ(pieces[1].toArray(), (QJsonArray{"1", "2×4", "38", "89", "900", "1", "1", "0"}));
    EXPECT_EQ(pieces[4].toArray(), (QJsonArray{"2", "1×4", "19", "89", "600", "3", "1", "0"}));
    const QJsonArray bars =
        test::PythonReader("csv_rows.py", folder.filePath("本棚の切り出し_定尺材.csv"))["rows"]
            .toArray();
    EXPECT_EQ(bars.size(), 1 + 3);

    // A folder of that name is refused with a message, and nothing is written.
    ASSERT_TRUE(QDir().mkdir(folder.filePath("表.csv")));
    prompter.saveNames.push_back(folder.filePath("表.csv"));
    prompter.answers.push_back(Prompter::Answer::Ok);
    form.csvButton()->click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("通常のファイルではない"));
    EXPECT_FALSE(QFile::exists(folder.filePath("表_定尺材.csv")));
    EXPECT_TRUE(prompter.allUsed());
}

}  // namespace
