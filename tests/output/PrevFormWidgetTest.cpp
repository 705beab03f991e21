// The assembly drawing window "印刷" driven offscreen: the sheet on screen, scrolling to a long
// table, the print into a PDF file through the printer dialog, and a drawing without pieces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include "output/PlanDrawing.h"
#include "output/sheets/PrevForm.h"
#include "output/printing/PrinterDialog.h"
#include "output/printing/PrinterSetup.h"
#include "support/PdfTools.h"
#include "support/PrinterDialogAnswer.h"
#include "support/ScriptedPrompter.h"
#include "canvas/PainterCanvas.h"

using namespace kizamo;
using test::PlanDrawing;

namespace {

struct AssemblyWindow : ::testing::Test {
    PlanDrawing d;
    ColorTable colours{};
    ScriptedPrompter prompter;
    PrinterSetup printers;
    QTemporaryDir folder;
    SheetPhotos photos;

    void SetUp() override {
        SetBuiltInColors(colours);
        d.material(0, "1×4", 1820).material(1, "2×4", 1820);
        d.pieces(1, 900, 2);
        d.piece(0, 600);
        d.doc->FileName = "本棚.dtf";
        photos.shown = true;
        photos.images[0] = RgbaImage(64, 48, MakeRgb(0, 128, 255));
        photos.images[2] = RgbaImage(64, 48, MakeRgb(255, 0, 128));
    }
    void number(int moreParts = 0) {
        for (int i = 0; i < moreParts; ++i) d.piece(0, 100 + i);
        SortAndNumberParts(*d.doc);
    }
};

QColor PixelAtTwips(const QImage& image, double xTwips, double yTwips) {
    return image.pixelColor(PainterCanvas::toPixel(xTwips), PainterCanvas::toPixel(yTwips));
}

TEST_F(AssemblyWindow, ShowsThePhotosAndThePartsTableOnceOpened) {
    number();
    PrevForm form(*d.doc, colours, photos, prompter, printers, nullptr,
                  QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
    EXPECT_FALSE(form.built());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.built());
    EXPECT_EQ(form.windowTitle(), "印刷");
    EXPECT_EQ(form.findChild<QPushButton*>("Command1")->text(), "印刷");
    EXPECT_EQ(form.header().WorkName, "本棚");
    EXPECT_EQ(form.header().Date, " 2024/05/01 09:30");
    ASSERT_EQ(form.sheet().rows.size(), 2u);

    // What is on screen: the first photo stretched into its box, the second box empty, each
    // part's colour cell in its colour.
    const QImage shown = form.sheetCanvas()->grab().toImage();
    EXPECT_EQ(PixelAtTwips(shown, 1380 + 1400, 1080 + 1300), QColor(0, 128, 255));
    EXPECT_EQ(PixelAtTwips(shown, 4440 + 1400, 1080 + 1300), QColor(Qt::white));
    EXPECT_EQ(PixelAtTwips(shown, 7560 + 1400, 1080 + 1300), QColor(255, 0, 128));
    for (const AssemblyRow& row : form.sheet().rows) {
        const SheetBox& cell = row.colourCell.box;
        EXPECT_EQ(PixelAtTwips(shown, cell.left + 45, cell.top + 45), ToQColor(row.colourCell.back))
            << row.partNumber;
    }

    // Showing the window again does not build it again.
    form.hide();
    form.show();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(AssemblyWindow, ScrollsDownToTheLastOfThirtyParts) {
    number(28);
    ASSERT_EQ(d.doc->PartsCount, 30);
    PrevForm form(*d.doc, colours, photos, prompter, printers);
    form.resize(form.width(), 600);
    form.show();
    QScrollBar* bar = form.scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const QRect visible(QPoint(0, bar->value()), form.scrollArea()->viewport()->size());
    const SheetBox& last = form.sheet().rows.back().textCell.box;
    EXPECT_TRUE(
        visible.contains(PainterCanvas::toPixel(last.left), PainterCanvas::toPixel(last.bottom())));
}

TEST_F(AssemblyWindow, PrintsIntoAPdfFileThroughThePrinterDialog) {
    number();
    PrevForm form(*d.doc, colours, photos, prompter, printers);
    form.show();
    const QString path = folder.filePath("組み図.pdf");
    prompter.saveNames.push_back(path);
    test::AnswerPrinterDialog(PdfFileEntry, "Command1");
    QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);

    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(prompter.allUsed());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(test::PdfImageCount(path), 2);
    const QString text = test::PdfText(path);
    EXPECT_TRUE(text.contains("組み図")) << text.toStdString();
    EXPECT_TRUE(text.contains("作品名 本棚"));
    EXPECT_TRUE(text.contains(QRegularExpression("２×４\\s+９００ｍｍ\\s+２本")));
    EXPECT_TRUE(text.contains(QRegularExpression("１×４\\s+６００ｍｍ\\s+１本")));
}

TEST_F(AssemblyWindow, ADrawingWithoutPiecesShowsAndPrintsNothing) {
    d.doc->PieceCount = 0;
    number();
    prompter.answers = {Prompter::Answer::Ok, Prompter::Answer::Ok};
    PrevForm form(*d.doc, colours, photos, prompter, printers);
    form.show();
    EXPECT_TRUE(form.sheet().rows.empty());
    form.print();  // no printer dialog opens
    EXPECT_EQ(prompter.messages,
              (QStringList{"表示するものがありません。", "表示するものがありません。"}));
}

}  // namespace
