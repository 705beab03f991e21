// The expression evaluator: precedence, signs, parentheses, fractions, its messages and bad input.
#include <gtest/gtest.h>

#include "editing/Calculator.h"

using namespace kizamo;

namespace {

struct Case {
    const char* text;
    double value;
    QStringList messages;
};

TEST(EvaluateExpression, GivesTheValueAndMessagesOfEachExpression) {
    const QString unusable = UnusableCharacterSuffix;
    const Case cases[] = {
        {"1800-150", 1650, {}},
        {"1-2*3+4", -1, {}},
        {"(900-2*19)/2", 431, {}},
        {"-(20+5)*2", -50, {}},
        {"12.5.3", 0, {TwoPointsMessage}},
        {"2 * 3", 6, {}},
        {"", 0, {}},
        {"   ", 0, {}},
        {"8/4/2", 1, {}},  // same precedence: left to right
        {"10-4-3", 3, {}},
        {"2+3*4-6/2", 11, {}},
        {"12.5", 12.5, {}},
        {".5+1.", 1.5, {}},
        {"0.125*8", 1, {}},
        {"3*-2", -6, {}},  // a minus after an operator is a sign
        {"5--3", 8, {}},
        {"--5", 5, {}},
        {"2*-(1+2)", -6, {}},
        {"(3)-2", 1, {}},  // after ")" a minus is an operator again
        {"((2+3)*(4-1))", 15, {}},
        {"(1+2", 3, {}},  // an unclosed "(" takes the rest
        {"2*(3+(4", 14, {}},
        {"((", 0, {}},
        {"()", 0, {}},
        {"+5", 5, {}},  // an operator with nothing before it takes 0
        {"*5", 0, {}},
        {"7+", 7, {}},
        {"2(3+1)", 8, {}},  // a number next to a parenthesis multiplies it
        {"(2)(3)", 6, {}},
        {"(3)2", 6, {}},
        {")5", 5, {TooManyClosingMessage}},
        {"(1))+1", 2, {TooManyClosingMessage}},
        {"1800mm", 1800, {"m" + unusable, "m" + unusable}},
        {"1,800", 1800, {"," + unusable}},
        {"１８", 0, {"１" + unusable, "８" + unusable}},
        {"1/0", 0, {}},  // division by zero gives 0 so the caller's "0 or less" shows
        {"5+2/(3-3)*4", 0, {}},
        {"x1.2.3", 0, {"x" + unusable, TwoPointsMessage}},
        {"1-1", 0, {}},
        {"-0", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CalcOutcome out = EvaluateExpression(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(out.value, c.value);
        EXPECT_EQ(out.messages, c.messages);
    }
}

TEST(EvaluateExpression, NeverShowsNegativeZero) {
    EXPECT_FALSE(std::signbit(EvaluateExpression("-0").value));
    EXPECT_FALSE(std::signbit(EvaluateExpression("0*-5").value));
}

TEST(EvaluateExpression, SurvivesHugeAndDeepInput) {
    // A thousand nested parentheses, closed and unclosed.
    const QString deep = QString(1000, '(') + "1+2" + QString(1000, ')');
    EXPECT_EQ(EvaluateExpression(deep).value, 3);
    EXPECT_EQ(EvaluateExpression(QString(100000, '(') + "7").value, 7);

    // A long sum is evaluated as it goes.
    QString sum = "0";
    while (sum.size() < 100000) sum += "+1";
    EXPECT_EQ(EvaluateExpression(sum).value, (sum.size() - 1) / 2);

    // Too many digits for a double: no infinity escapes, the caller sees 0.
    EXPECT_EQ(EvaluateExpression(QString(100000, '9')).value, 0);
    EXPECT_EQ(EvaluateExpression(QString(400, '9') + "-" + QString(400, '9')).value, 0);
    EXPECT_EQ(EvaluateExpression("0." + QString(100000, '0') + "1").value, 0);

    // A flood of unusable characters is reported only a few times.
    const CalcOutcome garbage = EvaluateExpression(QString(100000, 'a') + "5");
    EXPECT_EQ(garbage.value, 5);
    EXPECT_EQ(garbage.messages.size(), MaxCalcMessages);
    EXPECT_EQ(EvaluateExpression(QString(100000, ')')).messages.size(), MaxCalcMessages);
}

TEST(EvaluateExpression, KeepsTheWholeCharacterOfAnUnusableEmoji) {
    const CalcOutcome out = EvaluateExpression(QString::fromUtf8("3\xF0\x9F\x98\x80"));
    EXPECT_EQ(out.value, 3);
    EXPECT_EQ(out.messages,
              QStringList{QString::fromUtf8("\xF0\x9F\x98\x80") + UnusableCharacterSuffix});
}

}  // namespace
