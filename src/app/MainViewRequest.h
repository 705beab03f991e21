// What the start menu hands to the main window it opens.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

struct MainViewRequest {
    QString ChosenFileName;
    QString FileName;  // inside the drawing folder, ending in ".dtf"
    StartKind StartMode = StartKind::NewDrawing;
};

}  // namespace kizamo
