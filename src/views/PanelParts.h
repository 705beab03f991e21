// Small helpers that windows build their controls with.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

namespace kizamo {

// A widget of type W named `name` at (x, y) with size w × h, in pixels of its parent.
template <typename W>
W* MakeChild(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

inline QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                         int w, int h) {
    auto* label = MakeChild<QLabel>(parent, name, x, y, w, h);
    label->setText(text);
    return label;
}

inline QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int x,
                               int y, int w, int h) {
    auto* button = MakeChild<QPushButton>(parent, name, x, y, w, h);
    button->setText(text);
    // Enter in a length box confirms the length; it must never press a button of the window.
    button->setAutoDefault(false);
    return button;
}

// The name of element `index` of a control array, as "Command2(3)".
inline QString ArrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace kizamo
