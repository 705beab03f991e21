// CP932 twins, the check for text that cannot be stored, and an encoder whose output always
// decodes again.
#include "model/Cp932Text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>

namespace kizamo {
namespace {

struct Twin {
    char32_t from;
    char32_t to;
};

// Characters that JIS X 0208 and Latin-1 text (and so Linux input methods) give in one form and
// CP932 holds only in another that looks the same; sorted by `from`.
constexpr Twin Twins[] = {
    {0x00A2, 0xFFE0},  // CENT SIGN → FULLWIDTH CENT SIGN
    {0x00A3, 0xFFE1},  // POUND SIGN → FULLWIDTH POUND SIGN
    {0x00A5, 0xFFE5},  // YEN SIGN → FULLWIDTH YEN SIGN
    {0x00A6, 0xFFE4},  // BROKEN BAR → FULLWIDTH BROKEN BAR
    {0x00AC, 0xFFE2},  // NOT SIGN → FULLWIDTH NOT SIGN
    {0x2014, 0x2015},  // EM DASH → HORIZONTAL BAR
    {0x2016, 0x2225},  // DOUBLE VERTICAL LINE → PARALLEL TO
    {0x203E, 0xFFE3},  // OVERLINE → FULLWIDTH MACRON
    {0x2212, 0xFF0D},  // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    {0x301C, 0xFF5E},  // WAVE DASH → FULLWIDTH TILDE
};

QString fromCodePoint(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// Calls `each` with every code point of `text`; a lone surrogate comes as itself.
template <typename Each>
void forEachCodePoint(const QString& text, Each each) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            each(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            each(static_cast<char32_t>(c.unicode()));
        }
    }
}

QStringEncoder cp932Encoder() {
    return QStringEncoder("CP932", QStringConverter::Flag::Stateless);
}

// The bytes of one code point, or nothing when CP932 has none for it. A fresh encoder each time:
// resetting one that has met an error does not clear it.
std::optional<QByteArray> encodeOne(char32_t c) {
    if (QChar::isSurrogate(c)) return std::nullopt;
    QStringEncoder encoder = cp932Encoder();
    QByteArray bytes = encoder.encode(fromCodePoint(c));
    if (encoder.hasError() || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace

char32_t Cp932Twin(char32_t c) {
    const auto it = std::lower_bound(std::begin(Twins), std::end(Twins), c,
                                     [](const Twin& t, char32_t value) { return t.from < value; });
    return it != std::end(Twins) && it->from == c ? it->to : c;
}

QString WithCp932Twins(const QString& text) {
    QString mapped;
    mapped.reserve(text.size());
    forEachCodePoint(text, [&mapped](char32_t c) { mapped += fromCodePoint(Cp932Twin(c)); });
    return mapped;
}

std::optional<char32_t> FirstUnencodable(const QString& text) {
    QStringEncoder whole = cp932Encoder();
    const QByteArray bytes = whole.encode(WithCp932Twins(text));  // encodes only when converted
    if (!whole.hasError()) return std::nullopt;
    std::optional<char32_t> first;
    forEachCodePoint(text, [&](char32_t c) {
        if (!first && !encodeOne(Cp932Twin(c))) first = c;
    });
    return first;
}

QString UnencodableCharacterMessage(char32_t c) {
    return QStringLiteral(
               "「%1」(U+%2) "
               "はファイルに保存できない文字のため使えません。別の文字に替えてください。")
        .arg(fromCodePoint(c), QString::number(static_cast<uint>(c), 16)
                                   .toUpper()
                                   .rightJustified(4, QLatin1Char('0')));
}

QByteArray EncodeCp932(const QString& text) {
    const QString mapped = WithCp932Twins(text);
    QStringEncoder encoder = cp932Encoder();
    QByteArray bytes = encoder.encode(mapped);
    if (!encoder.hasError()) return bytes;

    // Rare: something the code page lacks. Character by character, so only that one is lost.
    bytes.clear();
    forEachCodePoint(mapped, [&](char32_t c) {
        const std::optional<QByteArray> one = encodeOne(c);
        bytes.append(one ? *one : QByteArray("?"));
    });
    return bytes;
}

QString Cp932RoundTrip(const QString& text) {
    QStringDecoder decoder("CP932", QStringConverter::Flag::Stateless);
    return decoder.decode(EncodeCp932(text));
}

}  // namespace kizamo
