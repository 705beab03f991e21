// Evaluating calculator expressions with explicit stacks, so deep nesting costs heap, not stack.
#include "editing/Calculator.h"

#include <cmath>
#include <vector>

namespace kizamo {

namespace {

int Precedence(char32_t op) {
    return op == U'*' || op == U'/' ? 2 : 1;
}

// The scan of one parenthesis level: its value and operator stacks and the number being read.
struct Level {
    enum class Number { None, Digits, Parenthesised };

    std::vector<double> values;
    std::vector<char32_t> ops;  // an empty stack is the bottom marker
    Number state = Number::None;
    double number = 0;
    bool inFraction = false;
    double fractionDivisor = 1;
    bool negate = false;      // a sign waits for the next number or parenthesised value
    bool signAllowed = true;  // at the start or right after ( * / - +
};

class Evaluator {
public:
    CalcOutcome run(const QString& text) {
        levels_.emplace_back();
        for (char32_t c : text.toUcs4()) {
            if (QChar::isSpace(c)) continue;
            if (!step(c)) return fail();
        }
        while (levels_.size() > 1)  // an unclosed "(" takes the rest of the text
            if (!closeLevel()) return fail();
        double result = 0;
        if (!finish(levels_.back(), result) || !std::isfinite(result)) return fail();
        outcome_.value = result == 0 ? 0 : result;  // never show "-0"
        return outcome_;
    }

private:
    bool step(char32_t c) {
        const bool ok = dispatch(c, levels_.back().signAllowed);
        // Set on the level that reads next: a ")" leaves the outer level after a value.
        levels_.back().signAllowed = c == U'(' || c == U'*' || c == U'/' || c == U'-' || c == U'+';
        return ok;
    }

    bool dispatch(char32_t c, bool signAllowed) {
        Level& level = levels_.back();
        if (c >= U'0' && c <= U'9') return digit(level, c - U'0');
        switch (c) {
            case U'.':
                if (level.state == Level::Number::Digits && level.inFraction) {
                    report(TwoPointsMessage);
                    return false;
                }
                if (level.state != Level::Number::Digits && !startNumber(level)) return false;
                level.inFraction = true;
                return true;
            case U'-':
                if (signAllowed) {
                    level.negate = !level.negate;
                    return true;
                }
                return applyOperator(level, c);
            case U'+':
            case U'*':
            case U'/':
                return applyOperator(level, c);
            case U'(':
                if (level.state != Level::Number::None && !applyOperator(level, U'*')) return false;
                levels_.emplace_back();
                return true;
            case U')':
                if (levels_.size() > 1) return closeLevel();
                report(TooManyClosingMessage);
                return true;
            default:
                report(QString::fromUcs4(&c, 1) + UnusableCharacterSuffix);
                return true;
        }
    }

    bool digit(Level& level, int d) {
        if (level.state != Level::Number::Digits && !startNumber(level)) return false;
        if (level.inFraction) {
            level.fractionDivisor *= 10;
            level.number += d / level.fractionDivisor;
        } else {
            level.number = level.number * 10 + d;
        }
        return true;
    }

    // A number right after a parenthesised value multiplies it.
    bool startNumber(Level& level) {
        if (level.state == Level::Number::Parenthesised && !applyOperator(level, U'*'))
            return false;
        level.state = Level::Number::Digits;
        level.number = 0;
        level.inFraction = false;
        level.fractionDivisor = 1;
        return true;
    }

    // An operator with nothing read before it takes 0 as its left operand.
    static void pushNumber(Level& level) {
        const double v = level.state == Level::Number::None ? 0 : level.number;
        level.values.push_back(level.negate ? -v : v);
        level.negate = false;
        level.state = Level::Number::None;
    }

    bool applyOperator(Level& level, char32_t op) {
        pushNumber(level);
        while (!level.ops.empty() && Precedence(level.ops.back()) >= Precedence(op))
            if (!applyTop(level)) return false;
        level.ops.push_back(op);
        return true;
    }

    // Each operator sits above its left operand, so the value stack always holds two here.
    static bool applyTop(Level& level) {
        const double b = level.values.back();
        level.values.pop_back();
        double& a = level.values.back();
        const char32_t op = level.ops.back();
        level.ops.pop_back();
        switch (op) {
            case U'+':
                a += b;
                break;
            case U'-':
                a -= b;
                break;
            case U'*':
                a *= b;
                break;
            default:
                if (b == 0) return false;
                a /= b;
        }
        return true;
    }

    static bool finish(Level& level, double& result) {
        pushNumber(level);
        while (!level.ops.empty())
            if (!applyTop(level)) return false;
        result = level.values.back();
        return true;
    }

    // The value of the innermost parenthesis becomes the number just read one level up.
    bool closeLevel() {
        double v = 0;
        if (!finish(levels_.back(), v)) return false;
        levels_.pop_back();
        Level& outer = levels_.back();
        outer.number = v;
        outer.state = Level::Number::Parenthesised;
        return true;
    }

    void report(const QString& message) {
        if (outcome_.messages.size() < MaxCalcMessages) outcome_.messages.append(message);
    }

    CalcOutcome fail() {
        outcome_.value = 0;
        return outcome_;
    }

    std::vector<Level> levels_;
    CalcOutcome outcome_;
};

}  // namespace

CalcOutcome EvaluateExpression(const QString& text) {
    return Evaluator().run(text);
}

}  // namespace kizamo
