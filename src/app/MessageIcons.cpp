// Message icons painted as shapes, at the size each use asks for.
#include "app/MessageIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace kizamo {

namespace {

enum class MessageKind { Question, Information, Warning, Critical };

class MessageIconEngine : public QIconEngine {
public:
    explicit MessageIconEngine(MessageKind kind) : kind_(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(rect.width(), rect.height());
        const QRectF box(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                         side, side);
        QColor fill;
        QColor mark = Qt::white;
        QString glyph;
        QRectF glyphBox = box;
        switch (kind_) {
            case MessageKind::Question:
                fill = QColor(38, 104, 186);
                glyph = QStringLiteral("?");
                break;
            case MessageKind::Information:
                fill = QColor(38, 104, 186);
                glyph = QStringLiteral("i");
                break;
            case MessageKind::Warning:
                fill = QColor(240, 178, 30);
                mark = Qt::black;
                glyph = QStringLiteral("!");
                glyphBox.adjust(0, side * 0.18, 0, 0);
                break;
            case MessageKind::Critical:
                fill = QColor(204, 40, 40);
                glyph = QStringLiteral("×");
                break;
        }
        painter->setPen(QPen(fill.darker(130), side / 32));
        painter->setBrush(fill);
        if (kind_ == MessageKind::Warning) {
            QPainterPath triangle;
            triangle.moveTo(box.center().x(), box.top() + side * 0.06);
            triangle.lineTo(box.right() - side * 0.04, box.bottom() - side * 0.08);
            triangle.lineTo(box.left() + side * 0.04, box.bottom() - side * 0.08);
            triangle.closeSubpath();
            painter->drawPath(triangle);
        } else {
            painter->drawEllipse(box.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05));
        }
        QFont font = painter->font();
        font.setBold(true);
        font.setPixelSize(std::max(1, int(side * 0.6)));
        painter->setFont(font);
        painter->setPen(mark);
        painter->drawText(glyphBox, Qt::AlignCenter, glyph);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new MessageIconEngine(kind_); }

private:
    MessageKind kind_;
};

}  // namespace

QIcon MessageIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    switch (icon) {
        case SP_MessageBoxQuestion:
            return QIcon(new MessageIconEngine(MessageKind::Question));
        case SP_MessageBoxInformation:
            return QIcon(new MessageIconEngine(MessageKind::Information));
        case SP_MessageBoxWarning:
            return QIcon(new MessageIconEngine(MessageKind::Warning));
        case SP_MessageBoxCritical:
            return QIcon(new MessageIconEngine(MessageKind::Critical));
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
    }
}

}  // namespace kizamo
