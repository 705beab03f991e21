// What the drawing chooser shows of a folder: its drawings in reading order.
#pragma once

#include <QString>
#include <QStringList>

namespace kizamo {

// The drawing files of `folder`: names ending in ".dtf" in any letter case (drawings copied from
// other systems often end in ".DTF"), folders left out, sorted as a Japanese reader expects with
// numbers counted as numbers, so that 棚9 comes before 棚10.
QStringList DrawingFileNames(const QString& folder);


}  // namespace kizamo
