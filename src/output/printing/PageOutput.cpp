// Printer and PDF output of canvas pages.
#include "output/printing/PageOutput.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include "canvas/PainterCanvas.h"
#include "model/Prompter.h"
#include "model/TextFile.h"
#include "output/printing/PrinterDialog.h"
#include "output/printing/PrinterSetup.h"

namespace kizamo {
namespace {

constexpr int PdfResolution = 1200;
constexpr double TwipsPerInch = 1440;

}  // namespace

bool PrintOnPrinter(QPrinter& printer, const PageDrawing& draw) {
    PainterCanvas page(printer, TwipsPerInch / printer.resolution());
    return draw(page);
}

std::optional<QByteArray> RenderPdf(const QPageLayout& paper, const PageDrawing& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(paper);
        writer.setCreator(QStringLiteral("きざも"));
        PainterCanvas page(writer, TwipsPerInch / PdfResolution);
        if (!draw(page)) return std::nullopt;
    }
    return buffer.data();
}

QString PdfNotMadeMessage() {
    return QStringLiteral("PDFを作れませんでした。");
}

PdfWriteResult WritePdfFile(const QString& path, const QPageLayout& paper,
                            const PageDrawing& draw) {
    const std::optional<QByteArray> pdf = RenderPdf(paper, draw);
    if (!pdf) return {false, PdfNotMadeMessage()};
    const FileWriteResult written = WriteWholeFile(path, *pdf);
    if (!written.ok())
        return {false, QStringLiteral("PDFファイルを書き込めませんでした: %1 (%2)")
                           .arg(QDir::toNativeSeparators(path), written.errorText)};
    return {true, {}};
}

void PrintWithPrinterSelection(QWidget* parent, Prompter& prompter, PrinterSetup& printers,
                               const QString& suggestedPdfName, const PageDrawing& draw) {
    if (!RunPrinterDialog(parent, printers)) return;
    if (!printers.printsToPdf()) {
        PrintOnPrinter(printers.printer(), draw);
        return;
    }
    const QString folder = printers.pdfFolder.isEmpty() ? QDir::homePath() : printers.pdfFolder;
    const auto chosen = prompter.saveFileName(QDir(folder).filePath(suggestedPdfName),
                                              QStringLiteral("PDFファイル (*.pdf)"));
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    // Whatever name was typed, the file is a PDF: a name ending otherwise (a drawing's ".dtf", a
    // photo's ".BMP") gets ".pdf" added, so that the print never replaces such a file.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    printers.pdfFolder = QFileInfo(path).absolutePath();
    const PdfWriteResult result = WritePdfFile(path, printers.pdfLayout, draw);
    if (!result.ok) prompter.message(result.message);
}

}  // namespace kizamo
