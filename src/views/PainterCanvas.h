// The drawing surface of a view on screen: draws twips into a QImage raster at 15 twips a pixel.
#pragma once

#include <QImage>
#include <QPainter>

#include "views/Canvas.h"

namespace kizamo {

class PainterCanvas : public Canvas {
public:
    // Draws into `image`, which must outlive the canvas.
    explicit PainterCanvas(QImage& image);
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
    void newPage() override {}
    bool endDocument() override;

    // The pixel a position in twips falls on; far-away positions are held at a distance the
    // painter can handle.
    static int toPixel(double twips);

private:
    QPainter* painter();
    CanvasPoint toTwips(CanvasPoint p) const {
        return {p.x * twipsPerUnitX_, p.y * twipsPerUnitY_};
    }
    QFont qfont(const CanvasFont& font) const;
    bool writesPixels() const;
    void segment(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style);
    void plot(QPoint a, QPoint b, QRgb colour);

    QImage& image_;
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
