// The colour table dialog with a scripted colour chooser: rows 1..20, OK stores, cancel does not.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "dialogs/ColorTableDialog.h"
#include "support/ScriptedPrompter.h"

using namespace kizamo;

namespace {

struct ColorWindow : ::testing::Test {
    QTemporaryDir dir;
    ColorTable table{};
    ColorTable builtIn{};
    ScriptedPrompter prompter;
    std::deque<std::optional<uint32_t>> choices;  // what the chooser answers, in order
    std::vector<uint32_t> offered;                // the colour each chooser opened with
    std::unique_ptr<ColorTableDialog> dialog;

    void SetUp() override {
        SetBuiltInColors(table);
        builtIn = table;
        ASSERT_TRUE(WriteColorTable(dir.path(), table));
        open(dir.path());
    }
    void TearDown() override { EXPECT_TRUE(prompter.allUsed()); }

    void open(const QString& folder) {
        ColorChooser chooser = [this](QWidget*, uint32_t initial, const QString&) {
            offered.push_back(initial);
            EXPECT_FALSE(choices.empty());
            if (choices.empty()) return std::optional<uint32_t>();
            const auto answer = choices.front();
            choices.pop_front();
            return answer;
        };
        dialog = std::make_unique<ColorTableDialog>(table, folder, prompter, chooser);
        dialog->show();
    }
    QByteArray colorFile() const {
        QFile file(dir.filePath("color.tbl"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void click(const QString& name) {
        auto* button = dialog->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QLabel* label(int row) {
        return dialog->findChild<QLabel*>(QStringLiteral("Label2(%1)").arg(row));
    }
};

TEST_F(ColorWindow, RowsShowTheirColoursAndOkStoresTheChange) {
    EXPECT_EQ(dialog->windowTitle(), "色の設定");
    for (int row = 1; row <= 20; ++row) {
        ASSERT_NE(label(row), nullptr) << row;
        EXPECT_EQ(label(row)->text(), QString::number(row));
        EXPECT_TRUE(label(row)->isVisible());
    }
    EXPECT_EQ(label(21), nullptr);
    EXPECT_EQ(label(1)->palette().color(QPalette::Window), QColor(239, 0, 0));
    EXPECT_EQ(label(1)->palette().color(QPalette::WindowText), QColor(255, 255, 255));

    choices = {0x00336699, std::nullopt};
    click("Command1(1)");
    click("Command2(1)");  // the chooser cancelled: the text colour stays
    EXPECT_EQ(offered, (std::vector<uint32_t>{239, 16777215}));
    EXPECT_EQ(table[1], (ColorRow{0x00336699, 16777215}));
    EXPECT_EQ(label(1)->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));

    click("cmdOK");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->stored());
    ColorTable back{};
    SetBuiltInColors(back);
    ReadColorTable(dir.path(), back);
    EXPECT_EQ(back[1], (ColorRow{0x00336699, 16777215}));
    EXPECT_EQ(back[2], builtIn[2]);
}

TEST_F(ColorWindow, CancelKeepsTheNewColourForThisRunButNotInTheFile) {
    const QByteArray before = colorFile();
    choices = {0x00010203};
    click("Command2(3)");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->stored());
    EXPECT_EQ(table[3].ColorText, 0x00010203u);
    EXPECT_EQ(colorFile(), before);
}

TEST_F(ColorWindow, OkThatCannotWriteTellsTheUser) {
    open(dir.filePath("missing"));
    prompter.answers = {Prompter::Answer::Ok};
    click("cmdOK");
    EXPECT_FALSE(dialog->stored());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains("color.tbl"));
}

}  // namespace
