// Plain Enter in a length box, and the window's keys while the box has the focus.
#include "app/LengthBox.h"

#include <QKeyEvent>

namespace kizamo {

namespace {

bool windowKey(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           pressed == QKeyCombination(Qt::CTRL, Qt::Key_S) ||
           pressed == QKeyCombination(Qt::CTRL, Qt::Key_O);
}

}  // namespace

void LengthBox::keyPressEvent(QKeyEvent* event) {
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && held == 0) {
        // What was typed is applied now; from here on the window's keys pass the box.
        setModified(false);
        emit confirmed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool LengthBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && !isModified() &&
        windowKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

}  // namespace kizamo
