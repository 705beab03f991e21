// Splash window: a frameless card, centred on the screen, closed by its timer or by any key.
#include "app/SplashWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/Logo.h"
#include "app/ProductInfo.h"
#include "model/Settings.h"

namespace kizamo {

namespace {
QLabel* MakeLabel(const QString& name, const QString& text, int pointSize, bool bold,
                  const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
}  // namespace

SplashWindow::SplashWindow(Session& session, std::function<void()> openStartMenu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      openStartMenu_(std::move(openStartMenu)) {
    setObjectName(QStringLiteral("FrmSplash"));
    setWindowTitle(ProductTitle());
    ReadCaptionTable(session.AppFolder, session.Captions);

    auto* logo = new LogoWidget(this);
    logo->setFixedSize(170, 170);

    const QColor brown(104, 62, 26);
    auto* title =
        MakeLabel(QStringLiteral("lblProductName"), ProductTitle(), 40, true, brown, this);
    auto* platform = MakeLabel(QStringLiteral("lblPlatform"),
                               session.Captions.caption(2, QStringLiteral("for Windows")), 12,
                               false, brown, this);
    auto* version = MakeLabel(QStringLiteral("lblVersion"), QStringLiteral("Ver ") + VersionText(),
                              10, false, QColor(120, 96, 70), this);
    version->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    auto* text = new QVBoxLayout;
    text->addStretch();
    text->addWidget(title);
    text->addWidget(platform);
    text->addStretch();
    text->addWidget(version);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(28, 24, 28, 20);
    row->setSpacing(28);
    row->addWidget(logo, 0, Qt::AlignVCenter);
    row->addLayout(text, 1);
    setFixedSize(500, 260);
    setFocusPolicy(Qt::StrongFocus);

    shownFor_.start();
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::tick);
    timer_.start();
}

void SplashWindow::tick() {
    if (shownFor_.elapsed() > ShowMilliseconds) finish();
}

// Our choice: a key closes the splash early and still leads on to the start menu, as the timer
// would have a moment later.
void SplashWindow::keyPressEvent(QKeyEvent*) {
    finish();
}

void SplashWindow::finish() {
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    close();
    // The start menu may open the main window modally from its load; the splash is gone by then.
    if (openStartMenu_) openStartMenu_();
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    activateWindow();
    setFocus();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(255, 250, 238));
    background.setColorAt(1, QColor(241, 226, 196));
    p.fillRect(rect(), background);
    p.setPen(QPen(QColor(176, 124, 70), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
}

}  // namespace kizamo
