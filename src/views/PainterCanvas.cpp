// Lines, outlines and filled rectangles in twips, drawn aliased and one pixel wide into a QImage.
// Solid lines are written straight into the pixels: a full redraw is thousands of short outlines,
// and the painter's general line drawing costs several times more for them.
#include "views/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Units.h"

namespace kizamo {
namespace {

constexpr double FarPixels = 1 << 20;

QColor toQColor(CanvasColour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QRgb toQRgb(CanvasColour c) {
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool finite(CanvasPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

PainterCanvas::PainterCanvas(QImage& image) : image_(image) {}

PainterCanvas::~PainterCanvas() {
    finish();
}

void PainterCanvas::finish() {
    if (painter_.isActive()) painter_.end();
}

QPainter* PainterCanvas::painter() {
    if (painter_.isActive()) return &painter_;
    if (image_.isNull() || !painter_.begin(&image_)) return nullptr;
    penSet_ = false;
    painter_.setBrush(Qt::NoBrush);
    return &painter_;
}

// Opaque colours are stored the same way in these formats.
bool PainterCanvas::writesPixels() const {
    const QImage::Format f = image_.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

int PainterCanvas::toPixel(double twips) {
    if (std::isnan(twips)) return 0;
    const double limit = FarPixels * TwipsPerPixel;
    return twipsToPixels(std::clamp(twips, -limit, limit));
}

void PainterCanvas::clear(CanvasColour colour) {
    if (image_.isNull()) return;
    finish();
    image_.fill(toQColor(colour));
}

// Both end pixels included; pixels outside the image are left out.
void PainterCanvas::plot(QPoint a, QPoint b, QRgb colour) {
    const int w = image_.width(), h = image_.height();
    uchar* bits = image_.bits();  // after the painter has finished, so nothing is pending
    const qsizetype stride = image_.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    if (a.y() == b.y()) {
        if (a.y() < 0 || a.y() >= h) return;
        const int x0 = std::max(0, std::min(a.x(), b.x()));
        const int x1 = std::min(w - 1, std::max(a.x(), b.x()));
        if (x0 <= x1) std::fill(row(a.y()) + x0, row(a.y()) + x1 + 1, colour);
        return;
    }
    if (a.x() == b.x()) {
        if (a.x() < 0 || a.x() >= w) return;
        const int y0 = std::max(0, std::min(a.y(), b.y()));
        const int y1 = std::min(h - 1, std::max(a.y(), b.y()));
        for (int y = y0; y <= y1; ++y) row(y)[a.x()] = colour;
        return;
    }
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x >= 0 && x < w && y >= 0 && y < h) row(y)[x] = colour;
        if (x == b.x() && y == b.y()) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// One segment, cut to a little more than the image first (Liang-Barsky), so that a piece far
// outside the view neither costs time nor overflows integer pixel positions.
void PainterCanvas::segment(CanvasPoint from, CanvasPoint to, CanvasColour colour,
                            LineStyle style) {
    if (!finite(from) || !finite(to) || image_.isNull()) return;
    const double x0 = from.x / TwipsPerPixel, y0 = from.y / TwipsPerPixel;
    const double dx = to.x / TwipsPerPixel - x0, dy = to.y / TwipsPerPixel - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + 2, image_.width() + 2 - x0, y0 + 2, image_.height() + 2 - y0};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    const auto px = [](double v) { return int(std::lround(v)); };
    const QPoint a(px(x0 + t0 * dx), px(y0 + t0 * dy));
    const QPoint b(px(x0 + t1 * dx), px(y0 + t1 * dy));

    if (style == LineStyle::Solid && penWidth_ == 1 && writesPixels()) {
        finish();
        plot(a, b, toQRgb(colour));
        return;
    }
    if (!painter()) return;
    colour &= 0xFFFFFF;
    if (!penSet_ || penColour_ != colour || penStyle_ != style) {
        const Qt::PenStyle pen = style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine;
        painter_.setPen(QPen(toQColor(colour), penWidth_ > 1 ? penWidth_ : 0, pen));
        penSet_ = true;
        penColour_ = colour;
        penStyle_ = style;
    }
    painter_.drawLine(a, b);
}

void PainterCanvas::line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) {
    segment(toTwips(from), toTwips(to), colour, style);
}

void PainterCanvas::polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                             LineStyle style) {
    for (size_t i = 1; i < points.size(); ++i)
        segment(toTwips(points[i - 1]), toTwips(points[i]), colour, style);
    if (closed && points.size() > 2)
        segment(toTwips(points.back()), toTwips(points.front()), colour, style);
}

void PainterCanvas::rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                              bool filled) {
    corner1 = toTwips(corner1);
    corner2 = toTwips(corner2);
    if (!finite(corner1) || !finite(corner2) || image_.isNull()) return;
    if (filled) {
        // Both corners are inside, as in an outline drawn between them.
        const QRect r = QRect(QPoint(toPixel(corner1.x), toPixel(corner1.y)),
                              QPoint(toPixel(corner2.x), toPixel(corner2.y)))
                            .normalized() &
                        image_.rect();
        if (r.isEmpty()) return;
        finish();
        const QRgb c = toQRgb(colour);
        if (writesPixels()) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
                std::fill(row + r.left(), row + r.right() + 1, c);
            }
        } else if (QPainter* p = painter()) {
            p->fillRect(r, toQColor(colour));
        }
        return;
    }
    const CanvasPoint corners[] = {
        corner1, {corner2.x, corner1.y}, corner2, {corner1.x, corner2.y}};
    for (int i = 0; i < 4; ++i) segment(corners[i], corners[(i + 1) % 4], colour, LineStyle::Solid);
}

