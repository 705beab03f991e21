// Reads the release notes (release.txt, CP932 with CR LF) into lines for the history window.
#pragma once

#include <QString>
#include <QStringList>

namespace kizamo {

// Larger files show only their beginning, so a huge or binary file cannot stall the window.
constexpr qint64 ReleaseNotesByteLimit = 1 << 20;

// The lines of the file in order; an empty list when it is missing or not a plain file.
QStringList ReadReleaseNotes(const QString& path, qint64 byteLimit = ReleaseNotesByteLimit);

}  // namespace kizamo
