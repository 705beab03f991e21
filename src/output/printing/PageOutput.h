// Pages drawn through the canvas onto a printer or into a PDF file: the one way every sheet is
// printed, from the print buttons and from the command line.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

#include "canvas/Canvas.h"

class QPrinter;
class QWidget;

namespace kizamo {

class Prompter;
class PrinterSetup;

// Draws the pages and ends the document (answering what endDocument answered).
using PageDrawing = std::function<bool(Canvas& page)>;

// Prints on the printer's pages, in twips of its printable area; false when the job failed.
bool PrintOnPrinter(QPrinter& printer, const PageDrawing& draw);

// The pages as the bytes of a PDF of the given paper; nothing when drawing them failed.
std::optional<QByteArray> RenderPdf(const QPageLayout& paper, const PageDrawing& draw);
// "PDFを作れませんでした。"
QString PdfNotMadeMessage();

struct PdfWriteResult {
    bool ok = false;
    QString message;  // why not, in Japanese
};
// Draws the pages into a PDF of the given paper in memory and only then replaces `path` with it,
// so that a failed print never leaves half a file behind.
PdfWriteResult WritePdfFile(const QString& path, const QPageLayout& paper, const PageDrawing& draw);

// A print from a print button: the printer selection first (nothing happens when it is
// cancelled), then the pages on the chosen printer, or, for the PDF entry, into a file named
// with the save dialog (starting at `suggestedPdfName` in the last PDF folder). Errors on a
// printer end the print silently; a PDF that cannot be written is reported.
void PrintWithPrinterSelection(QWidget* parent, Prompter& prompter, PrinterSetup& printers,
                               const QString& suggestedPdfName, const PageDrawing& draw);

}  // namespace kizamo
