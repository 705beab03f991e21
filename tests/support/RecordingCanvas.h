// A canvas that only remembers what was drawn on it, so that drawing code can be checked.
#pragma once

#include <array>
#include <vector>

#include "canvas/Canvas.h"

namespace kizamo {

struct CanvasCall {
    enum class Kind { Clear, Line, Polyline, Rectangle, Text, Picture, NewPage, EndDocument };
    Kind kind = Kind::Clear;
    std::vector<CanvasPoint> points;  // line: 2; polyline: all; rectangle, picture: two corners;
                                      // text: its top-left corner
    CanvasColour colour = 0;
    LineStyle style = LineStyle::Solid;
    bool closed = false;  // polyline
    bool filled = false;  // rectangle
    int lineWidth = 1;    // line, polyline, outline: the pen width in dots
    QString text;         // text
    CanvasFont font;      // text
    double width = 0;     // text: its width and line height as the canvas measures them, in the
    double height = 0;    // surface's units
    int imageWidth = 0;   // picture: the size of the image drawn
    int imageHeight = 0;
    int page = 1;  // the page the call was drawn on
    // The surface's scale when the call was made: its units per twip across and down.
    double unitsPerTwipX = 1;
    double unitsPerTwipY = 1;
    // A text's box in twips of the surface: left, top, right, bottom.
    std::array<double, 4> twipsBox() const;
};

class RecordingCanvas : public Canvas {
public:
    // A page of the given size in twips; the default is an A4 portrait sheet.
    explicit RecordingCanvas(double widthTwips = 11906, double heightTwips = 16838);

    std::vector<CanvasCall> calls;

    double widthTwips() const override { return widthTwips_; }
    double heightTwips() const override { return heightTwips_; }
    void setScale(double width, double height) override;
    void setLineWidth(int dots) override { lineWidth_ = dots; }

    void clear(CanvasColour colour) override;
    void line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) override;
    void polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                  LineStyle style) override;
    void rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                   bool filled) override;
    void text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
              CanvasColour colour) override;
    // Measured without fonts, so tests give the same figures everywhere: a half-width character
    // (ASCII, half-width katakana) is half an em wide, any other a whole em; an em and a line are
    // the font's size in points times 20 twips.
    double textWidth(const QString& text, const CanvasFont& font) override;
    double textHeight(const CanvasFont& font) override;
    void picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) override;
    void newPage() override;
    bool endDocument() override;

    // The calls of one kind, in drawing order.
    std::vector<CanvasCall> ofKind(CanvasCall::Kind kind) const;
    // The texts drawn, in drawing order.
    std::vector<QString> texts() const;
    // Pairs of texts of one page whose boxes overlap, as "text1 | text2"; none on a sound sheet.
    // Boxes that only touch, or share less than a hundredth of a line, do not count.
    std::vector<QString> overlappingTexts() const;
    int pageCount() const { return page_; }

private:
    void record(CanvasCall call);

    double widthTwips_;
    double heightTwips_;
    double unitsPerTwipX_ = 1;
    double unitsPerTwipY_ = 1;
    int lineWidth_ = 1;
    int page_ = 1;
};

}  // namespace kizamo
