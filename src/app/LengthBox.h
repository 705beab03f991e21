// A length text box that confirms its length with a plain Enter.
#pragma once

#include <QLineEdit>

namespace kizamo {

class LengthBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    // Enter (or Return) without Shift, Ctrl or Alt; the key goes no further.
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The window's undo, redo, save and load keys pass the box while it holds no typing that Enter
    // has not yet confirmed; with such typing the box keeps its own undo and redo.
    bool event(QEvent* event) override;
};

}  // namespace kizamo
