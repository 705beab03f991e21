// Reading PDF files back in tests through poppler's command-line tools (package poppler-utils).
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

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

// One word of a PDF page as pdftotext -bbox finds it, in points from the page's top left corner.
struct PdfWord {
    int page = 0;
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double pageWidth = 0, pageHeight = 0;
    double height() const { return yMax - yMin; }
};

// Every word of every page.
inline std::vector<PdfWord> PdfWords(const QString& path) {
    const QString html = RunPdfTool("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([-0-9.]+)" )re"
        R"re(yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    double width = 0, height = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
            continue;
        }
        words.push_back({page, m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toDouble(), m.captured(6).toDouble(), width, height});
    }
    return words;
}

// How many images the PDF holds (pdfimages -list: two header lines, then one line an image).
inline int PdfImageCount(const QString& path) {
    const QStringList lines =
        RunPdfTool("pdfimages", {"-list", path}).split(u'\n', Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

}  // namespace kizamo::test
