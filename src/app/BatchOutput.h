// What the batch modes write and where: their exit status and messages, the checks on a PDF's
// path made before anything is drawn, and the private folder they keep their scratch files in.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kizamo {

// The batch modes' exit status.
enum Exit { Done = 0, Failed = 1, Usage = 2 };

// Writes `message` and a line end to standard error as UTF-8; returns `status`.
int Fail(const QString& message, int status = Failed);

// The path that sends a PDF to standard output.
inline const QString StandardOutputName = QStringLiteral("-");

enum class PdfOutput {
    Writable,        // missing, empty, or a PDF already: it may be replaced
    StandardStream,  // /dev/stdout and its like: they are written with "-" instead
    NotAPdf,         // something else is there, a folder, a pipe, a device or another file
};

// What is at `path`, following links. Pipes and devices are told by their kind and never opened.
PdfOutput CheckPdfOutput(const QString& path);
// The message a refused output gets; empty for Writable.
QString PdfOutputMessage(PdfOutput check, const QString& path);

// A folder only this user can enter: <temporary folder>/kizamo-<user id>, created once and
// reused by every run, so that a killed run leaves nothing new behind. Where that cannot be had
// (someone else's folder of that name, a link), a temporary folder removed at the end of the run.
class ScratchFolder {
public:
    ScratchFolder();
    bool isValid() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }

private:
    std::unique_ptr<QTemporaryDir> fallback_;
    QString path_;
};

// The name of the reused scratch folder for the current user.
QString SharedScratchFolderPath();

}  // namespace kizamo
