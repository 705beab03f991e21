// Every bitmap and icon the program loads, drawn by our own code and written as BMP/ICO files.
#pragma once

#include <QString>
#include <QStringList>

namespace kizamo {

// The file names, as the program loads them from the application folder.
QStringList ProgramBitmapNames();

// Writes each of ProgramBitmapNames() that is missing from `folder`; returns the names it could
// not write (an empty list when all are there).
QStringList EnsureProgramBitmaps(const QString& folder);

// Writes every one of ProgramBitmapNames() into `folder`, replacing what is there; returns the
// names it could not write.
QStringList WriteProgramBitmaps(const QString& folder);

}  // namespace kizamo
