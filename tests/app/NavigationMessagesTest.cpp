// The operation guide's texts by message number.
#include <gtest/gtest.h>

#include "app/NavigationMessages.h"

using namespace kizamo;

TEST(NavigationMessages, TextsByNumberWithLinesJoinedByCarriageReturns) {
    const auto over = NavigationMessageFor(2);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->bottom, "");
    EXPECT_EQ(over->leftClick,
              "中心付近を左ｸﾘｯｸしたままマウスを移動すると木を移動できます。\r"
              "木の端で左ｸﾘｯｸしたまま移動すると長さを変更できます。");
    EXPECT_EQ(over->rightClick, "[右クリック]は使えません。");

    const auto top = NavigationMessageFor(4);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->bottom,
              "真上から見た図です。\r[Shiftキ－]を押しながら[方向キー]を押すと、\r"
              "寸法指定で移動出来ます。");
    EXPECT_EQ(top->rightClick, "図面を縮小します。");
    EXPECT_EQ(NavigationMessageFor(13)->bottom, NavigationMessageFor(12)->bottom);
}

TEST(NavigationMessages, NumbersOutsideTheTableHaveNoMessage) {
    for (int number : {0, 17, 23, -1, 32767}) EXPECT_FALSE(NavigationMessageFor(number)) << number;
}
