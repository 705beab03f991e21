// The modal "簡易電卓" window that works a length out from an expression typed or clicked in.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kizamo {

class Prompter;

class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    CalculatorDialog(Prompter& prompter, const QString& title, const QString& prompt,
                     QWidget* parent = nullptr);

    // The accepted result in single precision; 0 until OK accepts a positive one.
    float calcResult() const { return result_; }

private:
    void compute();
    void acceptIfPositive();
    void append(const QString& text);
    void backspace();
    void showValue(double value);
    QPushButton* keyButton(const QString& caption, const QString& name);

    Prompter& prompter_;
    QLineEdit* expression_;
    QLabel* display_;
    double shown_ = 0;  // the number Label2 shows
    float result_ = 0;
};

// Opens the calculator modally with the caller's caption and prompt; 0 means cancelled.
double RunCalculator(QWidget* parent, Prompter& prompter, const QString& title,
                     const QString& prompt);

}  // namespace kizamo
