// Reading PDF files back in tests through poppler's command-line tools (package poppler-utils).
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace kizamo::test {

// The standard output of `tool arguments…` (UTF-8); fails the test when the tool cannot be run
// or exits with an error.
inline QString RunPdfTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(30000)) {
        ADD_FAILURE() << tool.toStdString() << " could not be run; install poppler-utils";
        return {};
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one "Name:   value" line of pdfinfo.
inline QString PdfInfo(const QString& path, const QString& field) {
    for (const QString& line : RunPdfTool("pdfinfo", {path}).split(u'\n'))
        if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
    return {};
}

// The text of the PDF in reading order, one page after another.
inline QString PdfText(const QString& path) {
    return RunPdfTool("pdftotext", {"-enc", "UTF-8", "-layout", path, "-"});
}

// How many images the PDF holds (pdfimages -list: two header lines, then one line an image).
inline int PdfImageCount(const QString& path) {
    const QStringList lines =
        RunPdfTool("pdfimages", {"-list", path}).split(u'\n', Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

}  // namespace kizamo::test
