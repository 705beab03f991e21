// Logo painting: a stool of three boards with wood grain, on a soft shadow.
#include "app/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kizamo {

namespace {

const QColor Light(222, 176, 118);
const QColor Mid(196, 140, 82);
const QColor Dark(150, 98, 52);
const QColor Grain(120, 74, 36, 110);
const QColor Edge(96, 60, 28);

// One board with a light-to-dark fill along its short side and a few grain lines along its long
// side.
void PaintBoard(QPainter& p, const QRectF& r, bool alongX) {
    QLinearGradient fill(r.topLeft(), alongX ? r.bottomLeft() : r.topRight());
    fill.setColorAt(0, Light);
    fill.setColorAt(1, Mid);
    p.setPen(QPen(Edge, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 1.5, 1.5);

    p.setPen(QPen(Grain, 0.9));
    p.setBrush(Qt::NoBrush);
    const int lines = 3;
    for (int i = 1; i <= lines; ++i) {
        const double t = double(i) / (lines + 1);
        QPainterPath grain;
        if (alongX) {
            const double y = r.top() + r.height() * t;
            grain.moveTo(r.left() + 3, y);
            grain.cubicTo(r.left() + r.width() * 0.35, y - r.height() * 0.18,
                          r.left() + r.width() * 0.65, y + r.height() * 0.18, r.right() - 3, y);
        } else {
            const double x = r.left() + r.width() * t;
            grain.moveTo(x, r.top() + 3);
            grain.cubicTo(x + r.width() * 0.18, r.top() + r.height() * 0.35, x - r.width() * 0.18,
                          r.top() + r.height() * 0.65, x, r.bottom() - 3);
        }
        p.drawPath(grain);
    }
}

}  // namespace

void PaintLogo(QPainter& p, const QRectF& area) {
    // Drawn in a 100 x 100 box, centred in the area.
    const double side = qMin(area.width(), area.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(14, 86, 72, 9));

    // Legs first so the seat and the stretcher lie over them.
    PaintBoard(p, QRectF(22, 36, 11, 54), false);
    PaintBoard(p, QRectF(67, 36, 11, 54), false);
    PaintBoard(p, QRectF(30, 62, 40, 8), true);

    // The seat, with its front edge showing as a darker strip.
    PaintBoard(p, QRectF(10, 22, 80, 12), true);
    p.setPen(QPen(Edge, 1.2));
    p.setBrush(Dark);
    p.drawRoundedRect(QRectF(10, 33, 80, 5), 1.5, 1.5);
    p.restore();
}

LogoWidget::LogoWidget(QWidget* parent) : QWidget(parent) {}

void LogoWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintLogo(painter, rect());
}

}  // namespace kizamo
