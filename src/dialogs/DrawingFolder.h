// What the drawing chooser shows of a folder: its drawings in reading order, and which folder it
// opens at when the remembered one has gone.
#pragma once

#include <QString>
#include <QStringList>

namespace kizamo {

// The drawing files of `folder`: names ending in ".dtf" in exactly that case (the loader adds
// ".dtf" to any other name), folders left out, sorted as a Japanese reader expects with numbers
// counted as numbers, so that 棚9 comes before 棚10.
QStringList DrawingFileNames(const QString& folder);

// `drawingFolder` when it is a folder; else the application folder's DATA when that is one; else
// the current directory.
QString ChooserStartFolder(const QString& drawingFolder, const QString& appFolder);

}  // namespace kizamo
