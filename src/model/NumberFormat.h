// Numbers as the user sees and types them: digit patterns ("###0", "##,##0") and text-box values.
#pragma once

#include <QString>
#include <QStringView>

namespace kizamo {

// How a half is rounded to a whole number: labels round to even, the sheets away from zero.
enum class HalfRounding { ToEven, AwayFromZero };

// Formats `value` rounded to an integer with a digit pattern: "#" shows a digit only where the
// number has one, "0" always shows one, "," groups thousands, any other character is copied.
// " ###0" gives " 600"; "##,##0" gives "1,880".
QString FormatDigits(double value, QStringView pattern, HalfRounding halves = HalfRounding::ToEven);

// The number a text box holds: its leading number ("19mm" → 19, ".5" → 0.5, "abc" → 0). Blanks
// inside the number are ignored, the way typed text is usually meant ("1 800" → 1800).
double LeadingNumber(QStringView text);

// A number as a plain text-box value: up to 15 significant digits, no exponent, no trailing zeros.
QString PlainNumber(double value);

// A coordinate for a drawing file: to a ten-thousandth, without trailing zeros ("12.5", "0").
QString CoordinateText(double value);

}  // namespace kizamo
