// The message boxes' icons drawn by the program at whatever size and pixel ratio they are shown,
// so that they are as sharp on a scaled screen as on an unscaled one.
#pragma once

#include <QProxyStyle>

namespace kizamo {

// The application's style with the program's own message icons (question, information, warning,
// critical); everything else as the platform's style draws it.
class MessageIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace kizamo
