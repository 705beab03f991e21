// What the drawing chooser hands back: the file name and the folder it lies in.
#pragma once

#include <QString>

namespace kizamo {

struct ChosenDrawing {
    QString fileName;  // inside `folder`, ending in ".dtf"
    QString folder;
};

}  // namespace kizamo
