// The expression evaluator behind every typed length: + - * / with signs and parentheses.
#pragma once

#include <QString>
#include <QStringList>

namespace kizamo {

inline const QString TwoPointsMessage = QStringLiteral("小数点が２つ以上ある");
inline const QString TooManyClosingMessage = QStringLiteral("閉じカッコが多すぎる");
inline const QString UnusableCharacterSuffix = QStringLiteral("は使用できない文字です");
inline const QString NotPositiveMessage =
    QStringLiteral("計算結果が０以下です。もう一度計算式を確かめてください。");

// A pasted text full of foreign characters would otherwise bury the user under message boxes.
constexpr int MaxCalcMessages = 10;

struct CalcOutcome {
    double value = 0;
    QStringList messages;  // to be shown in this order, one message box each
};

// Evaluates text left to right with * and / before + and -. A second decimal point in a number,
// a division by zero or a result too large for a double give 0. Unusable characters and
// unmatched ")" are reported and skipped; an unclosed "(" takes the rest of the text; a number
// directly next to a parenthesis multiplies it.
CalcOutcome EvaluateExpression(const QString& text);

}  // namespace kizamo
