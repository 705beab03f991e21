// Release notes reader: decodes CP932 and splits at line ends, reading no more than a set size.
#include "app/ReleaseNotes.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace kizamo {

QStringList ReadReleaseNotes(const QString& path, qint64 byteLimit) {
    // Devices and pipes could block a read; only plain files are shown.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.read(byteLimit);
    const bool cut = !file.atEnd();

    QStringDecoder decoder("CP932");
    QString text = decoder.decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    QStringList lines = text.split(QChar('\n'));
    // A final line end closes the last line rather than starting an empty one; a file cut at the
    // limit loses its last, partial line.
    if (!lines.isEmpty() && (cut || lines.last().isEmpty())) lines.removeLast();
    return lines;
}

}  // namespace kizamo
