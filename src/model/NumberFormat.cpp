// Digit patterns, the leading-number rule of text boxes and plain number text.
#include "model/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace kizamo {

QString FormatDigits(double value, QStringView pattern, HalfRounding halves) {
    const double rounded = !std::isfinite(value)                  ? 0
                           : halves == HalfRounding::AwayFromZero ? std::round(value)
                                                                  : std::nearbyint(value);
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    if (digits == QLatin1String("0")) digits.clear();  // "#" shows nothing for a zero digit

    int placeholders = 0;
    bool grouped = false;
    for (QChar c : pattern) {
        if (c == u'#' || c == u'0') ++placeholders;
        if (c == u',') grouped = true;
    }
    // The pattern's "0"s set the minimum digits; a number wider than the pattern keeps all its
    // digits.
    const qsizetype firstZero = [&] {
        int seen = 0;
        for (QChar c : pattern) {
            if (c == u'0') return static_cast<qsizetype>(placeholders - seen);
            if (c == u'#') ++seen;
        }
        return qsizetype(0);
    }();
    while (digits.size() < firstZero) digits.prepend(u'0');

    QString number = digits;
    if (grouped)
        for (qsizetype i = number.size() - 3; i > 0; i -= 3) number.insert(i, u',');
    if (rounded < 0) number.prepend(u'-');

    // Characters of the pattern before its first placeholder are copied in front, those after the
    // last one behind; the placeholders themselves are replaced by the number.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        if (pattern[i] == u'#' || pattern[i] == u'0') {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return pattern.toString();
    return pattern.left(first).toString() + number + pattern.mid(last + 1).toString();
}

double LeadingNumber(QStringView text) {
    QByteArray number;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        number.append(char(text[i++].unicode()));
    bool point = false, digit = false;
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        const QChar c = text[i];
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number.append(char(c.unicode()));
    }
    if (!digit) return 0;
    // An exponent counts only when digits follow it ("2e3" is 2000, "2mm" is 2).
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (text[j] == u'-' || text[j] == u'+') exponent.append(char(text[j++].unicode()));
        const qsizetype digitsStart = exponent.size();
        while (j < text.size() && text[j].unicode() >= u'0' && text[j].unicode() <= u'9' &&
               exponent.size() < 6)
            exponent.append(char(text[j++].unicode()));
        if (exponent.size() > digitsStart) number.append(exponent);
    }
    const double value = number.toDouble();
    return std::isfinite(value) ? value : 0;
}

QString PlainNumber(double value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    // Fifteen significant digits: as many decimals as the digits before the point leave over.
    const int decimals =
        std::max(0, 14 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString CoordinateText(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

}  // namespace kizamo
