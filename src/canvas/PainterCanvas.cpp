// Drawing in twips on a Qt paint device. On a view's raster, solid thin lines and filled
// rectangles are written straight into the pixels: a full redraw is thousands of short outlines,
// and the painter's general line drawing costs several times more for them. Every other device
// (a widget, a printer, a PDF writer) gets the painter at full precision.
#include "canvas/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/Units.h"

namespace kizamo {
namespace {

constexpr double FarPixels = 1 << 20;
constexpr double TwipsPerPoint = 20;
// Pen widths on paper count in 1/600 inch.
constexpr double PaperDotTwips = 1440.0 / 600;

QRgb toQRgb(CanvasColour c) {
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool finite(CanvasPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Liang-Barsky: the part of the segment from (x0, y0) along (dx, dy) that lies in a w × h box
// widened by two units, as the parameters t0..t1; false when none does. Cutting first means that a
// piece far outside the view neither costs time nor overflows integer pixel positions.
// Inlined: the raster's redraw runs it for thousands of short outlines.
[[gnu::always_inline]] inline bool ClipSegment(double x0, double y0, double dx, double dy, int w,
                                               int h, double& t0, double& t1) {
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + 2, w + 2 - x0, y0 + 2, h + 2 - y0};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

QColor ToQColor(CanvasColour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

PainterCanvas::PainterCanvas(QImage& image)
    : device_(image), image_(&image), twipsPerDot_(TwipsPerPixel), penDotTwips_(TwipsPerPixel) {}

PainterCanvas::PainterCanvas(QPaintDevice& device, double twipsPerDot)
    : device_(device),
      twipsPerDot_(twipsPerDot > 0 ? twipsPerDot : TwipsPerPixel),
      paged_(dynamic_cast<QPagedPaintDevice*>(&device) != nullptr),
      penDotTwips_(paged_ ? PaperDotTwips : twipsPerDot_) {}

PainterCanvas::~PainterCanvas() {
    finish();
}

void PainterCanvas::finish() {
    if (painter_.isActive()) painter_.end();
}

// A raster with more pixels than units (a scaled screen's) counts in units; its painter draws
// in the pixels.
QSize PainterCanvas::dots() const {
    if (image_) return image_->deviceIndependentSize().toSize();
    return {device_.width(), device_.height()};
}

QPainter* PainterCanvas::painter() {
    if (painter_.isActive()) return &painter_;
    if (failed_ || (image_ ? image_->isNull() : dots().isEmpty())) return nullptr;
    if (!painter_.begin(&device_)) {
        // A printer that cannot be opened or a file that cannot be written: nothing more is drawn.
        if (!image_) failed_ = true;
        return nullptr;
    }
    penSet_ = false;
    painter_.setBrush(Qt::NoBrush);
    return &painter_;
}

// Opaque colours are stored the same way in these formats; a scaled raster's pixels are not its
// units, so its painter draws there.
bool PainterCanvas::writesPixels() const {
    if (!image_ || image_->devicePixelRatio() != 1) return false;
    const QImage::Format f = image_->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

int PainterCanvas::toPixel(double twips) {
    if (std::isnan(twips)) return 0;
    const double limit = FarPixels * TwipsPerPixel;
    return twipsToPixels(std::clamp(twips, -limit, limit));
}

void PainterCanvas::clear(CanvasColour colour) {
    if (image_) {
        if (image_->isNull()) return;
        finish();
        image_->fill(ToQColor(colour));
        return;
    }
    if (QPainter* p = painter()) p->fillRect(QRect(QPoint(0, 0), dots()), ToQColor(colour));
}

// Both end pixels included; pixels outside the image are left out.
void PainterCanvas::plot(QPoint a, QPoint b, QRgb colour) {
    const int w = image_->width(), h = image_->height();
    uchar* bits = image_->bits();  // after the painter has finished, so nothing is pending
    const qsizetype stride = image_->bytesPerLine();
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

void PainterCanvas::setPen(CanvasColour colour, LineStyle style) {
    colour &= 0xFFFFFF;
    if (penSet_ && penColour_ == colour && penStyle_ == style) return;
    const Qt::PenStyle pen = style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine;
    // One dot on screen is the thinnest line the device has (0, cosmetic); on paper a dot has
    // its own width.
    // A scaled raster's line is one unit wide, as on an unscaled one.
    const bool scaled = image_ && image_->devicePixelRatio() != 1;
    const double width =
        paged_ || scaled || penWidth_ > 1 ? penWidth_ * penDotTwips_ / twipsPerDot_ : 0;
    painter_.setPen(QPen(ToQColor(colour), width, pen));
    penSet_ = true;
    penColour_ = colour;
    penStyle_ = style;
}

// The raster's own path: its scale is a constant, and thin solid lines go straight to the pixels.
void PainterCanvas::rasterSegment(CanvasPoint from, CanvasPoint to, CanvasColour colour,
                                  LineStyle style) {
    if (!finite(from) || !finite(to) || image_->isNull()) return;
    const double x0 = from.x / TwipsPerPixel, y0 = from.y / TwipsPerPixel;
    const double dx = to.x / TwipsPerPixel - x0, dy = to.y / TwipsPerPixel - y0;
    double t0, t1;
    const QSize size = dots();
    if (!ClipSegment(x0, y0, dx, dy, size.width(), size.height(), t0, t1)) return;
    const auto px = [](double v) { return int(std::lround(v)); };
    const QPoint a(px(x0 + t0 * dx), px(y0 + t0 * dy));
    const QPoint b(px(x0 + t1 * dx), px(y0 + t1 * dy));

    if (style == LineStyle::Solid && penWidth_ == 1 && writesPixels()) {
        finish();
        plot(a, b, toQRgb(colour));
        return;
    }
    if (!painter()) return;
    setPen(colour, style);
    painter_.drawLine(a, b);
}

void PainterCanvas::deviceSegment(CanvasPoint from, CanvasPoint to, CanvasColour colour,
                                  LineStyle style) {
    const QSize size = dots();
    if (!finite(from) || !finite(to) || size.isEmpty()) return;
    const double x0 = from.x / twipsPerDot_, y0 = from.y / twipsPerDot_;
    const double dx = to.x / twipsPerDot_ - x0, dy = to.y / twipsPerDot_ - y0;
    double t0, t1;
    if (!ClipSegment(x0, y0, dx, dy, size.width(), size.height(), t0, t1) || !painter()) return;
    setPen(colour, style);
    painter_.drawLine(QPointF(x0 + t0 * dx, y0 + t0 * dy), QPointF(x0 + t1 * dx, y0 + t1 * dy));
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
    if (!finite(corner1) || !finite(corner2)) return;
    if (filled && image_) {
        if (image_->isNull()) return;
        // Both corners are inside, as in an outline drawn between them.
        const QRect r = QRect(QPoint(toPixel(corner1.x), toPixel(corner1.y)),
                              QPoint(toPixel(corner2.x), toPixel(corner2.y)))
                            .normalized() &
                        QRect(QPoint(0, 0), dots());
        if (r.isEmpty()) return;
        finish();
        const QRgb c = toQRgb(colour);
        if (writesPixels()) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(image_->scanLine(y));
                std::fill(row + r.left(), row + r.right() + 1, c);
            }
        } else if (QPainter* p = painter()) {
            p->fillRect(r, ToQColor(colour));
        }
        return;
    }
    if (filled) {
        const QSize size = dots();
        // Held to a margin around the device, so that far corners stay numbers the painter takes.
        const QRectF bounds(-2, -2, size.width() + 4, size.height() + 4);
        const QRectF area = QRectF(QPointF(corner1.x / twipsPerDot_, corner1.y / twipsPerDot_),
                                   QPointF(corner2.x / twipsPerDot_, corner2.y / twipsPerDot_))
                                .normalized() &
                            bounds;
        if (area.isEmpty()) return;
        if (QPainter* p = painter()) p->fillRect(area, ToQColor(colour));
        return;
    }
    const CanvasPoint corners[] = {
        corner1, {corner2.x, corner1.y}, corner2, {corner1.x, corner2.y}};
    for (int i = 0; i < 4; ++i) segment(corners[i], corners[(i + 1) % 4], colour, LineStyle::Solid);
}

double PainterCanvas::widthTwips() const {
    return dots().width() * twipsPerDot_;
}

double PainterCanvas::heightTwips() const {
    return dots().height() * twipsPerDot_;
}

void PainterCanvas::setScale(double width, double height) {
    twipsPerUnitX_ = width > 0 ? widthTwips() / width : 1;
    twipsPerUnitY_ = height > 0 ? heightTwips() / height : 1;
}

void PainterCanvas::setLineWidth(int dots) {
    penWidth_ = std::max(1, dots);
    penSet_ = false;
}

// Points are device-independent: 20 twips each, whatever a device unit measures.
QFont PainterCanvas::qfont(const CanvasFont& font) const {
    QFont f(font.family);
    f.setPixelSize(std::max(1, int(std::lround(font.points * TwipsPerPoint / twipsPerDot_))));
    return f;
}

// Paper is measured as it is laid out (no hinting); the screen's fonts as the screen shows them.
QFontMetricsF PainterCanvas::metricsOf(const QFont& font) const {
    return paged_ ? QFontMetricsF(font, &device_) : QFontMetricsF(font);
}

void PainterCanvas::text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
                         CanvasColour colour) {
    topLeft = toTwips(topLeft);
    if (!finite(topLeft)) return;
    QPainter* p = painter();
    if (!p) return;
    p->setFont(qfont(font));
    p->setPen(ToQColor(colour));
    penSet_ = false;
    const QFontMetricsF metrics = metricsOf(p->font());
    p->drawText(QPointF(topLeft.x / twipsPerDot_, topLeft.y / twipsPerDot_ + metrics.ascent()),
                text);
}

double PainterCanvas::textWidth(const QString& text, const CanvasFont& font) {
    return metricsOf(qfont(font)).horizontalAdvance(text) * twipsPerDot_ / twipsPerUnitX_;
}

double PainterCanvas::textHeight(const CanvasFont& font) {
    return metricsOf(qfont(font)).height() * twipsPerDot_ / twipsPerUnitY_;
}

QImage ToQImage(const RgbaImage& image) {
    if (image.isNull()) return {};
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  image.width * 4, QImage::Format_ARGB32)
        .copy();
}

void PainterCanvas::picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) {
    corner1 = toTwips(corner1);
    corner2 = toTwips(corner2);
    if (image.isNull() || !finite(corner1) || !finite(corner2)) return;
    QPainter* p = painter();
    if (!p) return;
    const QImage source(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                        image.height, image.width * 4, QImage::Format_ARGB32);
    const QRectF target = QRectF(QPointF(corner1.x / twipsPerDot_, corner1.y / twipsPerDot_),
                                 QPointF(corner2.x / twipsPerDot_, corner2.y / twipsPerDot_))
                              .normalized();
    p->drawImage(target, source);
}

void PainterCanvas::newPage() {
    if (!paged_ || !painter()) return;
    if (!static_cast<QPagedPaintDevice&>(device_).newPage()) failed_ = true;
    penSet_ = false;
}

bool PainterCanvas::endDocument() {
    if (image_) {
        finish();
        return true;
    }
    // A document with nothing drawn still has its one page.
    painter();
    const bool ended = !painter_.isActive() || painter_.end();
    return ended && !failed_;
}

}  // namespace kizamo
