// Record writer: quoted strings, plain numbers, #TRUE#/#FALSE#, commas and CR LF in CP932.
#include "model/RecordWriter.h"

#include <charconv>
#include <cmath>

#include "model/Cp932Text.h"

namespace kizamo {

void RecordWriter::separate() {
    if (itemPending_) bytes_.append(',');
    itemPending_ = true;
}

// Every byte written here must read back: characters with a CP932 twin are written as the twin.
QByteArray RecordWriter::encode(const QString& text) {
    return EncodeCp932(text);
}

namespace {

// A quote inside an item would end it early on reading; the full-width quote keeps the file sound.
QString withoutQuotes(const QString& text) {
    QString safe = text;
    safe.replace(QChar('"'), QChar(0x201D));
    return safe;
}

}  // namespace

RecordWriter& RecordWriter::string(const QString& text) {
    separate();
    bytes_.append('"').append(encode(withoutQuotes(text))).append('"');
    return *this;
}

QString RecordWriter::readBack(const QString& text) {
    return Cp932RoundTrip(withoutQuotes(text));
}

RecordWriter& RecordWriter::number(double value) {
    separate();
    bytes_.append(formatNumber(value));
    return *this;
}

RecordWriter& RecordWriter::integer(long long value) {
    separate();
    bytes_.append(QByteArray::number(value));
    return *this;
}

RecordWriter& RecordWriter::boolean(bool value) {
    separate();
    bytes_.append(value ? "#TRUE#" : "#FALSE#");
    return *this;
}

void RecordWriter::endRecord() {
    bytes_.append("\r\n");
    itemPending_ = false;
}

void RecordWriter::endStep() {
    bytes_.append(',');
    itemPending_ = false;
}

void RecordWriter::plainLine(const QString& text) {
    bytes_.append(encode(text)).append("\r\n");
    itemPending_ = false;
}

QByteArray RecordWriter::formatNumber(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    char buffer[400];  // the largest double has 309 digits before the point
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

}  // namespace kizamo
