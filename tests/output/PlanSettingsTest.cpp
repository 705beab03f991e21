// The kerf and trim as typed, and plan.sys: read back as written, and first fit when it is broken.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "output/plan/PlanSettings.h"

using namespace kizamo;

namespace {

TEST(ParseAllowance, TakesPlainNumbersInRange) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"3.2", 3.2},  {" 10 ", 10}, {"", 0},     {"０．５", 0.5}, {"20", 20},
        {"20.01", {}}, {"-1", {}},   {"+1", {}},  {"1e1", {}},     {"3mm", {}},
        {"1,5", {}},   {".5", {}},   {"nan", {}}, {"inf", {}},     {"1.2.3", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseAllowance(QString::fromUtf8(c.text), MaxKerf), c.value);
    }
}

TEST(PlanSettings, RemembersTheChoicesAndForgetsABrokenFile) {
    QTemporaryDir folder;
    EXPECT_EQ(ReadPlanOptions(folder.path()), PlanOptions{});

    const PlanOptions chosen{.fewestBars = true, .kerf = 3.2, .trim = 12.5, .cheapest = true};
    ASSERT_TRUE(WritePlanOptions(folder.path(), chosen));
    EXPECT_EQ(ReadPlanOptions(folder.path()), chosen);

    // A file written before the cheapest choice existed keeps its three choices.
    {
        QFile file(folder.filePath(PlanSettingsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#TRUE#,3.2,12.5\r\n");
    }
    EXPECT_EQ(ReadPlanOptions(folder.path()),
              (PlanOptions{.fewestBars = true, .kerf = 3.2, .trim = 12.5}));

    const QByteArray broken[] = {"#TRUE#,3.2",   "#TRUE#,\"a\",1", "#TRUE#,21,0",
                                 "#FALSE#,1,-1", "#TRUE#,1,501",   ""};
    for (const QByteArray& bytes : broken) {
        SCOPED_TRACE(bytes.toStdString());
        QFile file(folder.filePath(PlanSettingsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes + "\r\n");
        file.close();
        EXPECT_EQ(ReadPlanOptions(folder.path()), PlanOptions{});
    }
}

}  // namespace
