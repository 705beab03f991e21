// Button pictures: boards, arrows and simple office symbols on a 24 x 24 grid.
#include "views/ToolGlyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace kizamo {

namespace {

const QColor WoodLight(226, 182, 120);
const QColor WoodDark(150, 98, 52);
const QColor Ink(60, 64, 72);
const QColor Blue(40, 110, 200);
const QColor Green(46, 150, 70);
const QColor Red(210, 50, 50);

void Board(QPainter& p, const QRectF& r) {
    p.setPen(QPen(WoodDark, 1.2));
    p.setBrush(WoodLight);
    p.drawRoundedRect(r, 1.2, 1.2);
    p.setPen(QPen(QColor(150, 98, 52, 120), 0.8));
    const bool alongX = r.width() >= r.height();
    if (alongX) {
        p.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y()));
    } else {
        p.drawLine(QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x(), r.bottom() - 2));
    }
}

// A filled arrow head at `tip`, pointing along `angle` (radians, screen coordinates).
void ArrowHead(QPainter& p, QPointF tip, double angle, const QColor& colour, double size = 4.5) {
    const QPointF back(std::cos(angle) * size, std::sin(angle) * size);
    const QPointF side(-std::sin(angle) * size * 0.6, std::cos(angle) * size * 0.6);
    QPolygonF head;
    head << tip << tip - back + side << tip - back - side;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void Plus(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    const double a = radius * 0.55;
    p.drawLine(centre - QPointF(a, 0), centre + QPointF(a, 0));
    p.drawLine(centre - QPointF(0, a), centre + QPointF(0, a));
}

void Draw(QPainter& p, ToolGlyph glyph) {
    switch (glyph) {
        case ToolGlyph::AddPiece:
            Board(p, QRectF(2, 9, 17, 6));
            Plus(p, QPointF(17.5, 16.5), 5.5, Green);
            break;
        case ToolGlyph::Copy:
            Board(p, QRectF(2, 5, 15, 6));
            Board(p, QRectF(7, 13, 15, 6));
            ArrowHead(p, QPointF(8, 14), -2.2, Blue, 3.5);
            break;
        case ToolGlyph::Delete:
            Board(p, QRectF(2, 9, 20, 6));
            p.setPen(QPen(Red, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7, 5), QPointF(17, 19));
            p.drawLine(QPointF(17, 5), QPointF(7, 19));
            break;
        case ToolGlyph::Rotate: {
            Board(p, QRectF(9.5, 6, 5, 12));
            p.setPen(QPen(Blue, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(3, 3, 18, 18), 200 * 16, 250 * 16);
            const double a = (200 + 250) * M_PI / 180.0;
            ArrowHead(p, QPointF(12 + 9 * std::cos(a), 12 - 9 * std::sin(a)), a - M_PI / 2 + 0.3,
                      Blue);
            break;
        }
        case ToolGlyph::Undo: {
            QPainterPath path;
            path.moveTo(20, 19);
            path.cubicTo(21, 10, 14, 7, 6, 9);
            p.setPen(QPen(Blue, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            ArrowHead(p, QPointF(3, 9.5), M_PI - 0.1, Blue, 5.5);
            break;
        }
        case ToolGlyph::RepeatCopy:
            Board(p, QRectF(2, 3, 12, 5));
            Board(p, QRectF(6, 10, 12, 5));
            Board(p, QRectF(10, 17, 12, 5));
            break;
        case ToolGlyph::Move:
            p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, 5), QPointF(12, 19));
            p.drawLine(QPointF(5, 12), QPointF(19, 12));
            ArrowHead(p, QPointF(12, 2), -M_PI / 2, Ink);
            ArrowHead(p, QPointF(12, 22), M_PI / 2, Ink);
            ArrowHead(p, QPointF(2, 12), M_PI, Ink);
            ArrowHead(p, QPointF(22, 12), 0, Ink);
            break;
        case ToolGlyph::SelectAll:
            Board(p, QRectF(6, 6, 12, 4));
            Board(p, QRectF(6, 13, 12, 4));
            p.setPen(QPen(Blue, 1.4, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(2.5, 2.5, 19, 18));
            break;
        case ToolGlyph::DimensionLines:
            p.setPen(QPen(Ink, 1.4));
            p.drawLine(QPointF(3, 6), QPointF(3, 18));
            p.drawLine(QPointF(21, 6), QPointF(21, 18));
            p.drawLine(QPointF(6, 12), QPointF(18, 12));
            ArrowHead(p, QPointF(3.8, 12), M_PI, Ink, 4);
            ArrowHead(p, QPointF(20.2, 12), 0, Ink, 4);
            p.setPen(QPen(Blue, 1.2));
            p.drawLine(QPointF(9, 6), QPointF(15, 6));
            p.drawLine(QPointF(9, 18), QPointF(15, 18));
            break;
        case ToolGlyph::Save:
            p.setPen(QPen(QColor(30, 70, 140), 1.2));
            p.setBrush(Blue);
            p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(6, 3.6, 12, 7));
            p.setBrush(QColor(220, 225, 235));
            p.drawRect(QRectF(7, 14, 10, 7));
            p.setBrush(Ink);
            p.drawRect(QRectF(14, 4.6, 2.5, 5));
            break;
        case ToolGlyph::Load:
            p.setPen(QPen(QColor(170, 120, 20), 1.2));
            p.setBrush(QColor(240, 190, 70));
            p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(9, 6), QPointF(11, 8), QPointF(20, 8),
                                     QPointF(20, 19), QPointF(2, 19)}));
            p.setBrush(QColor(252, 215, 110));
            p.drawPolygon(
                QPolygonF({QPointF(5, 11), QPointF(23, 11), QPointF(20, 19), QPointF(2, 19)}));
            break;
        case ToolGlyph::Assembly: {
            // A box seen from above and the side: three faces of a small cabinet.
            const QPointF top[] = {{12, 3}, {21, 7.5}, {12, 12}, {3, 7.5}};
            const QPointF left[] = {{3, 7.5}, {12, 12}, {12, 21}, {3, 16.5}};
            const QPointF right[] = {{12, 12}, {21, 7.5}, {21, 16.5}, {12, 21}};
            p.setPen(QPen(WoodDark, 1.1));
            p.setBrush(QColor(238, 206, 150));
            p.drawPolygon(top, 4);
            p.setBrush(WoodLight);
            p.drawPolygon(left, 4);
            p.setBrush(QColor(196, 140, 82));
            p.drawPolygon(right, 4);
            break;
        }
        case ToolGlyph::CuttingPlan:
            Board(p, QRectF(1.5, 8, 21, 8));
            p.setPen(QPen(Red, 1.3, Qt::DashLine));
            p.drawLine(QPointF(9, 4), QPointF(9, 20));
            p.drawLine(QPointF(16, 4), QPointF(16, 20));
            break;
        case ToolGlyph::OverlapCheck:
            p.setPen(QPen(WoodDark, 1.2));
            p.setBrush(WoodLight);
            p.drawRect(QRectF(2.5, 2.5, 12, 12));
            p.drawRect(QRectF(9.5, 9.5, 12, 12));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 50, 50, 170));
            p.drawRect(QRectF(9.5, 9.5, 5, 5));
            break;
        case ToolGlyph::Help: {
            p.setPen(Qt::NoPen);
            p.setBrush(Blue);
            p.drawEllipse(QRectF(2, 2, 20, 20));
            QFont font = QGuiApplication::font();
            font.setPixelSize(15);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case ToolGlyph::Calculator:
            p.setPen(QPen(Ink, 1.1));
            p.setBrush(QColor(235, 237, 240));
            p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
            p.setBrush(QColor(190, 220, 190));
            p.drawRect(QRectF(6.5, 4.5, 11, 4.5));
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 3; ++col) {
                    p.drawRect(QRectF(6.5 + col * 4, 11 + row * 3.6, 2.6, 2.2));
                }
            }
            break;
    }
}

}  // namespace

QIcon PaintedIcon(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(24 * scale, 24 * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ToolIcon(ToolGlyph glyph) {
    return PaintedIcon([glyph](QPainter& p) { Draw(p, glyph); });
}

}  // namespace kizamo
