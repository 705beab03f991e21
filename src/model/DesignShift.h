// Moving the whole design with its dimension lines, so that each line keeps measuring the same
// corners.
#pragma once

#include <utility>

#include "model/Document.h"

namespace kizamo {

// Moves every piece by dx along X and dz along Z, and every dimension line with it, and adds the
// move to DesignShiftX and DesignShiftZ.
void ShiftDesign(Document& doc, double dx, double dz);

// Moves only the dimension lines as a move of the design by (dx, dz) moves them: the front view
// shows X and Y, the top view X and Z, the side view Z and Y.
void ShiftDimensionLines(Document& doc, double dx, double dz);

// How far that move shifts the values of view `view` (horizontal, vertical).
std::pair<double, double> ShiftInView(int view, double dx, double dz);

}  // namespace kizamo
