// The rows of the colour table that the user may change: part numbers 1..20.
#pragma once

#include <cstdint>

#include "model/Settings.h"

namespace kizamo {

constexpr int FirstEditableColorRow = 1;
constexpr int LastEditableColorRow = 20;  // color.tbl holds these rows; row 21 stays built in

enum class ColorPart { Back, Text };

// Sets one colour of `row` to `colour` (0x00BBGGRR; a stray top byte is dropped). False, and
// nothing changed, for a row outside 1..20.
bool SetRowColor(ColorTable& table, int row, ColorPart part, uint32_t colour);

}  // namespace kizamo
