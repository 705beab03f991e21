// Record writer: quoted strings, plain numbers, #TRUE#/#FALSE#, commas and CR LF in CP932.
#include "model/RecordWriter.h"

#include <QStringEncoder>
#include <charconv>
#include <cmath>

namespace kizamo {

void RecordWriter::separate() {
    if (itemPending_) bytes_.append(',');
    itemPending_ = true;
}

QByteArray RecordWriter::encode(const QString& text) {
    QStringEncoder encoder("CP932");
    return encoder.encode(text);
}

RecordWriter& RecordWriter::string(const QString& text) {
    separate();
    // A quote inside an item would end it early on reading; the full-width quote keeps the file
    // sound.
    QString safe = text;
    safe.replace(QChar('"'), QChar(0x201D));
    bytes_.append('"').append(encode(safe)).append('"');
    return *this;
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
