// Whole-file reads with a size cap and atomic whole-file writes.
#include "model/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace kizamo {

FileReadResult ReadWholeFile(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {FileReadStatus::Missing, {}};
    if (!info.isFile()) return {FileReadStatus::Failed, {}};
    if (info.size() > maxBytes) return {FileReadStatus::TooLarge, {}};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {FileReadStatus::Failed, {}};
    // The file may grow between the size check and the read; the cap holds either way.
    QByteArray bytes;
    bytes.reserve(info.size());
    char chunk[64 * 1024];
    for (;;) {
        const qint64 count = file.read(chunk, sizeof chunk);
        if (count < 0) return {FileReadStatus::Failed, {}};
        if (count == 0) break;
        if (bytes.size() + count > maxBytes) return {FileReadStatus::TooLarge, {}};
        bytes.append(chunk, count);
    }
    return {FileReadStatus::Ok, std::move(bytes)};
}

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Qt says which call failed but not why: errno is cleared before each call and kept from the
    // one that fails.
    int systemError = 0;
    const auto attempt = [&systemError](auto step) {
        errno = 0;
        if (step()) return true;
        systemError = errno;
        return false;
    };
    if (attempt([&] { return file.open(QIODevice::WriteOnly); }) &&
        attempt([&] { return file.write(bytes) == bytes.size(); }) &&
        // commit() would rename a file cut short by a failed final flush and still report
        // success, so the flush is checked first; without a commit the old file stays.
        attempt([&] { return file.flush() && file.error() == QFileDevice::NoError; }) &&
        attempt([&] { return file.commit(); }))
        return {};
    FileWriteResult result{file.error(), file.errorString(), systemError};
    if (result.error == QFileDevice::NoError) result.error = QFileDevice::WriteError;
    return result;
}

bool CopyWholeFile(const QString& source, const QString& target, qint64 maxBytes) {
    const FileReadResult file = ReadWholeFile(source, maxBytes);
    return file.ok() && WriteWholeFile(target, file.bytes).ok();
}

}  // namespace kizamo
