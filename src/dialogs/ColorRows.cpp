// Changing one colour of an editable colour-table row.
#include "dialogs/ColorRows.h"

namespace kizamo {

bool SetRowColor(ColorTable& table, int row, ColorPart part, uint32_t colour) {
    if (row < FirstEditableColorRow || row > LastEditableColorRow) return false;
    ColorRow& colours = table[static_cast<size_t>(row)];
    (part == ColorPart::Back ? colours.ColorBack : colours.ColorText) = colour & 0x00FFFFFFu;
    return true;
}

}  // namespace kizamo
