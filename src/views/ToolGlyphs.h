// The small pictures of the main window's buttons, drawn in code.
#pragma once

#include <QIcon>
#include <functional>

class QPainter;

namespace kizamo {

enum class ToolGlyph {
    AddPiece,
    Copy,
    Delete,
    Rotate,
    Undo,
    RepeatCopy,
    Move,
    SelectAll,
    DimensionLines,
    Save,
    Load,
    Assembly,
    CuttingPlan,
    OverlapCheck,
    Help,
    Calculator,
};

// A 24 x 24 icon (sharp on high-density screens); Qt greys it out for disabled buttons.
QIcon ToolIcon(ToolGlyph glyph);

// A 24 x 24 icon drawn by `draw` on a 24-unit square, at one and two pixels per unit.
QIcon PaintedIcon(const std::function<void(QPainter&)>& draw);

}  // namespace kizamo
