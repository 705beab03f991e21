// The canvas over a Qt paint device: a view's raster on screen, a sheet's widget, a printer or a
// PDF writer, each with its own twips per device unit.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "canvas/Canvas.h"

class QPaintDevice;

namespace kizamo {

// The colour Qt paints for a canvas colour; the one conversion between the two.
QColor ToQColor(CanvasColour colour);
// A copy of a decoded or drawn raster for Qt (null for an empty one); the one conversion of
// pictures between the two.
QImage ToQImage(const RgbaImage& image);

class PainterCanvas : public Canvas {
public:
    // A view's raster at 15 twips a pixel; thin solid lines and fills are written straight into
    // its pixels. The image must outlive the canvas.
    explicit PainterCanvas(QImage& image);
    // Any paint device at `twipsPerDot` twips a device unit (15 for a widget, 1440 / resolution
    // for a printer or a PDF writer). Printers and PDF writers get real pages, and on them the
    // pen width counts in 1/600 inch. The device must outlive the canvas; on a widget, the canvas
    // lives inside its paint event.
    PainterCanvas(QPaintDevice& device, double twipsPerDot);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    // Ends painting; call before the image is shown, copied or replaced.
    void finish();

    double widthTwips() const override;
    double heightTwips() const override;
    void setScale(double width, double height) override;
    void setLineWidth(int dots) override;

    void clear(CanvasColour colour) override;
    void line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) override;
    void polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                  LineStyle style) override;
    void rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                   bool filled) override;
    void text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
              CanvasColour colour) override;
    double textWidth(const QString& text, const CanvasFont& font) override;
    double textHeight(const CanvasFont& font) override;
    void picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) override;
    void newPage() override;
    // Ends the document: a printer sends the job, a PDF writer writes the file. False when the
    // device could not be painted on or a page failed.
    bool endDocument() override;

    // The pixel of a view's raster that a position in twips falls on; far-away positions are
    // held at a distance the painter can handle.
    static int toPixel(double twips);

private:
    QPainter* painter();
    QSize dots() const;
    CanvasPoint toTwips(CanvasPoint p) const {
        return {p.x * twipsPerUnitX_, p.y * twipsPerUnitY_};
    }
    QFont qfont(const CanvasFont& font) const;
    QFontMetricsF metricsOf(const QFont& font) const;
    bool writesPixels() const;
    void segment(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) {
        if (image_)
            rasterSegment(from, to, colour, style);
        else
            deviceSegment(from, to, colour, style);
    }
    void rasterSegment(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style);
    void deviceSegment(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style);
    void plot(QPoint a, QPoint b, QRgb colour);
    void setPen(CanvasColour colour, LineStyle style);

    QPaintDevice& device_;
    QImage* image_ = nullptr;  // the raster, when the device is one
    double twipsPerDot_;
    bool paged_ = false;   // a printer or a PDF writer
    double penDotTwips_;   // what one dot of pen width measures
    bool failed_ = false;  // the device refused painting or a page
    // Dotted lines go through a painter that stays open over a run of them.
    QPainter painter_;
    bool penSet_ = false;
    CanvasColour penColour_ = 0;
    LineStyle penStyle_ = LineStyle::Solid;
    int penWidth_ = 1;
    double twipsPerUnitX_ = 1;
    double twipsPerUnitY_ = 1;
};

}  // namespace kizamo
