// Whole-file reads with a size cap, atomic whole-file writes and the clean-up of their temporaries.
#include "model/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// A temporary is "." + the file's name (or as much of it as the folder's name limit leaves room
// for) + "~kz" + four letters or digits. Earlier versions wrote "." + name + ".kizamo-tmp-" + six.
const QString TemporaryMark = QStringLiteral("~kz");
constexpr int TemporaryRandomLength = 4;
const QString OldTemporaryInfix = QStringLiteral(".kizamo-tmp-");
constexpr int OldTemporaryRandomLength = 6;
constexpr int MostLinksFollowed = 40;

QString RandomLetters(int count) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < count; ++i)
        random += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return random;
}

// The part of `fileName` its temporaries carry: all of it, or as many whole characters as leave
// room for the temporary's own bytes within the folder's name limit.
QString TemporaryStem(const QString& fileName, qsizetype nameLimit) {
    const qsizetype room = nameLimit - TemporaryExtraBytes;
    QString stem = fileName;
    while (!stem.isEmpty() && stem.toUtf8().size() > room)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem;
}

QString SystemErrorText(int systemError) {
    return QString::fromLocal8Bit(std::strerror(systemError));
}

// The path a write lands on: a link is followed to the file it points at (a link to nothing names
// the file to create). Nothing, and ELOOP, when the links go round in circles.
std::optional<QString> WriteTarget(const QString& path, int& systemError) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < MostLinksFollowed; ++hops) {
        char target[PATH_MAX];
        const ssize_t length =
            ::readlink(QFile::encodeName(current).constData(), target, sizeof target);
        // Not a link, or nothing there: any other trouble the write itself reports.
        if (length < 0 || length == ssize_t(sizeof target)) return current;
        const QString next = QFile::decodeName(QByteArray(target, length));
        current =
            QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + u'/' + next;
    }
    systemError = ELOOP;
    return std::nullopt;
}

// A temporary no writer holds any more: the writer keeps its temporary locked until the rename.
// The lock dies with the process, so a killed run's temporary is free to remove.
bool RemoveIfStale(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int handle = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat opened {};
    struct stat named {};
    const bool stale = ::fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) &&
                       ::flock(handle, LOCK_EX | LOCK_NB) == 0 &&
                       ::lstat(native.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
                       named.st_ino == opened.st_ino;
    const bool removed = stale && ::unlink(native.constData()) == 0;
    ::close(handle);
    return removed;
}

bool IsTemporaryOf(const QString& entryName, const QString& stem) {
    const QString prefix = u'.' + stem;
    const auto named = [&](const QString& mark, int randomLength) {
        return entryName.size() == prefix.size() + mark.size() + randomLength &&
               entryName.startsWith(prefix + mark);
    };
    return IsStrayTemporary(entryName) && (named(TemporaryMark, TemporaryRandomLength) ||
                                           named(OldTemporaryInfix, OldTemporaryRandomLength));
}

// Removes what killed writes to `target` left beside it.
void RemoveStaleTemporariesOf(const QFileInfo& target, const QString& stem) {
    const QFileInfoList entries =
        QDir(target.absolutePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        if (IsTemporaryOf(entry.fileName(), stem)) RemoveIfStale(entry.filePath());
}

}  // namespace

qsizetype FolderNameLimitBytes(const QString& folder) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : DefaultNameLimitBytes;
}

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // Qt says which call failed but not why: errno is cleared before each call and kept from the
    // one that fails.
    int systemError = 0;
    const auto attempt = [&systemError](auto step) {
        errno = 0;
        if (step()) return true;
        systemError = errno;
        return false;
    };

    // A link is followed, so the file it points at gets the new contents and the link stays.
    const std::optional<QString> resolved = WriteTarget(path, systemError);
    if (!resolved) return {QFileDevice::OpenError, SystemErrorText(systemError), systemError};
    // Only a file is replaced: renaming over a folder, a pipe or a device would put a file in
    // its place (and a device node is not ours to remove).
    const QFileInfo target(*resolved);
    if (target.exists() && !target.isFile()) {
        const int kind = target.isDir() ? EISDIR : EEXIST;
        return {QFileDevice::OpenError, NotAFileText(), kind};
    }

    const QString folder = target.absolutePath();
    const QString stem = TemporaryStem(target.fileName(), FolderNameLimitBytes(folder));
    RemoveStaleTemporariesOf(target, stem);

    QFile file;
    bool opened = false;
    for (int tries = 0; tries < 100 && !opened; ++tries) {
        file.setFileName(folder + QStringLiteral("/.") + stem + TemporaryMark +
                         RandomLetters(TemporaryRandomLength));
        opened = attempt([&] {
            return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        });
        if (!opened && systemError != EEXIST) break;
        if (!opened) continue;
        // Locked until the rename, so that no other write takes it for a killed run's; one that
        // did so in the moment before the lock has removed it, and another name is tried.
        struct stat status {};
        if (::flock(file.handle(), LOCK_EX) != 0 || ::fstat(file.handle(), &status) != 0 ||
            status.st_nlink == 0) {
            file.close();
            opened = false;
            systemError = EEXIST;
        }
    }
    if (!opened)
        return {QFileDevice::OpenError,
                systemError ? SystemErrorText(systemError) : file.errorString(), systemError};

    const bool written =
        attempt([&] { return file.write(bytes) == bytes.size(); }) &&
        // The data must be on disk before the rename, or a crash could leave an empty file.
        attempt([&] { return ::fsync(file.handle()) == 0; });
    FileWriteResult result;
    if (!written)
        result = {QFileDevice::WriteError,
                  systemError ? SystemErrorText(systemError) : file.errorString(), systemError};
    if (written) {
        if (target.exists()) file.setPermissions(target.permissions());
        if (!attempt([&] {
                return ::rename(QFile::encodeName(file.fileName()).constData(),
                                QFile::encodeName(target.filePath()).constData()) == 0;
            }))
            result = {QFileDevice::RenameError, SystemErrorText(systemError), systemError};
    }
    if (!result.ok()) file.remove();
    file.close();
    return result;
}

QString NotAFileText() {
    return QStringLiteral(
        "ファイルではありません (フォルダー・パイプ・デバイスには書き込みません)");
}

bool IsStrayTemporary(const QString& fileName) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+(") + QRegularExpression::escape(TemporaryMark) +
        QStringLiteral("[A-Za-z0-9]{%1}|").arg(TemporaryRandomLength) +
        QRegularExpression::escape(OldTemporaryInfix) +
        QStringLiteral("[A-Za-z0-9]{%1})$").arg(OldTemporaryRandomLength));
    return pattern.match(fileName).hasMatch();
}

QStringList RemoveStrayTemporaries(const QString& folder) {
    QStringList removed;
    if (folder.isEmpty()) return removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !IsStrayTemporary(entry.fileName())) continue;
        if (RemoveIfStale(entry.filePath())) removed << entry.fileName();
    }
    return removed;
}

bool CopyWholeFile(const QString& source, const QString& target, qint64 maxBytes) {
    const FileReadResult file = ReadWholeFile(source, maxBytes);
    return file.ok() && WriteWholeFile(target, file.bytes).ok();
}

}  // namespace kizamo
