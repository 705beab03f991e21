// Reads record lines item by item, regardless of line breaks, from the bytes of a CP932 file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace kizamo {

// The first fault sticks: once a read fails, every later read returns an empty value and ok()
// stays false, so a reader loop can check once at its end. Nothing here allocates more than the
// input holds, and every step moves forward, so broken or hostile input cannot hang it.
class RecordReader {
public:
    enum class Fault { None, UnexpectedEnd, NotANumber, OutOfRange, BadText };

    explicit RecordReader(QByteArray bytes);

    // True when only blanks and line ends remain.
    bool atEnd() const;
    bool ok() const { return fault_ == Fault::None; }
    Fault fault() const { return fault_; }

    QString readString();
    double readNumber();
    // Rounds half to even like every integer item, and refuses values outside min..max.
    long long readInteger(long long min, long long max);
    int readInt16() { return static_cast<int>(readInteger(-32768, 32767)); }
    int readInt32() { return static_cast<int>(readInteger(-2147483648LL, 2147483647LL)); }
    // #TRUE# and #FALSE#, or any number (non-zero is true).
    bool readBoolean();

private:
    struct Item {
        QByteArray text;
        bool quoted = false;
    };
    bool nextItem(Item& item);
    bool parseNumber(const Item& item, double& value);
    void fail(Fault fault);

    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
    Fault fault_ = Fault::None;
    QStringDecoder decoder_{"CP932", QStringConverter::Flag::Stateless};  // each item stands alone
};

}  // namespace kizamo
