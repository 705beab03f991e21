// Layout and buttons of the copy and move dialogs; the pieces change in CopyMoveCommands.
#include "editing/CopyMoveDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/CalculatorDialog.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"
#include "model/Undo.h"
#include "views/PanelParts.h"
#include "views/ToolGlyphs.h"

namespace kizamo {
namespace {

constexpr int RepeatCountChoices = 20;

struct KindTexts {
    const char* title;
    const char* instruction;
    const char* start;
    const char* calcTitle;
    const char* calcPrompt;
};

const KindTexts CopyTexts{
    "コピー", "コピーしたい方向に寸法を入れてください。", "コピー開始", "木材のコピー先の距離",
    "木材のコピー先の距離をmmで入力してください。(式の記入も出来ます。例 1800-150 )"};
const KindTexts MoveTexts{
    "一括移動", "移動したい方向に寸法を入れてください。", "移動開始", "木材の移動距離",
    "木材の移動距離をmmで入力してください。(式の記入も出来ます。例 1800-150 )"};

const KindTexts& textsOf(ShiftKind kind) {
    return kind == ShiftKind::Copy ? CopyTexts : MoveTexts;
}

// Stands for the selection in the middle of the direction diagram.
QLabel* makeSelectionMark(QWidget* parent) {
    auto* mark = new QLabel(QStringLiteral("選択中の\n木材"), parent);
    mark->setAlignment(Qt::AlignCenter);
    mark->setFixedSize(86, 62);
    mark->setStyleSheet(QStringLiteral(
        "background: rgb(222, 184, 135); border: 1px solid rgb(139, 90, 43); color: rgb(70, 40, "
        "15);"));
    return mark;
}

}  // namespace

CopyMoveDialog::CopyMoveDialog(ShiftKind kind, Document& doc, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      kind_(kind),
      doc_(doc),
      prompter_(prompter) {
    const KindTexts& texts = textsOf(kind);
    setObjectName(kind == ShiftKind::Copy ? QStringLiteral("Copy_form")
                                          : QStringLiteral("Move_form"));
    setWindowTitle(QString::fromUtf8(texts.title));

    auto* instruction = new QLabel(QString::fromUtf8(texts.instruction), this);
    instruction->setObjectName(QStringLiteral("Label1"));

    // Front view directions around the selection, depth directions in a column of their own.
    auto* diagram = new QGridLayout;
    diagram->setHorizontalSpacing(10);
    diagram->setVerticalSpacing(6);
    diagram->addWidget(makeDistanceBox(DistanceBox::Up, QStringLiteral("↑ 上")), 0, 1,
                       Qt::AlignCenter);
    diagram->addWidget(makeDistanceBox(DistanceBox::Left, QStringLiteral("← 左")), 1, 0,
                       Qt::AlignCenter);
    diagram->addWidget(makeSelectionMark(this), 1, 1, Qt::AlignCenter);
    diagram->addWidget(makeDistanceBox(DistanceBox::Right, QStringLiteral("右 →")), 1, 2,
                       Qt::AlignCenter);
    diagram->addWidget(makeDistanceBox(DistanceBox::Down, QStringLiteral("↓ 下")), 2, 1,
                       Qt::AlignCenter);
    diagram->setColumnMinimumWidth(3, 16);
    diagram->addWidget(makeDistanceBox(DistanceBox::Back, QStringLiteral("↗ 奥")), 0, 4,
                       Qt::AlignCenter);
    diagram->addWidget(makeDistanceBox(DistanceBox::Front, QStringLiteral("↙ 手前")), 2, 4,
                       Qt::AlignCenter);

    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setContentsMargins(16, 12, 16, 12);
    main->setSpacing(10);
    main->addWidget(instruction);
    main->addLayout(diagram);

    if (kind == ShiftKind::Copy) {
        auto* countLabel = new QLabel(QStringLiteral("繰返し回数"), this);
        repeatCount_ = new QComboBox(this);
        repeatCount_->setObjectName(QStringLiteral("Combo1"));
        repeatCount_->setEditable(true);
        // What is typed stays as typed: no completion from the list, nothing added to it.
        repeatCount_->setCompleter(nullptr);
        repeatCount_->setInsertPolicy(QComboBox::NoInsert);
        for (int n = 1; n <= RepeatCountChoices; ++n) repeatCount_->addItem(QString::number(n));
        repeatCount_->setCurrentIndex(0);
        repeatCount_->setFixedWidth(64);
        countLabel->setBuddy(repeatCount_);

        facing_ = new QCheckBox(QStringLiteral("向かい合わせる"), this);
        facing_->setObjectName(QStringLiteral("Mukai_Check"));
        facing_->setToolTip(
            QStringLiteral("選択した木材を左右・上下・前後に折り返した向きで1組コピーします"));
        // A facing copy is made once, so the count has nothing to say meanwhile.
        connect(facing_, &QCheckBox::toggled, repeatCount_, &QWidget::setDisabled);

        auto* options = new QHBoxLayout;
        options->addWidget(countLabel);
        options->addWidget(repeatCount_);
        options->addSpacing(24);
        options->addWidget(facing_);
        options->addStretch(1);
        main->addLayout(options);
    }

    auto* startButton = new QPushButton(QString::fromUtf8(texts.start), this);
    startButton->setObjectName(QStringLiteral("Command1"));
    startButton->setDefault(true);
    connect(startButton, &QPushButton::clicked, this, &CopyMoveDialog::start);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {startButton, cancel}) b->setMinimumSize(96, 28);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(startButton);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    boxes_[static_cast<size_t>(DistanceBox::Right)]->setFocus();
}

QWidget* CopyMoveDialog::makeDistanceBox(DistanceBox box, const QString& caption) {
    const int index = static_cast<int>(box);
    auto* group = new QWidget(this);
    auto* label = new QLabel(caption, group);
    label->setAlignment(Qt::AlignCenter);

    QLineEdit* edit = new QLineEdit(QStringLiteral("0"), group);
    edit->setObjectName(ArrayName("Text1", index));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(76);
    label->setBuddy(edit);
    boxes_[static_cast<size_t>(index)] = edit;

    auto* calc = new QToolButton(group);
    calc->setObjectName(ArrayName("calc_btn", index));
    calc->setIcon(ToolIcon(ToolGlyph::Calculator));
    calc->setToolTip(QStringLiteral("簡易電卓"));
    calc->setFocusPolicy(Qt::NoFocus);
    connect(calc, &QToolButton::clicked, this, [this, box] { askCalculator(box); });

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(edit);
    row->addWidget(calc);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(label);
    column->addLayout(row);
    return group;
}

void CopyMoveDialog::askCalculator(DistanceBox box) {
    const KindTexts& texts = textsOf(kind_);
    const double result = RunCalculator(this, prompter_, QString::fromUtf8(texts.calcTitle),
                                        QString::fromUtf8(texts.calcPrompt));
    if (result > 0) boxes_[static_cast<size_t>(box)]->setText(PlainNumber(result));
}

void CopyMoveDialog::start() {
    DistanceTexts texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = boxes_[i]->text();
    const ShiftOffsets offsets = OffsetsFromBoxes(texts);

    if (kind_ == ShiftKind::Move) {
        outcome_ = {true, 0, MoveSelection(doc_, offsets)};
        accept();
        return;
    }
    const RepeatCopyResult copied =
        RepeatCopy(doc_, offsets, LeadingNumber(repeatCount_->currentText()), facing_->isChecked());
    if (!copied.refusal.isEmpty()) {
        // Nothing was copied; the user may lower the count and try again.
        prompter_.message(copied.refusal);
        return;
    }
    outcome_ = {true, copied.copies, 0};
    accept();
}

namespace {

CopyMoveOutcome runShiftDialog(ShiftKind kind, QWidget* parent, Document& doc, Prompter& prompter) {
    PushUndoSnapshot(doc);
    const int current = doc.CurrentPiece;
    doc.ListEventsEnabled = false;
    CopyMoveDialog dialog(kind, doc, prompter, parent);
    dialog.exec();
    doc.ListEventsEnabled = true;
    doc.CurrentPiece = current;
    return dialog.outcome();
}

}  // namespace

CopyMoveOutcome RunRepeatCopy(QWidget* parent, Document& doc, Prompter& prompter) {
    return runShiftDialog(ShiftKind::Copy, parent, doc, prompter);
}

CopyMoveOutcome RunBulkMove(QWidget* parent, Document& doc, Prompter& prompter) {
    return runShiftDialog(ShiftKind::Move, parent, doc, prompter);
}

}  // namespace kizamo
