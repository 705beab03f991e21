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
};

}  // namespace kizamo
