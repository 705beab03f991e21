// Record reader: quoted strings, unquoted items up to a comma or line end, numbers and booleans.
#include "model/RecordReader.h"

#include <charconv>
#include <cmath>

namespace kizamo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
// Old editors end text files with Ctrl+Z; it counts as nothing.
bool isFiller(char c) {
    return isBlank(c) || isLineEnd(c) || c == '\x1a';
}

}  // namespace

RecordReader::RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

bool RecordReader::atEnd() const {
    for (qsizetype i = pos_; i < bytes_.size(); ++i)
        if (!isFiller(bytes_[i])) return false;
    return true;
}

void RecordReader::fail(Fault fault) {
    if (fault_ == Fault::None) fault_ = fault;
}

bool RecordReader::nextItem(Item& item) {
    if (!ok()) return false;
    const qsizetype size = bytes_.size();
    // At the start of a line, blank lines are skipped; right after a comma a line end is an empty
    // item.
    while (pos_ < size && (isBlank(bytes_[pos_]) || (!afterComma_ && isFiller(bytes_[pos_]))))
        ++pos_;
    if (pos_ >= size) {
        if (!afterComma_) {
            fail(Fault::UnexpectedEnd);
            return false;
        }
        item = {};
        afterComma_ = false;
        return true;
    }

    item = {};
    if (bytes_[pos_] == '"') {
        const qsizetype close = bytes_.indexOf('"', pos_ + 1);
        if (close < 0) {
            fail(Fault::UnexpectedEnd);
            return false;
        }
        item.text = bytes_.mid(pos_ + 1, close - pos_ - 1);
        item.quoted = true;
        pos_ = close + 1;
        // Anything between the closing quote and the delimiter is ignored.
        while (pos_ < size && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
        item.text = bytes_.mid(start, pos_ - start).trimmed();
    }

    afterComma_ = pos_ < size && bytes_[pos_] == ',';
    if (afterComma_) {
        ++pos_;
    } else if (pos_ < size) {
        if (bytes_[pos_] == '\r' && pos_ + 1 < size && bytes_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    return true;
}

QString RecordReader::readString() {
    Item item;
    if (!nextItem(item)) return {};
    QString text = decoder_.decode(item.text);
    if (decoder_.hasError()) {
        fail(Fault::BadText);
        return {};
    }
    return text;
}

bool RecordReader::parseNumber(const Item& item, double& value) {
    const QByteArray text = item.text.trimmed();
    if (text == "#TRUE#") {
        value = -1;
        return true;
    }
    if (text == "#FALSE#" || text.isEmpty()) {
        value = 0;
        return true;
    }
    const char* first = text.constData();
    const char* last = first + text.size();
    if (*first == '+') ++first;  // from_chars takes a minus sign only
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        fail(result.ec == std::errc::result_out_of_range ? Fault::OutOfRange : Fault::NotANumber);
        return false;
    }
    return true;
}

double RecordReader::readNumber() {
    Item item;
    double value = 0;
    if (!nextItem(item) || !parseNumber(item, value)) return 0;
    return value;
}

long long RecordReader::readInteger(long long min, long long max) {
    Item item;
    double value = 0;
    if (!nextItem(item) || !parseNumber(item, value)) return 0;
    value = std::nearbyint(value);  // the default rounding mode rounds half to even
    if (value < static_cast<double>(min) || value > static_cast<double>(max)) {
        fail(Fault::OutOfRange);
        return 0;
    }
    return static_cast<long long>(value);
}

bool RecordReader::readBoolean() {
    Item item;
    double value = 0;
    if (!nextItem(item) || !parseNumber(item, value)) return false;
    return value != 0;
}

}  // namespace kizamo
