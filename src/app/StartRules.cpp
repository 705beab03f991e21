// The title rules of the start menu and the copy, check and removal of the backup drawing.
#include "app/StartRules.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "model/DrawingFile.h"
#include "model/Settings.h"
#include "model/TextFile.h"

namespace kizamo {
namespace {

// The order decides which character a title with several of them is refused for.
constexpr char16_t ForbiddenTitleCharacters[] = u"\"=|\\;:+*<>.,/?";

// The longest name most Linux file systems take, in bytes.
constexpr qsizetype MaxFileNameBytes = 255;

}  // namespace

std::optional<QChar> ForbiddenTitleCharacter(const QString& title) {
    for (const char16_t c : std::u16string_view(ForbiddenTitleCharacters))
        if (title.contains(QChar(c))) return QChar(c);
    return std::nullopt;
}

QString ForbiddenTitleMessage(QChar character) {
    return QStringLiteral("名前が正しくありません。タイトル名に[ ") + character +
           QStringLiteral(" ]の文字は使えません。");
}

bool IsBadFileName(const QString& fileName) {
    // A lone surrogate would be written as another character, so the file could not be found again.
    return fileName.contains(QChar(u'\0')) || !fileName.isValidUtf16() ||
           fileName.toUtf8().size() > MaxFileNameBytes;
}

QString DrawingFileNameFor(const QString& title) {
    const QString extension = QStringLiteral(".dtf");
    return title.endsWith(extension) ? title : title + extension;
}

bool BackupExists(const QString& appFolder) {
    return QFileInfo(BackupFilePath(appFolder)).isFile();
}

bool RestoreBackup(const QString& appFolder, const QString& drawingFolder) {
    // Without a folder the path would start at the file system root.
    if (drawingFolder.isEmpty()) return false;
    return CopyWholeFile(BackupFilePath(appFolder),
                         AppFilePath(drawingFolder, QStringLiteral("bkp.dtf")), DrawingFileLimit);
}

void DeleteBackup(const QString& appFolder) {
    QFile::remove(BackupFilePath(appFolder));
}

}  // namespace kizamo
