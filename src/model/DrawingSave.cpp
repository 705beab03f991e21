// Drawing names, atomic writes with the kind of their failure, and the six-second backup.
#include "model/DrawingSave.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "model/DrawingFile.h"
#include "model/Settings.h"
#include "model/TextFile.h"

namespace kizamo {
namespace {

const QString DrawingSuffix = QStringLiteral(".dtf");

// Limits of Linux file systems, in bytes of the UTF-8 name.
constexpr qsizetype MaxNameBytes = 255;
constexpr qsizetype MaxPathBytes = 4095;

bool isBadPath(const QString& path) {
    return path.isEmpty() || path.contains(QChar(u'\0')) || !path.isValidUtf16();
}

bool isTooLongPath(const QString& path) {
    if (path.toUtf8().size() > MaxPathBytes) return true;
    const QStringList parts = path.split(QLatin1Char('/'));
    return std::any_of(parts.begin(), parts.end(),
                       [](const QString& part) { return part.toUtf8().size() > MaxNameBytes; });
}

QString folderPrefix(const QString& drawingFolder) {
    return drawingFolder.endsWith(QLatin1Char('/')) ? drawingFolder
                                                    : drawingFolder + QLatin1Char('/');
}

}  // namespace

QString ShortFileNameMessage() {
    return QStringLiteral("ファイル名が正しくありません。");
}

std::optional<QString> CompleteDrawingPath(const QString& chosenPath) {
    // Drawing names are matched without regard to case, so "本棚.DTF" is a drawing already.
    const QString path = chosenPath.endsWith(DrawingSuffix, Qt::CaseInsensitive)
                             ? chosenPath
                             : chosenPath + DrawingSuffix;
    // The dialog hands back whole paths, so the name itself must be more than the suffix.
    if (path.size() <= DrawingSuffix.size() ||
        path.endsWith(QLatin1Char('/') + DrawingSuffix, Qt::CaseInsensitive))
        return std::nullopt;
    return path;
}

QString DrawingFileNameIn(const QString& path, const QString& drawingFolder) {
    return path.mid(folderPrefix(drawingFolder).size());
}

bool IsInsideFolder(const QString& path, const QString& drawingFolder) {
    const QString prefix = folderPrefix(drawingFolder);
    return path.size() > prefix.size() && path.startsWith(prefix);
}

QString SparingDrawingName(const QString& folder, const QString& title) {
    const QDir dir(folder);
    // Past any sensible number of spares the last name is offered anyway; the save dialog still
    // asks before it replaces a file.
    constexpr int LastSuffix = 9999;
    QString name;
    for (int suffix = 2; suffix <= LastSuffix; ++suffix) {
        name = QStringLiteral("%1_%2").arg(title).arg(suffix) + DrawingSuffix;
        if (!QFileInfo::exists(dir.filePath(name))) break;
    }
    return name;
}

QString SparedFileMessage(const QString& newTitle) {
    return QStringLiteral(
               "読み込めなかったファイルを上書きしないように、新しい図面の名前を「%1」にしました。")
        .arg(newTitle);
}

qsizetype LongestTitleBytes(const QString& folder) {
    return FolderNameLimitBytes(folder) - PhotoFileName(QString(), 0).toUtf8().size();
}

bool TitleTooLong(const QString& title, const QString& folder) {
    return title.toUtf8().size() > LongestTitleBytes(folder);
}

QString TitleTooLongMessage(qsizetype longestBytes) {
    return QStringLiteral(
               "名前が長すぎます。タイトルは半角で %1 文字、全角で %2 文字までにしてください。")
        .arg(longestBytes)
        .arg(longestBytes / 3);
}

SaveError ClassifySaveError(QFileDevice::FileError error, int errnoValue, const QString& path) {
    switch (errnoValue) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return SaveError::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return SaveError::NoAccess;
        case ENAMETOOLONG:
            return SaveError::NameTooLong;
        case EINVAL:
        case EILSEQ:
            return SaveError::BadFileName;
        case ENOENT:
        case ENOTDIR:
            return SaveError::PathNotFound;
        default:
            break;
    }
    if (isBadPath(path)) return SaveError::BadFileName;
    if (isTooLongPath(path)) return SaveError::NameTooLong;
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) return SaveError::PathNotFound;
    if (error == QFileDevice::ResourceError) return SaveError::DiskFull;
    // A directory in the way, a folder without write access, or a failure nothing explains further.
    return SaveError::NoAccess;
}

QString SaveErrorMessage(SaveError kind) {
    switch (kind) {
        case SaveError::BadFileName:
            return QStringLiteral(
                "ファイル名が正しくありません。ファイル名に使用できない記号が含まれています。");
        case SaveError::NameTooLong:
            return QStringLiteral("ファイル名が長すぎます。もっと短い名前にしてください。");
        case SaveError::DiskFull:
            return QStringLiteral(
                "ディスクの空き容量が不足しています。不要なファイルを削除してから再度試してください"
                "。");
        case SaveError::NoAccess:
        case SaveError::PathNotFound:
            return QStringLiteral("ディスクに書き込めませんでした。");
        case SaveError::None:
            break;
    }
    return {};
}

SaveError WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    if (isBadPath(path)) return SaveError::BadFileName;
    if (isTooLongPath(path)) return SaveError::NameTooLong;
    const FileWriteResult written = WriteWholeFile(path, bytes);
    if (written.ok()) return SaveError::None;
    return ClassifySaveError(written.error, written.systemError, path);
}

SaveError WriteDrawing(const QString& path, const Document& doc) {
    return WriteFileAtomically(path, WriteDrawingBody(doc));
}

QString BackupFilePath(const QString& appFolder) {
    return AppFilePath(AppFilePath(appFolder, QStringLiteral("bkp")), QStringLiteral("bkp.dtf"));
}

bool BackupDue(const Document& doc) {
    return doc.CurrentPiece != 0;
}

SaveError WriteBackup(const Document& doc, const QString& appFolder,
                      const std::function<void(const QString&)>& showMessage) {
    const QString path = BackupFilePath(appFolder);
    const QByteArray body = WriteDrawingBody(doc);
    const SaveError first = WriteFileAtomically(path, body);
    if (first == SaveError::None) return first;
    if (first == SaveError::PathNotFound)
        QDir(appFolder).mkdir(QStringLiteral("bkp"));
    else if (showMessage)
        showMessage(SaveErrorMessage(first));
    return WriteFileAtomically(path, body);
}

}  // namespace kizamo
