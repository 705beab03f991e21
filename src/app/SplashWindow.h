// The splash shown at start: logo, product title, platform line and version; it hands over to
// the start menu after two seconds.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "model/Session.h"

class QLabel;

namespace kizamo {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the caption table into the session. `openStartMenu` runs once, after the splash has
    // closed.
    SplashWindow(Session& session, std::function<void()> openStartMenu, QWidget* parent = nullptr);

    static constexpr int ShowMilliseconds = 2000;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tick();
    void finish();

    std::function<void()> openStartMenu_;
    QElapsedTimer shownFor_;
    QTimer timer_;
    bool finished_ = false;
};

}  // namespace kizamo
