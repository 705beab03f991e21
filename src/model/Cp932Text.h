// Text in the Japanese ANSI code page that every file of the program is written in: the CP932
// twins of characters input methods type in their Unicode forms, and what cannot be stored at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kizamo {

// The character CP932 holds in place of `c` when it cannot hold `c` itself (U+301C WAVE DASH is
// written as U+FF5E FULLWIDTH TILDE, U+2212 MINUS SIGN as U+FF0D, U+00A5 YEN SIGN as U+FFE5, ...);
// `c` itself otherwise.
char32_t Cp932Twin(char32_t c);

// `text` with every character that has a CP932 twin replaced by it.
QString WithCp932Twins(const QString& text);

// The first character of `text` that CP932 cannot hold, not even through its twin; nothing when
// the whole text can be written. Places where text is typed refuse such text with
// UnencodableCharacterMessage.
std::optional<char32_t> FirstUnencodable(const QString& text);

// "「é」(U+00E9) はファイルに保存できない文字のため使えません。別の文字に替えてください。"
QString UnencodableCharacterMessage(char32_t c);

// `text` in CP932 with twins mapped; a character without any CP932 form is written as "?", so
// the bytes can always be read back.
QByteArray EncodeCp932(const QString& text);

// What `text` reads back as once written with EncodeCp932.
QString Cp932RoundTrip(const QString& text);

}  // namespace kizamo
