// Whole-file reads with a size cap and atomic whole-file writes, for every file the program keeps.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace kizamo {

// The settings files hold a few lines; anything this big is not one of them.
constexpr qint64 SettingsFileLimit = 1 << 20;

enum class FileReadStatus {
    Ok,
    Missing,   // nothing of that name exists
    TooLarge,  // more than the caller's cap; nothing was read
    Failed,    // exists but cannot be read, or is not a regular file
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    QByteArray bytes;
    bool ok() const { return status == FileReadStatus::Ok; }
};

// Reads the whole file when it is a regular file of at most `maxBytes` bytes. Never opens
// devices or pipes, so a hostile path cannot block or feed endless data.
FileReadResult ReadWholeFile(const QString& path, qint64 maxBytes);

struct FileWriteResult {
    QFileDevice::FileError error = QFileDevice::NoError;
    QString errorText;
    int systemError = 0;  // errno of the call that failed, which tells the kinds of failure apart
    bool ok() const { return error == QFileDevice::NoError; }
};

// Replaces `path` with `bytes` only once all of them are on disk; on failure the old file stays.
// Only a missing path or a regular file is written (a link is followed to its file): a folder, a
// pipe or a device fails with NotAFileText. The bytes go first to a hidden temporary beside the
// file, locked while it is written, and are renamed over the file once flushed; temporaries that
// killed writes to the same file left behind are removed first. errorText is the system's own
// text of what failed.
FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);
QString NotAFileText();

// The longest file name `folder` takes, in bytes (255 where the system does not say).
constexpr qsizetype DefaultNameLimitBytes = 255;
qsizetype FolderNameLimitBytes(const QString& folder);
// What a temporary adds to the name of its file; a name too long for that is shortened in the
// temporary, so every name the folder takes can be written.
constexpr qsizetype TemporaryExtraBytes = 8;

// True for the name of a temporary that WriteWholeFile gives, and for nothing a person would name
// a file: "." + file name + "~kz" + four letters or digits (earlier ".kizamo-tmp-" and six).
bool IsStrayTemporary(const QString& fileName);
// Removes the temporaries killed runs left in `folder` (regular files that no running write holds,
// never a link or a folder); returns the names removed.
QStringList RemoveStrayTemporaries(const QString& folder);

// Copies a regular file of at most `maxBytes` to `target` the same way; false on any failure,
// which leaves `target` as it was.
bool CopyWholeFile(const QString& source, const QString& target, qint64 maxBytes);

}  // namespace kizamo
