// The small pictures of the main window's buttons, drawn in code.
#pragma once

#include <QIcon>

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

}  // namespace kizamo
