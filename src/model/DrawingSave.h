// Saving a drawing without the dialogs: the name rules, atomic writing, what went wrong, the
// backup.
#pragma once

#include <QFileDevice>
#include <QString>
#include <functional>
#include <optional>

#include "model/Document.h"

namespace kizamo {

// What a failed write comes down to; the save dialog and the backup answer each kind differently.
enum class SaveError {
    None,
    BadFileName,   // the name cannot be used here: back to the name dialog
    NameTooLong,   // the name is longer than the folder takes: back to the name dialog
    DiskFull,      // back to the name dialog
    NoAccess,      // the folder or the file cannot be written (also any other write failure)
    PathNotFound,  // the folder does not exist: told like NoAccess; the backup creates it
};

// "ファイル名が正しくありません。"
QString ShortFileNameMessage();
// The chosen path with ".dtf" appended unless it ends so in any letter case; nothing when the
// name would be empty (the path is ".dtf" or ends in "/.dtf"), which the save dialog answers with
// ShortFileNameMessage.
std::optional<QString> CompleteDrawingPath(const QString& chosenPath);

// FileName for a drawing saved at `path`: the path without its first length(folder) + 1
// characters. Outside the folder this gives whatever is left (empty when the path is shorter),
// which photos and later loads, looking in the folder, will not find; check with IsInsideFolder.
QString DrawingFileNameIn(const QString& path, const QString& drawingFolder);
bool IsInsideFolder(const QString& path, const QString& drawingFolder);

// The file name for a new drawing that takes the place of the drawing `title` which could not be
// read, so that saving does not replace that file: the title followed by "_2" (or "_3" and so on,
// the first that names no file in `folder`) and ".dtf".
QString SparingDrawingName(const QString& folder, const QString& title);
// Why the new drawing got that name: "…「title」にしました。"
QString SparedFileMessage(const QString& newTitle);

// The longest title, in bytes of UTF-8, that a drawing in `folder` can be saved under: its longest
// file, the photo title + "Img0.BMP", must fit the folder's name limit. (Temporaries shorten the
// name they carry, so they set no limit of their own.)
qsizetype LongestTitleBytes(const QString& folder);
bool TitleTooLong(const QString& title, const QString& folder);
// "名前が長すぎます。…": how long a title may be, for the boxes a title is typed in.
QString TitleTooLongMessage(qsizetype longestBytes);

// The kind of a failure from what Qt reports and the errno of the failing call (0 when unknown);
// with neither telling, the path itself is examined.
SaveError ClassifySaveError(QFileDevice::FileError error, int errnoValue, const QString& path);
// The message the save command shows for `kind`; empty for None.
QString SaveErrorMessage(SaveError kind);

// Writes `bytes` to `path`, replacing an existing file only once the new one is complete.
SaveError WriteFileAtomically(const QString& path, const QByteArray& bytes);
// The drawing body of `doc` written atomically to `path`.
SaveError WriteDrawing(const QString& path, const Document& doc);

// <application folder>/bkp/bkp.dtf
QString BackupFilePath(const QString& appFolder);

// The backup timer writes only while the drawing has a current piece.
bool BackupDue(const Document& doc);
// Writes <appFolder>/bkp/bkp.dtf. A missing folder is created and the write tried once more; for
// a bad name, a full disk or no access `showMessage` gets the save command's message first and the
// write is tried once more. A second failure gives up silently until the next tick. Returns the
// result of the last attempt.
SaveError WriteBackup(const Document& doc, const QString& appFolder,
                      const std::function<void(const QString&)>& showMessage);

}  // namespace kizamo
