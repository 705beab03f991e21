// The record line format: what the writer produces byte for byte and what the reader accepts.
#include <gtest/gtest.h>

#include <QStringEncoder>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "support/TestFiles.h"

using namespace kizamo;

namespace {

using test::cp932;

TEST(RecordWriter, WritesQuotedStringsPlainNumbersAndBooleans) {
    RecordWriter w;
    w.string("2×4").integer(1).number(39).number(-0.25).number(1880.5).boolean(true).boolean(false);
    w.endRecord();
    EXPECT_EQ(w.bytes(), cp932("\"2×4\",1,39,-0.25,1880.5,#TRUE#,#FALSE#\r\n"));
}

TEST(RecordWriter, StepsContinueOneLineAndPlainLinesStandAlone) {
    RecordWriter w;
    w.plainLine("[zairyo],6");
    w.integer(1).number(600);
    w.endStep();
    w.number(0);
    w.endStep();
    w.number(5);
    w.endRecord();
    EXPECT_EQ(w.bytes(), QByteArray("[zairyo],6\r\n1,600,0,5\r\n"));
}

TEST(RecordWriter, NumbersUseAsManyDigitsAsNeededAndNoExponent) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {600, "600"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {-1234.5, "-1234.5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(RecordWriter::formatNumber(value), text) << value;
}

TEST(RecordWriter, QuoteInsideAStringCannotBreakTheRecord) {
    RecordWriter w;
    w.string("a\"b").integer(2);
    w.endRecord();
    RecordReader r(w.bytes());
    EXPECT_EQ(r.readString(), QString("a\u201Db"));
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(RecordReader, ReadsItemsRegardlessOfLineBreaks) {
    RecordReader r(
        cp932("\"V10G\"\r\n[zairyo],2\r\n  \"本棚\",0,.5,-0.5,#TRUE#,#FALSE#\r\n3,\"x\"  ,7\r\n"));
    EXPECT_EQ(r.readString(), "V10G");
    EXPECT_EQ(r.readString(), "[zairyo]");
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_EQ(r.readString(), "本棚");
    EXPECT_EQ(r.readInt32(), 0);
    EXPECT_EQ(r.readNumber(), 0.5);
    EXPECT_EQ(r.readNumber(), -0.5);
    EXPECT_EQ(r.readInt16(), -1);
    EXPECT_FALSE(r.readBoolean());
    EXPECT_EQ(r.readString(), "3");  // a number read as a string keeps its text
    EXPECT_EQ(r.readString(), "x");
    EXPECT_FALSE(r.atEnd());
    EXPECT_EQ(r.readNumber(), 7);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(r.ok());
}

TEST(RecordReader, IntegersRoundHalfToEven) {
    RecordReader r("2.5,3.5,-2.5,7.49\r\n");
    EXPECT_EQ(r.readInt16(), 2);
    EXPECT_EQ(r.readInt16(), 4);
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_EQ(r.readInt16(), 7);
    EXPECT_TRUE(r.ok());
}

TEST(RecordReader, AnEmptyItemAfterACommaReadsAsEmpty) {
    RecordReader r("1,,\r\n\"a\"\r\n");
    EXPECT_EQ(r.readNumber(), 1);
    EXPECT_EQ(r.readString(), "");
    EXPECT_EQ(r.readString(), "");
    EXPECT_EQ(r.readString(), "a");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

struct BrokenCase {
    const char* name;
    QByteArray bytes;
    RecordReader::Fault fault;
};

// Reads a string then three numbers, as a catalogue-like record would.
TEST(RecordReader, BrokenInputEndsInAFaultThatSticks) {
    const BrokenCase cases[] = {
        {"truncated record", "\"2x4\",1", RecordReader::Fault::UnexpectedEnd},
        {"unterminated quote", "\"2x4,1,2,3\r\n", RecordReader::Fault::UnexpectedEnd},
        {"text where a number belongs", "\"a\",1,abc,3\r\n", RecordReader::Fault::NotANumber},
        {"number with garbage", "\"a\",1,12x,3\r\n", RecordReader::Fault::NotANumber},
        {"infinite number", "\"a\",1,1e999,3\r\n", RecordReader::Fault::OutOfRange},
        {"nan", "\"a\",1,nan,3\r\n", RecordReader::Fault::NotANumber},
        {"16-bit overflow", "\"a\",40000,1,3\r\n", RecordReader::Fault::OutOfRange},
        {"not CP932", QByteArray("\"\x82\xff\",1,2,3\r\n"), RecordReader::Fault::BadText},
        {"lead byte cut off", QByteArray("\"\x81\",1,2,3\r\n"), RecordReader::Fault::BadText},
        {"empty file", "", RecordReader::Fault::UnexpectedEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordReader r(c.bytes);
        r.readString();
        r.readInt16();
        r.readNumber();
        r.readNumber();
        EXPECT_EQ(r.fault(), c.fault);
        EXPECT_EQ(r.readString(), "");  // every read after a fault comes back empty
        EXPECT_FALSE(r.ok());
    }
}

TEST(RecordReader, BinaryAndHugeInputEndsWithoutHanging) {
    QByteArray binary(1 << 20, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 7919LL) % 251);
    RecordReader r(binary);
    int items = 0;
    while (r.ok() && !r.atEnd()) {
        r.readString();
        ++items;
    }
    EXPECT_LT(items, binary.size());  // every read consumed at least one byte

    RecordReader huge(QByteArray(8 << 20, ','));
    int reads = 0;
    while (huge.ok() && !huge.atEnd() && reads < 10'000'000) {
        huge.readNumber();
        ++reads;
    }
    EXPECT_TRUE(huge.atEnd());
}

TEST(RecordFormat, RoundTripKeepsEveryValue) {
    RecordWriter w;
    w.string("１×４　ホワイトウッド")
        .number(1.0 / 3)
        .number(-1e-9)
        .number(123456789.125)
        .boolean(true);
    w.endRecord();
    RecordReader r(w.bytes());
    EXPECT_EQ(r.readString(), "１×４　ホワイトウッド");
    EXPECT_EQ(r.readNumber(), 1.0 / 3);
    EXPECT_EQ(r.readNumber(), -1e-9);
    EXPECT_EQ(r.readNumber(), 123456789.125);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_TRUE(r.atEnd());
}

}  // namespace
