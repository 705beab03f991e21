// Whole-file reads with a size cap, atomic whole-file writes and the clean-up of their temporaries.
#include "model/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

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

namespace {

const QString TemporaryInfix = QStringLiteral(".kizamo-tmp-");
constexpr int TemporaryRandomLength = 6;

QString temporaryPathFor(const QFileInfo& target) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < TemporaryRandomLength; ++i)
        random += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + TemporaryInfix +
           random;
}

}  // namespace

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // A link is followed, so the file it points at gets the new contents and the link stays.
    QFileInfo target(path);
    if (target.isSymLink() && !target.symLinkTarget().isEmpty())
        target = QFileInfo(target.symLinkTarget());

    // Qt says which call failed but not why: errno is cleared before each call and kept from the
    // one that fails.
    int systemError = 0;
    const auto attempt = [&systemError](auto step) {
        errno = 0;
        if (step()) return true;
        systemError = errno;
        return false;
    };

    QFile file;
    bool opened = false;
    for (int tries = 0; tries < 100 && !opened; ++tries) {
        file.setFileName(temporaryPathFor(target));
        opened = attempt([&] {
            return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        });
        if (!opened && systemError != EEXIST) break;
    }
    if (!opened) return {QFileDevice::OpenError, file.errorString(), systemError};

    const bool written =
        attempt([&] { return file.write(bytes) == bytes.size(); }) &&
        // The data must be on disk before the rename, or a crash could leave an empty file.
        attempt([&] { return ::fsync(file.handle()) == 0; });
    FileWriteResult result;
    if (!written) result = {QFileDevice::WriteError, file.errorString(), systemError};
    file.close();
    if (written) {
        if (target.exists()) file.setPermissions(target.permissions());
        if (!attempt([&] {
                return ::rename(QFile::encodeName(file.fileName()).constData(),
                                QFile::encodeName(target.filePath()).constData()) == 0;
            }))
            result = {QFileDevice::RenameError, QString::fromLocal8Bit(std::strerror(systemError)),
                      systemError};
    }
    if (!result.ok()) file.remove();
    return result;
}

bool IsStrayTemporary(const QString& fileName) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+") + QRegularExpression::escape(TemporaryInfix) +
        QStringLiteral("[A-Za-z0-9]{%1}$").arg(TemporaryRandomLength));
    return pattern.match(fileName).hasMatch();
}

QStringList RemoveStrayTemporaries(const QString& folder) {
    QStringList removed;
    if (folder.isEmpty()) return removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !IsStrayTemporary(entry.fileName())) continue;
        if (QFile::remove(entry.filePath())) removed << entry.fileName();
    }
    return removed;
}

bool CopyWholeFile(const QString& source, const QString& target, qint64 maxBytes) {
    const FileReadResult file = ReadWholeFile(source, maxBytes);
    return file.ok() && WriteWholeFile(target, file.bytes).ok();
}

}  // namespace kizamo
