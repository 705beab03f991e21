// The turn buttons, the turn reset, the size bar and the turning timer.
#include "scene3d/Scene3DControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kizamo {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

Scene3DControls::Scene3DControls(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Controls3D"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    Command5_ = MakeButton(this, "Command5", QStringLiteral("左回転"));
    Command6_ = MakeButton(this, "Command6", QStringLiteral("右回転"));
    Command33_ = MakeButton(this, "Command33", QStringLiteral("上回転"));
    Command34_ = MakeButton(this, "Command34", QStringLiteral("下回転"));
    Command7_ = MakeButton(this, "Command7", QStringLiteral("回転ﾘｾｯﾄ"));

    size3d_ = new QScrollBar(Qt::Horizontal, this);
    size3d_->setObjectName(QStringLiteral("size3d"));
    size3d_->setToolTip(QStringLiteral("３Ｄサイズ変更"));  // the bar's caption, shown on hover
    size3d_->setRange(Size3dMinimum, Size3dMaximum);
    size3d_->setPageStep(Size3dLargeChange);
    size3d_->setValue(Size3dStart);
    auto* small = new QLabel(QStringLiteral("小"), this);
    small->setObjectName(QStringLiteral("Label18(0)"));
    auto* large = new QLabel(QStringLiteral("大"), this);
    large->setObjectName(QStringLiteral("Label18(1)"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* b : {Command5_, Command6_, Command33_, Command34_, Command7_})
        buttons->addWidget(b);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(small);
    sizeRow->addWidget(size3d_, 1);
    sizeRow->addWidget(large);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(4);
    rows->addLayout(buttons);
    rows->addLayout(sizeRow);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(TurnTimerIntervalMs);
    connect(Timer1_, &QTimer::timeout, this, &Scene3DControls::timerTicked);

    for (TurnButton which :
         {TurnButton::Left, TurnButton::Right, TurnButton::Up, TurnButton::Down}) {
        QPushButton* b = turnButton(which);
        connect(b, &QPushButton::pressed, this, [this, which] { emit turnPressed(which); });
        connect(b, &QPushButton::released, this, [this, which] { emit turnReleased(which); });
        connect(b, &QPushButton::clicked, this, [this, which] { emit turnClicked(which); });
    }
    connect(Command7_, &QPushButton::clicked, this, &Scene3DControls::resetClicked);
    connect(size3d_, &QScrollBar::valueChanged, this, &Scene3DControls::sizeChanged);
}

QPushButton* Scene3DControls::turnButton(TurnButton button) const {
    switch (button) {
        case TurnButton::Left:
            return Command5_;
        case TurnButton::Right:
            return Command6_;
        case TurnButton::Up:
            return Command33_;
        case TurnButton::Down:
            return Command34_;
    }
    return nullptr;
}

void Scene3DControls::setTimerRunning(bool running) {
    if (running && !Timer1_->isActive()) Timer1_->start();
    if (!running) Timer1_->stop();
}

}  // namespace kizamo
