// The checks and file steps of the start menu: the title rules and the backup left by a bad end.
#pragma once

#include <QString>
#include <optional>

#include "model/DrawingSave.h"

namespace kizamo {

// The first of the forbidden characters, in the order " = | \ ; : + * < > . , / ?, that occurs
// anywhere in `title`; nothing when the title may be used.
std::optional<QChar> ForbiddenTitleCharacter(const QString& title);
// "名前が正しくありません。タイトル名に[ c ]の文字は使えません。"
QString ForbiddenTitleMessage(QChar character);
// True when `fileName` cannot name a file here (too long for the file system, or a NUL).
bool IsBadFileName(const QString& fileName);
// `title` with ".dtf" appended unless it already ends so.
QString DrawingFileNameFor(const QString& title);

// The backup's path, BackupFilePath, belongs to the drawing file's saving.
bool BackupExists(const QString& appFolder);
// Copies the backup to <drawing folder>/bkp.dtf, replacing a file of that name; false on any
// failure.
bool RestoreBackup(const QString& appFolder, const QString& drawingFolder);
void DeleteBackup(const QString& appFolder);

}  // namespace kizamo
