// Builds the toolbar from one table of buttons, group by group from the left.
#include "app/Toolbar.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QShortcut>

#include "views/PanelParts.h"
#include "views/ToolGlyphs.h"

namespace kizamo {

namespace {

constexpr int Height = 44;  // pixels; the views start right under it
constexpr int ButtonSize = 36;
constexpr int ButtonStep = 38;
constexpr int ButtonTop = 4;
constexpr int AddLeft = 2;
constexpr int FrameLeft = 42;
constexpr int FramePadding = 4;
constexpr int CounterWidth = 24;  // room for the undo counter right of the undo button

struct ButtonRow {
    ToolbarButton button;
    const char* name;
    ToolGlyph glyph;
    const char* tip;
    int gapBefore;  // pixels between this button and the group before it
};

constexpr ButtonRow AddButton{ToolbarButton::Add, "Command26", ToolGlyph::AddPiece, "追加", 0};

constexpr ButtonRow FrameButtons[] = {
    {ToolbarButton::Copy, "Command2(1)", ToolGlyph::Copy, "コピー", 0},
    {ToolbarButton::Delete, "Command2(2)", ToolGlyph::Delete, "削除", 0},
    {ToolbarButton::Rotate, "Command2(3)", ToolGlyph::Rotate, "回転", 0},
    {ToolbarButton::Undo, "Command2(4)", ToolGlyph::Undo, "１段階戻る", 0},
    {ToolbarButton::RepeatCopy, "Command2(5)", ToolGlyph::RepeatCopy, "複数コピー", CounterWidth},
    {ToolbarButton::BulkMove, "Command2(6)", ToolGlyph::Move, "移動", 0},
    {ToolbarButton::SelectAll, "Command2(7)", ToolGlyph::SelectAll, "全て選択", 0},
    {ToolbarButton::DimensionLines, "Command2(8)", ToolGlyph::DimensionLines, "寸法線モード", 0},
};

constexpr ButtonRow RowButtons[] = {
    {ToolbarButton::Save, "save_btn", ToolGlyph::Save, "保管", 8},
    {ToolbarButton::Load, "load_btn", ToolGlyph::Load, "読出し", 0},
    {ToolbarButton::Assembly, "Command11", ToolGlyph::Assembly, "組立図", 10},
    {ToolbarButton::CuttingPlan, "Command14", ToolGlyph::CuttingPlan, "材料取り", 0},
    {ToolbarButton::OverlapCheck, "Command13", ToolGlyph::OverlapCheck, "重なりチェック", 0},
    {ToolbarButton::Help, "help_btn", ToolGlyph::Help, "ヘルプ", 10},
};

}  // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Toolbar"));
    const auto make = [this](QWidget* on, const ButtonRow& row, int x) {
        auto* button = MakeChild<QToolButton>(on, QString::fromLatin1(row.name), x, ButtonTop,
                                              ButtonSize, ButtonSize);
        button->setIcon(ToolIcon(row.glyph));
        button->setIconSize(QSize(24, 24));
        button->setToolTip(QString::fromUtf8(row.tip));
        button->setAutoRaise(true);
        buttons_[static_cast<size_t>(row.button)] = button;
    };
    make(this, AddButton, AddLeft);

    frame_ = MakeChild<QFrame>(this, QStringLiteral("Frame7"), FrameLeft, 0, 0, Height);
    int x = FramePadding;
    for (const ButtonRow& row : FrameButtons) {
        x += row.gapBefore;
        make(frame_, row, x);
        x += ButtonStep;
    }
    // The counter stands in the room left before the repeat copy button.
    const int counterLeft = button(ToolbarButton::Undo)->geometry().right() + 1;
    undoDepth_ = MakeLabel(frame_, QStringLiteral("Label32"), QString(), counterLeft, 14, 22, 16);
    redoSteps_ = MakeLabel(frame_, QStringLiteral("RedoSteps"), QString(), counterLeft - 2, 29,
                           CounterWidth, 15);
    redoSteps_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    redoSteps_->hide();
    frame_->resize(x - ButtonStep + ButtonSize + FramePadding, Height);
    frame_->setEnabled(false);
    frame_->installEventFilter(this);

    x = frame_->geometry().right() + 1;
    for (const ButtonRow& row : RowButtons) {
        x += row.gapBefore;
        make(this, row, x);
        x += ButtonStep;
    }
    resize(x - ButtonStep + ButtonSize, Height);

    QToolButton* help = button(ToolbarButton::Help);
    connect(help, &QToolButton::clicked, this, &Toolbar::openManual);
    // F1 works wherever the focus is in the main window, also while the dimension-line mode
    // covers this row.
    const QKeySequence keys(Qt::Key_F1);
    auto* f1 = new QShortcut(keys, this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &Toolbar::openManual);
    help->setToolTip(
        QStringLiteral("%1 (%2)").arg(help->toolTip(), keys.toString(QKeySequence::NativeText)));
}

void Toolbar::openManual() {
    OpenUserManual(manual_);
}

void Toolbar::setEditingEnabled(bool enabled) {
    frame_->setEnabled(enabled);
    for (const ButtonRow& row : FrameButtons) button(row.button)->setEnabled(enabled);
}

void Toolbar::showUndoDepth(int depth, int forward) {
    undoDepth_->setText(QString::number(depth));
    undoDepth_->repaint();
    redoSteps_->setText(QStringLiteral("↷%1").arg(forward));
    redoSteps_->setToolTip(QStringLiteral("Ctrl+Yでやり直せる段階: %1").arg(forward));
    redoSteps_->setVisible(forward > 0);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        emit pointerOverFrame();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kizamo
