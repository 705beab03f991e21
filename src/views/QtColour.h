// The one conversion from the program's colours (0x00BBGGRR) to Qt's, for the window code.
#pragma once

#include <QColor>

#include "views/Canvas.h"

namespace kizamo {

inline QColor ToQColor(CanvasColour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

}  // namespace kizamo
