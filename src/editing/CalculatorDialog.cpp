// The calculator window: an expression line, its result and a keypad of digits and operators.
#include "editing/CalculatorDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "editing/Calculator.h"
#include "model/Prompter.h"

namespace kizamo {

namespace {
constexpr int KeyWidth = 44;
constexpr int KeyHeight = 32;
}  // namespace

CalculatorDialog::CalculatorDialog(Prompter& prompter, const QString& title, const QString& prompt,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompter_(prompter) {
    setWindowTitle(title.isEmpty() ? QStringLiteral("簡易電卓") : title);

    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName("Label1");
    promptLabel->setWordWrap(true);

    expression_ = new QLineEdit(this);
    expression_->setObjectName("Text1");
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    expression_->setFont(big);

    auto* smallEquals = new QPushButton("=", this);
    smallEquals->setObjectName("Command2");
    smallEquals->setAutoDefault(false);
    smallEquals->setFixedWidth(32);
    connect(smallEquals, &QPushButton::clicked, this, &CalculatorDialog::compute);

    display_ = new QLabel(this);
    display_->setObjectName("Label2");
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    display_->setAutoFillBackground(true);
    QPalette displayColours = display_->palette();
    displayColours.setColor(QPalette::Window, Qt::white);
    displayColours.setColor(QPalette::WindowText, Qt::blue);
    display_->setPalette(displayColours);
    QFont displayFont = big;
    displayFont.setBold(true);
    display_->setFont(displayFont);
    display_->setMargin(4);
    display_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Keypad on the left, OK and cancel on the right with the big "=" under them:
    //   CLR BS  (  )    OK
    //   7   8   9  /    ｷｬﾝｾﾙ
    //   4   5   6  *
    //   1   2   3  -    =
    //   0 ----  .  +    =
    auto* keys = new QGridLayout;
    keys->setSpacing(4);
    const struct {
        const char* caption;
        int index;  // Command3(index)
        int row, col;
    } keyCells[] = {
        {"CLR", 10, 0, 0}, {"BS", 11, 0, 1}, {"(", 16, 0, 2}, {")", 17, 0, 3}, {"7", 7, 1, 0},
        {"8", 8, 1, 1},    {"9", 9, 1, 2},   {"/", 15, 1, 3}, {"4", 4, 2, 0},  {"5", 5, 2, 1},
        {"6", 6, 2, 2},    {"*", 14, 2, 3},  {"1", 1, 3, 0},  {"2", 2, 3, 1},  {"3", 3, 3, 2},
        {"-", 13, 3, 3},   {"0", 0, 4, 0},   {".", 18, 4, 2}, {"+", 12, 4, 3},
    };
    for (const auto& cell : keyCells) {
        QPushButton* key = keyButton(cell.caption, QStringLiteral("Command3_%1").arg(cell.index));
        if (cell.index == 0) {
            key->setFixedWidth(2 * KeyWidth + keys->horizontalSpacing());
            keys->addWidget(key, cell.row, cell.col, 1, 2);
        } else {
            keys->addWidget(key, cell.row, cell.col);
        }
        if (cell.index == 10) connect(key, &QPushButton::clicked, expression_, &QLineEdit::clear);
        if (cell.index == 11)
            connect(key, &QPushButton::clicked, this, &CalculatorDialog::backspace);
    }
    keys->setColumnMinimumWidth(4, 8);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CalculatorDialog::acceptIfPositive);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("CancelButton");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* equals = new QPushButton("=", this);
    equals->setObjectName("Command1");
    equals->setDefault(true);  // Enter in the expression line computes
    equals->setFocusPolicy(Qt::NoFocus);
    QFont equalsFont = equals->font();
    equalsFont.setBold(true);
    equalsFont.setPointSizeF(equalsFont.pointSizeF() * 1.5);
    equals->setFont(equalsFont);
    connect(equals, &QPushButton::clicked, this, &CalculatorDialog::compute);

    for (QPushButton* b : {ok, cancel, equals}) b->setFixedWidth(2 * KeyWidth);
    ok->setFixedHeight(KeyHeight);
    cancel->setFixedHeight(KeyHeight);
    equals->setFixedHeight(2 * KeyHeight + keys->verticalSpacing());
    keys->addWidget(ok, 0, 5);
    keys->addWidget(cancel, 1, 5);
    keys->addWidget(equals, 3, 5, 2, 1);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(expression_, 1);
    entryRow->addWidget(smallEquals);

    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setSpacing(6);
    main->addWidget(promptLabel);
    main->addLayout(entryRow);
    main->addWidget(display_);
    main->addSpacing(4);
    main->addLayout(keys);

    showValue(0);
    expression_->setFocus();
}

QPushButton* CalculatorDialog::keyButton(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // The expression line keeps the focus, so typing and clicking can be mixed.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(KeyWidth, KeyHeight);
    if (caption.size() == 1) {
        QFont keyFont = button->font();
        keyFont.setPointSizeF(keyFont.pointSizeF() * 1.25);
        button->setFont(keyFont);
        connect(button, &QPushButton::clicked, this, [this, caption] { append(caption); });
    }
    return button;
}

void CalculatorDialog::append(const QString& text) {
    expression_->setText(expression_->text() + text);
}

void CalculatorDialog::backspace() {
    const QString text = expression_->text();
    if (text.isEmpty()) return;
    expression_->setText(text.chopped(text.back().isLowSurrogate() && text.size() > 1 ? 2 : 1));
}

void CalculatorDialog::showValue(double value) {
    shown_ = value;
    display_->setText(QString::number(value, 'g', 15));
}

void CalculatorDialog::compute() {
    if (expression_->text().isEmpty()) return;
    const CalcOutcome outcome = EvaluateExpression(expression_->text());
    for (const QString& message : outcome.messages) prompter_.message(message);
    showValue(outcome.value);
}

void CalculatorDialog::acceptIfPositive() {
    if (shown_ == 0) compute();
    // A positive value too small or too large for single precision is no usable length either.
    const float value = static_cast<float>(shown_);
    if (!(value > 0) || std::isinf(value)) {
        prompter_.message(NotPositiveMessage);
        return;
    }
    result_ = value;
    accept();
}

double RunCalculator(QWidget* parent, Prompter& prompter, const QString& title,
                     const QString& prompt) {
    CalculatorDialog dialog(prompter, title, prompt, parent);
    dialog.exec();
    return dialog.calcResult();
}

}  // namespace kizamo