double PainterCanvas::widthTwips() const {
    return pixelsToTwips(image_.width());
}

double PainterCanvas::heightTwips() const {
    return pixelsToTwips(image_.height());
}

void PainterCanvas::setScale(double width, double height) {
    twipsPerUnitX_ = width > 0 ? widthTwips() / width : 1;
    twipsPerUnitY_ = height > 0 ? heightTwips() / height : 1;
}

void PainterCanvas::setLineWidth(int dots) {
    penWidth_ = std::max(1, dots);
    penSet_ = false;
}

// Points on the screen: 20 twips each, 15 twips a pixel.
QFont PainterCanvas::qfont(const CanvasFont& font) const {
    QFont f(font.family);
    f.setPixelSize(std::max(1, int(std::lround(font.points * 20 / TwipsPerPixel))));
    return f;
}

void PainterCanvas::text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
                         CanvasColour colour) {
    topLeft = toTwips(topLeft);
    if (!finite(topLeft)) return;
    QPainter* p = painter();
    if (!p) return;
    p->setFont(qfont(font));
    p->setPen(toQColor(colour));
    penSet_ = false;
    const QFontMetricsF metrics(p->font());
    p->drawText(QPointF(topLeft.x / TwipsPerPixel, topLeft.y / TwipsPerPixel + metrics.ascent()),
                text);
}

double PainterCanvas::textWidth(const QString& text, const CanvasFont& font) {
    return QFontMetricsF(qfont(font)).horizontalAdvance(text) * TwipsPerPixel / twipsPerUnitX_;
}

double PainterCanvas::textHeight(const CanvasFont& font) {
    return QFontMetricsF(qfont(font)).height() * TwipsPerPixel / twipsPerUnitY_;
}

void PainterCanvas::picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) {
    corner1 = toTwips(corner1);
    corner2 = toTwips(corner2);
    if (image.isNull() || !finite(corner1) || !finite(corner2)) return;
    QPainter* p = painter();
    if (!p) return;
    const QImage source(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                        image.height, image.width * 4, QImage::Format_ARGB32);
    const QRectF target = QRectF(QPointF(corner1.x / TwipsPerPixel, corner1.y / TwipsPerPixel),
                                 QPointF(corner2.x / TwipsPerPixel, corner2.y / TwipsPerPixel))
                              .normalized();
    p->drawImage(target, source);
}

bool PainterCanvas::endDocument() {
    finish();
    return true;
}

}  // namespace kizamo
