// Digit patterns, text-box values and plain numbers.
#include <gtest/gtest.h>

#include "model/NumberFormat.h"
#include "model/PieceList.h"

using namespace kizamo;

namespace {

TEST(NumberFormat, DigitPatterns) {
    const struct {
        double value;
        const char16_t* pattern;
        const char* expected;
    } cases[] = {
        {600, u" ###0", " 600"}, {0, u" ###0", " 0"},        {599.5, u"###0", "600"},
        {600.5, u"###0", "600"}, {-12, u"###0", "-12"},      {12345, u"###0", "12345"},
        {3, u"##0", "3"},        {1880, u"##,##0", "1,880"}, {1234567, u"#,###,##0", "1,234,567"},
        {0, u"##,##0", "0"},     {42, u"0000", "0042"},      {7, u"##0円", "7円"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDigits(c.value, c.pattern), QString::fromUtf8(c.expected))
            << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
}

TEST(NumberFormat, LeadingNumberOfATextBox) {
    const std::pair<const char*, double> cases[] = {
        {"19mm", 19}, {"abc", 0},      {"", 0},       {".5", 0.5}, {"0-300", 0}, {"-300", -300},
        {" 12", 12},  {"1 800", 1800}, {"2e3", 2000}, {"2mm", 2},  {"1e999", 0}, {"12.5.3", 12.5},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(QString(text)), value) << text;
}

TEST(NumberFormat, PlainNumbers) {
    const std::pair<double, const char*> cases[] = {
        {1650, "1650"},
        {0.5, "0.5"},
        {-2, "-2"},
        {1.0 / 3, "0.333333333333333"},
        {1e20, "100000000000000000000"},
        {0, "0"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PlainNumber(value), text) << value;
}

TEST(PieceList, LineTextsInBothForms) {
    Document doc;
    doc.Catalogue[1].Name = "2×4";
    doc.Pieces[3].MaterialIndex = 1;
    doc.Pieces[3].Length = 600;
    EXPECT_EQ(PieceListText(doc, 3), "3{ 2×4 } L= 600");
    EXPECT_EQ(PieceListText(doc, 3, LengthField::Plain), "3{ 2×4 } L=600");
    doc.Pieces[3].Length = 0;
    EXPECT_EQ(PieceListText(doc, 3), "3{ 2×4 } L= 0");
}

}  // namespace
