// The checks on a batch output's path and the batch modes' reused scratch folder.
#include "app/BatchOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace kizamo {

namespace {

constexpr int MostLinksFollowed = 40;
const QByteArray PdfSignature = QByteArrayLiteral("%PDF-");

// The names of the process's own streams, which a rename would not write to but replace.
bool IsStandardStreamName(const QString& absolutePath) {
    static const QRegularExpression streams(QStringLiteral(
        "^(/dev/(stdin|stdout|stderr|fd/\\d+)|/proc/(self|thread-self|\\d+)/fd/\\d+)$"));
    return streams.match(QDir::cleanPath(absolutePath)).hasMatch();
}

// True when a regular file starts as a PDF does, or holds nothing that could be lost.
bool HoldsAPdfOrNothing(const QString& path) {
    QFile file(path);
    if (file.size() == 0) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(PdfSignature.size()) == PdfSignature;
}

}  // namespace

PdfOutput CheckPdfOutput(const QString& path) {
    if (path == StandardOutputName) return PdfOutput::Writable;
    // Every name on the way through links, so that a link to /dev/stdout is caught as well.
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < MostLinksFollowed; ++hops) {
        if (IsStandardStreamName(current)) return PdfOutput::StandardStream;
        char text[PATH_MAX];
        const ssize_t length =
            ::readlink(QFile::encodeName(current).constData(), text, sizeof text);
        if (length < 0 || length == ssize_t(sizeof text)) break;
        const QString next = QFile::decodeName(QByteArray(text, length));
        current =
            QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + u'/' + next;
    }
    const QFileInfo target(path);
    if (!target.exists()) return PdfOutput::Writable;  // missing, or a link to nothing
    if (!target.isFile()) return PdfOutput::NotAPdf;
    return HoldsAPdfOrNothing(path) ? PdfOutput::Writable : PdfOutput::NotAPdf;
}

QString PdfOutputMessage(PdfOutput check, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (check) {
        case PdfOutput::StandardStream:
            return QStringLiteral("標準出力に書き出すには --export-pdf - としてください: %1")
                .arg(shown);
        case PdfOutput::NotAPdf:
            return QStringLiteral("PDF ではないものを PDF で置き換えることはできません: %1")
                .arg(shown);
        case PdfOutput::Writable:
            break;
    }
    return {};
}

QString SharedScratchFolderPath() {
    return QDir::tempPath() + QStringLiteral("/kizamo-") + QString::number(::geteuid());
}

ScratchFolder::ScratchFolder() {
    const QString shared = SharedScratchFolderPath();
    const QByteArray native = QFile::encodeName(shared);
    ::mkdir(native.constData(), 0700);
    // Only a real folder of ours that no one else can enter is trusted with our files.
    struct stat status {};
    if (::lstat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && (status.st_mode & 077) == 0) {
        path_ = shared;
        return;
    }
    fallback_ = std::make_unique<QTemporaryDir>();
    if (fallback_->isValid()) path_ = fallback_->path();
}

int Fail(const QString& message, int status) {
    const QByteArray bytes = (message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return status;
}

}  // namespace kizamo
