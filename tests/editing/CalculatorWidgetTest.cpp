// The calculator window driven through its real buttons and keys: computing, accepting, messages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editing/Calculator.h"
#include "editing/CalculatorDialog.h"
#include "support/ScriptedPrompter.h"

using namespace kizamo;

namespace {

struct CalculatorWindow : ::testing::Test {
    ScriptedPrompter prompter;
    CalculatorDialog dialog{prompter, QStringLiteral("木材の長さ"), QStringLiteral("長さを入力")};

    void SetUp() override { dialog.show(); }
    void TearDown() override { EXPECT_TRUE(prompter.allUsed()); }

    QPushButton* button(const char* name) {
        auto* b = dialog.findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Presses the keypad keys for each character of keys.
    void press(const QString& keys) {
        const QString order = "0123456789__+-*/().";
        for (QChar c : keys) {
            const int index = order.indexOf(c);
            ASSERT_GE(index, 0) << c.toLatin1();
            click(QStringLiteral("Command3_%1").arg(index).toLatin1().constData());
        }
    }
    QLineEdit* expression() { return dialog.findChild<QLineEdit*>("Text1"); }
    QString shown() { return dialog.findChild<QLabel*>("Label2")->text(); }
};

TEST_F(CalculatorWindow, OpensEmptyWithTheCallersCaptionAndPrompt) {
    EXPECT_EQ(dialog.windowTitle(), "木材の長さ");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "長さを入力");
    EXPECT_TRUE(expression()->text().isEmpty());
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(dialog.calcResult(), 0);
}

TEST_F(CalculatorWindow, KeypadExpressionComputesAndOkAcceptsIt) {
    press("1800-150");
    EXPECT_EQ(expression()->text(), "1800-150");
    click("Command1");
    EXPECT_EQ(shown(), "1650");
    click("OKButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.calcResult(), 1650.0f);
}

TEST_F(CalculatorWindow, EveryKeyAppendsItsCharacterAndClearAndBackspaceEdit) {
    press("0123456789+-*/().");
    EXPECT_EQ(expression()->text(), "0123456789+-*/().");
    click("Command3_11");
    click("Command3_11");
    EXPECT_EQ(expression()->text(), "0123456789+-*/(");
    click("Command3_10");
    EXPECT_TRUE(expression()->text().isEmpty());
    click("Command3_11");  // nothing left to delete
    EXPECT_TRUE(expression()->text().isEmpty());
}

TEST_F(CalculatorWindow, OkWithoutEqualsComputesFirstAndKeepsTheFraction) {
    QTest::keyClicks(expression(), "(900-2*19)/2 + 0.5");
    click("OKButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.calcResult(), 431.5f);
}

TEST_F(CalculatorWindow, EnterInTheExpressionComputesWithoutClosing) {
    QTest::keyClicks(expression(), "2 * 3");
    QTest::keyClick(expression(), Qt::Key_Return);
    EXPECT_EQ(shown(), "6");
    EXPECT_TRUE(dialog.isVisible());
    click("Command2");  // the small "=" gives the same
    EXPECT_EQ(shown(), "6");
}

TEST_F(CalculatorWindow, ZeroOrNegativeResultsAreRefusedWithAMessage) {
    for (const char* text : {"1-5", "1/0", "0"}) {
        SCOPED_TRACE(text);
        expression()->setText(text);
        prompter.answers.push_back(Prompter::Answer::Ok);
        click("OKButton");
        ASSERT_FALSE(prompter.messages.isEmpty());
        EXPECT_EQ(prompter.messages.takeLast(), NotPositiveMessage);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.calcResult(), 0);
    }
}

TEST_F(CalculatorWindow, ClearThenOkShowsTheZeroMessage) {
    press("25");
    click("Command3_10");
    prompter.answers.push_back(Prompter::Answer::Ok);
    click("OKButton");
    EXPECT_EQ(prompter.messages, QStringList{NotPositiveMessage});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CalculatorWindow, ExpressionMessagesComeBeforeTheZeroMessage) {
    QTest::keyClicks(expression(), "12.5.3");
    prompter.answers.push_back(Prompter::Answer::Ok);
    click("Command1");
    EXPECT_EQ(prompter.messages, QStringList{TwoPointsMessage});
    EXPECT_EQ(shown(), "0");

    // The result still reads 0, so OK computes again before refusing.
    prompter.answers.insert(prompter.answers.end(), 2, Prompter::Answer::Ok);
    click("OKButton");
    EXPECT_EQ(prompter.messages,
              (QStringList{TwoPointsMessage, TwoPointsMessage, NotPositiveMessage}));
    EXPECT_TRUE(dialog.isVisible());

    expression()->setText("40mm");
    prompter.answers.insert(prompter.answers.end(), 2, Prompter::Answer::Ok);
    click("OKButton");
    EXPECT_EQ(prompter.messages.mid(3), QStringList(2, "m" + UnusableCharacterSuffix));
    EXPECT_EQ(dialog.calcResult(), 40.0f);
}

TEST_F(CalculatorWindow, CancelReturnsZeroEvenAfterAResult) {
    press("300");
    click("Command1");
    EXPECT_EQ(shown(), "300");
    click("CancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.calcResult(), 0);
}

// RunCalculator blocks in exec(); the clicks are queued to run inside its event loop.
double RunWith(ScriptedPrompter& prompter, const std::vector<const char*>& clicks) {
    QTimer::singleShot(0, [&clicks] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->windowTitle(), "棚板");
        for (const char* name : clicks) {
            auto* b = modal->findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            QTest::mouseClick(b, Qt::LeftButton);
        }
        if (modal->isVisible()) modal->close();  // never leave the loop waiting
    });
    return RunCalculator(nullptr, prompter, QStringLiteral("棚板"), QStringLiteral("長さ"));
}

TEST(RunCalculator, ReturnsTheAcceptedValueOrZeroWhenCancelled) {
    ScriptedPrompter prompter;
    EXPECT_EQ(RunWith(prompter, {"Command3_9", "Command3_0", "Command3_0", "Command3_15",
                                 "Command3_2", "OKButton"}),
              450);
    EXPECT_EQ(RunWith(prompter, {"Command3_7", "Command1", "CancelButton"}), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

}  // namespace
