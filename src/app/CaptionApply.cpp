// Caption replacement for labels, buttons and group boxes.
#include "app/CaptionApply.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace kizamo {

void SetCaption(QWidget* widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A caption file is text, never markup: "<img src=…>" is shown as it is written.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    }
}

void ApplyCaptions(QWidget* root, const CaptionTable& table,
                   std::initializer_list<CaptionEntry> entries) {
    for (const auto& e : entries) {
        if (!table.gives(e.entry)) continue;  // the control keeps its built-in caption
        const QString name = QString::fromLatin1(e.objectName);
        QWidget* widget = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        if (widget) SetCaption(widget, table.Entries[static_cast<size_t>(e.entry)]);
    }
}

}  // namespace kizamo
