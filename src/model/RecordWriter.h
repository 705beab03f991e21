// Writes the comma-separated record lines that every file of the program is made of (CP932, CR LF).
#pragma once

#include <QByteArray>
#include <QString>

namespace kizamo {

class RecordWriter {
public:
    // Items of one record; a comma goes between them.
    RecordWriter& string(const QString& text);
    RecordWriter& number(double value);
    RecordWriter& integer(long long value);
    RecordWriter& boolean(bool value);

    // Ends the record with CR LF.
    void endRecord();
    // Ends one step of a record with a comma: the next item continues the same line.
    void endStep();
    // A line of its own, written as it stands (section headers).
    void plainLine(const QString& text);

    const QByteArray& bytes() const { return bytes_; }

    // What a string item written from `text` reads back as: the same text unless it holds a quote
    // or characters CP932 holds only as a twin or not at all.
    static QString readBack(const QString& text);

    // Plain decimal, as many digits as needed, never an exponent: 600, -12.5, 0.1.
    static QByteArray formatNumber(double value);

private:
    void separate();
    QByteArray encode(const QString& text);

    QByteArray bytes_;
    bool itemPending_ = false;
};

}  // namespace kizamo
