// The texts of the cutting-plan sheet and its print: full-width right-aligned fields, the number
// formats, the header values and the cost lines.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "model/Document.h"
#include "output/plan/CuttingPlan.h"

namespace kizamo {

// `text` right-aligned in a field of `columns` half-width columns, shown in full-width
// characters: half-width characters become full-width (ASCII, the space, half-width katakana
// with their sound marks), and the last columns / 2 characters (halves to even) are kept, so a
// longer text loses its leading characters.
QString WideRightField(QStringView text, int columns);

// A whole number in one of the sheet's digit patterns ("##0", "#0", "###0", "##,##0",
// "#,###,##0"); halves are rounded away from zero.
QString SheetDigits(double value, QStringView pattern);

// "38mm×89mm": thickness by width.
QString SizeText(const ZairyoRecord& material);
// A material's name without surrounding blanks.
QString TrimmedName(const ZairyoRecord& material);
// "(3) 600": the part number and the length of a cut piece.
QString CutLabel(int partNumber, double length);

// The values of the sheet's header.
struct SheetHeader {
    QString WorkName;  // the file name without ".dtf"
    QString FileName;  // "None" when the drawing has none
    QString Date;      // " YYYY/MM/DD HH:MM"
};
SheetHeader MakeSheetHeader(const Document& doc, const QDateTime& when);

// The cost box: its caption, one line per listed material, the rule and the total.
QString CostCaption();
QString CostLine(const MaterialGroup& group);
// The cost lines of a material: one, or for the cheapest plan one per stock length it is cut
// from ("[2×4 2440] 598 * 3 = 1,794", a leftover as "[2×4 残材 600]").
QStringList CostLines(const MaterialGroup& group);
QString ScreenRuleLine();
QString PrintRuleLine();
QString ScreenTotalLine(double totalCost);
QString PrintTotalLine(double totalCost);  // with the yen sign
// A note under the cost lines when the bars ran out before every piece was placed; empty when
// they did not.
QString UnplacedNote(const CuttingPlan& plan);
// The lines under the cost box that say how the plan was made: for the fewest-bars plan what it
// saves against first fit and whether it is proven optimal, and the kerf and trim allowed for.
// None for the plain first fit.
QStringList PlanNotes(const CuttingPlan& plan);

// "定尺 1820": the stock length of a bar, in its shortest decimal form.
QString StockLengthText(double stockLength);
// "端材 454.5": what is left of a bar; empty when nothing is.
QString OffcutText(double offcut);

// The mark of a bar cut from a leftover on hand.
inline const QString LeftoverLabel = QStringLiteral("残材");

// The label of a bar whose piece is longer than its stock length.
inline const QString TooLongLabel = QStringLiteral("定尺超過");

}  // namespace kizamo
