// What the material boxes may hold before an entry is stored.
#include <gtest/gtest.h>

#include "dialogs/MaterialInput.h"
#include "model/Cp932Text.h"

using namespace kizamo;

namespace {

TEST(MaterialInput, FirstFaultIsReportedAndNothingIsGiven) {
    const QString badName = "名前が正しくありません。材料の名前に[ \" ]の文字や改行は使えません。";
    const struct {
        const char* what;
        MaterialBoxes boxes;  // name, maximum length, thickness, width, unit price
        QString refusal;
    } cases[] = {
        {"empty name comes first", {"", "0", "0", "0", ""}, MaterialNameMissingMessage},
        {"blank name", {"  ", "1880", "19", "89", "0"}, MaterialNameMissingMessage},
        {"empty maximum length", {"杉", "", "19", "89", "0"}, MaxLengthMissingMessage},
        {"word for a thickness", {"杉", "1880", "abc", "89", "0"}, ThicknessMissingMessage},
        {"zero width written with a point", {"杉", "1880", "19", "0.0", "0"}, WidthMissingMessage},
        {"quote in the name", {"2\"x4", "1880", "19", "89", "0"}, badName},
        {"line break in the name", {"2×\n4", "1880", "19", "89", "0"}, badName},
        {"deleted-entry marker as name", {"******DEL", "1880", "19", "89", "0"}, badName},
        {"letter the files cannot hold",
         {"Pin épicéa", "1880", "19", "89", "0"},
         UnencodableCharacterMessage(U'é')},
        {"unit after the number",
         {"杉", "1880", "19mm", "89", "0"},
         "「厚み」には数字だけを入れてください。"},
        {"negative width",
         {"杉", "1880", "19", "-89", "0"},
         "「幅」には数字だけを入れてください。"},
        {"exponent", {"杉", "2e3", "19", "89", "0"}, "「最大長」には数字だけを入れてください。"},
        {"empty price", {"杉", "1880", "19", "89", ""}, "「単価」には数字だけを入れてください。"},
        {"price in words",
         {"杉", "1880", "19", "89", "三百円"},
         "「単価」には数字だけを入れてください。"},
    };
    for (const auto& c : cases) {
        const MaterialCheck check = CheckMaterialInput(c.boxes);
        EXPECT_EQ(check.refusal, c.refusal) << c.what;
        EXPECT_FALSE(check.ok()) << c.what;
    }
}

TEST(MaterialInput, PlainNumbersMakeTheEntry) {
    // 〜 as Linux input methods type it has a twin the files hold.
    const MaterialCheck check = CheckMaterialInput({" 杉 1×4〜 ", "1820", " 12.5", ".5", "298"});
    ASSERT_TRUE(check.ok()) << check.refusal.toStdString();
    EXPECT_EQ(check.entry.Name, "杉 1×4〜");
    EXPECT_EQ(check.entry.MaxLength, 1820);
    EXPECT_EQ(check.entry.Thickness, 12.5);
    EXPECT_EQ(check.entry.Width, 0.5);
    EXPECT_EQ(check.entry.UnitPrice, 298);

    // An entry written into the boxes reads back as the same entry.
    const MaterialCheck again = CheckMaterialInput(BoxesOf(check.entry));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.entry.Name, check.entry.Name);
    EXPECT_EQ(again.entry.Thickness, 12.5);
    EXPECT_EQ(again.entry.Width, 0.5);
}

}  // namespace
