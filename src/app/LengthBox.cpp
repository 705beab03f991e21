// Plain Enter in a length box.
#include "app/LengthBox.h"

#include <QKeyEvent>

namespace kizamo {

void LengthBox::keyPressEvent(QKeyEvent* event) {
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && held == 0) {
        emit confirmed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace kizamo
