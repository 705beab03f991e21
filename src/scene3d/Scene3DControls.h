// The 3D panel under the 3D area (`Controls3D`): the four turn buttons, "回転ﾘｾｯﾄ", the size bar
// `size3d` between "小" and "大", and the turning timer `Timer1`. It only reports what the user
// does; the scene logic decides.
#pragma once

#include <QFrame>

#include "scene3d/Scene3DCommands.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace kizamo {

class Scene3DControls : public QFrame {
    Q_OBJECT
public:
    explicit Scene3DControls(QWidget* parent = nullptr);

    QPushButton* turnButton(TurnButton button) const;
    QPushButton* resetButton() const { return Command7_; }
    QScrollBar* sizeBar() const { return size3d_; }
    QTimer* timer() const { return Timer1_; }
    // Timer1 runs or stops, as the scene's state says.
    void setTimerRunning(bool running);

signals:
    void turnPressed(TurnButton button);
    void turnReleased(TurnButton button);
    void turnClicked(TurnButton button);
    void resetClicked();
    void sizeChanged(int value);
    void timerTicked();

private:
    QPushButton* Command5_ = nullptr;   // 左回転
    QPushButton* Command6_ = nullptr;   // 右回転
    QPushButton* Command33_ = nullptr;  // 上回転
    QPushButton* Command34_ = nullptr;  // 下回転
    QPushButton* Command7_ = nullptr;   // 回転ﾘｾｯﾄ
    QScrollBar* size3d_ = nullptr;
    QTimer* Timer1_ = nullptr;
};

}  // namespace kizamo
