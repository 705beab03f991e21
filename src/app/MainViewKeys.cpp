// Main window: the shortcuts a desktop user expects, each doing what its toolbar button does.
#include <QKeySequence>
#include <QShortcut>

#include "app/MainView.h"
#include "app/Toolbar.h"
#include "app/ViewArea.h"
#include "app/ViewNavigator.h"
#include "editing/PieceCommands.h"

namespace kizamo {

// A text box with the focus keeps Delete and Ctrl+Z for its text (it claims them before any
// shortcut), and a disabled button ignores its shortcut as it ignores a click. The views' own
// keys (arrows, Space, Shift) and Enter in the length boxes take no modifier and stay theirs.
void MainView::connectKeys() {
    const std::pair<ToolbarButton, QKeySequence> shortcuts[] = {
        {ToolbarButton::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ToolbarButton::Load, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {ToolbarButton::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {ToolbarButton::Delete, QKeySequence(Qt::Key_Delete)},
        {ToolbarButton::SelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
    };
    for (const auto& [which, keys] : shortcuts) {
        QToolButton* button = ui_.toolbar->button(which);
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->toolTip(),
                                                         keys.toString(QKeySequence::NativeText)));
    }

    // Ctrl+Y and Ctrl+Shift+Z bring back what the undo button took back, while the undo button
    // can be used; like a step back, the editing frame shows the current piece's material then.
    QToolButton* undo = ui_.toolbar->button(ToolbarButton::Undo);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, undo] {
            if (!undo->isEnabled()) return;
            Refresh refresh = StepForwardOneStep(*doc_);
            if (refresh.List != PieceListChange::None) refresh.Frame = EditingFrame::Shown;
            screen_.apply(refresh);
        });
    }

    // Home shows the whole design; a text box keeps Home for its own cursor.
    auto* home = new QShortcut(QKeySequence(Qt::Key_Home), this);
    connect(home, &QShortcut::activated, ui_.viewArea->navigator(), &ViewNavigator::fitDesign);
}

}  // namespace kizamo
