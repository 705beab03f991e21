// Changing colour-table rows and storing them in color.tbl.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dialogs/ColorRows.h"

using namespace kizamo;

namespace {

TEST(ColorRows, OnlyRowsOneToTwentyChangeAndTheyReadBackFromTheFile) {
    ColorTable table{};
    SetBuiltInColors(table);
    const ColorTable builtIn = table;

    EXPECT_TRUE(SetRowColor(table, 1, ColorPart::Back, 0x00123456));
    EXPECT_TRUE(SetRowColor(table, 20, ColorPart::Text, 0xFF00FF00));  // the top byte is dropped
    EXPECT_FALSE(SetRowColor(table, 0, ColorPart::Back, 1));
    EXPECT_FALSE(SetRowColor(table, 21, ColorPart::Back, 1));
    EXPECT_EQ(table[1], (ColorRow{0x00123456, builtIn[1].ColorText}));
    EXPECT_EQ(table[20], (ColorRow{builtIn[20].ColorBack, 0x0000FF00}));
    EXPECT_EQ(table[21], builtIn[21]);
    EXPECT_EQ(table[0], builtIn[0]);

    QTemporaryDir dir;
    ASSERT_TRUE(WriteColorTable(dir.path(), table));
    ColorTable back{};
    SetBuiltInColors(back);
    ReadColorTable(dir.path(), back);
    EXPECT_EQ(back, table);
}

TEST(ColorRows, UnwritableFolderIsReported) {
    QTemporaryDir dir;
    ColorTable table{};
    EXPECT_FALSE(WriteColorTable(dir.filePath("no such folder"), table));
}

}  // namespace
