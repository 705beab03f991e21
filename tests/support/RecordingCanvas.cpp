// Keeps every drawing call as data.
#include "support/RecordingCanvas.h"

#include <algorithm>

namespace kizamo {
namespace {

constexpr double TwipsPerPoint = 20;

bool isHalfWidth(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F);
}

}  // namespace

RecordingCanvas::RecordingCanvas(double widthTwips, double heightTwips)
    : widthTwips_(widthTwips), heightTwips_(heightTwips) {}

void RecordingCanvas::setScale(double width, double height) {
    unitsPerTwipX_ = widthTwips_ > 0 ? width / widthTwips_ : 1;
    unitsPerTwipY_ = heightTwips_ > 0 ? height / heightTwips_ : 1;
}

std::array<double, 4> CanvasCall::twipsBox() const {
    const CanvasPoint at = points.empty() ? CanvasPoint{} : points[0];
    const double left = at.x / unitsPerTwipX, top = at.y / unitsPerTwipY;
    return {left, top, left + width / unitsPerTwipX, top + height / unitsPerTwipY};
}

void RecordingCanvas::record(CanvasCall call) {
    call.page = page_;
    call.unitsPerTwipX = unitsPerTwipX_;
    call.unitsPerTwipY = unitsPerTwipY_;
    calls.push_back(std::move(call));
}

void RecordingCanvas::clear(CanvasColour colour) {
    record({.kind = CanvasCall::Kind::Clear, .colour = colour});
}

void RecordingCanvas::line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) {
    record({.kind = CanvasCall::Kind::Line,
            .points = {from, to},
            .colour = colour,
            .style = style,
            .lineWidth = lineWidth_});
}

void RecordingCanvas::polyline(std::span<const CanvasPoint> points, bool closed,
                               CanvasColour colour, LineStyle style) {
    record({.kind = CanvasCall::Kind::Polyline,
            .points = {points.begin(), points.end()},
            .colour = colour,
            .style = style,
            .closed = closed,
            .lineWidth = lineWidth_});
}

void RecordingCanvas::rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                                bool filled) {
    record({.kind = CanvasCall::Kind::Rectangle,
            .points = {corner1, corner2},
            .colour = colour,
            .filled = filled,
            .lineWidth = lineWidth_});
}

void RecordingCanvas::text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
                           CanvasColour colour) {
    record({.kind = CanvasCall::Kind::Text,
            .points = {topLeft},
            .colour = colour,
            .text = text,
            .font = font,
            .width = textWidth(text, font),
            .height = textHeight(font)});
}

double RecordingCanvas::textWidth(const QString& text, const CanvasFont& font) {
    double ems = 0;
    for (QChar c : text) ems += isHalfWidth(c) ? 0.5 : 1.0;
    return ems * font.points * TwipsPerPoint * unitsPerTwipX_;
}

double RecordingCanvas::textHeight(const CanvasFont& font) {
    return font.points * TwipsPerPoint * unitsPerTwipY_;
}

void RecordingCanvas::picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) {
    record({.kind = CanvasCall::Kind::Picture,
            .points = {corner1, corner2},
            .imageWidth = image.width,
            .imageHeight = image.height});
}

void RecordingCanvas::newPage() {
    ++page_;
    record({.kind = CanvasCall::Kind::NewPage});
}

bool RecordingCanvas::endDocument() {
    record({.kind = CanvasCall::Kind::EndDocument});
    return true;
}

std::vector<CanvasCall> RecordingCanvas::ofKind(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

std::vector<QString> RecordingCanvas::texts() const {
    std::vector<QString> found;
    for (const CanvasCall& call : calls)
        if (call.kind == CanvasCall::Kind::Text) found.push_back(call.text);
    return found;
}

std::vector<QString> RecordingCanvas::overlappingTexts() const {
    const std::vector<CanvasCall> texts = ofKind(CanvasCall::Kind::Text);
    std::vector<QString> found;
    const auto overlap = [](const CanvasCall& a, const CanvasCall& b) {
        const std::array<double, 4> p = a.twipsBox(), q = b.twipsBox();
        const double slack = std::min(p[3] - p[1], q[3] - q[1]) / 100;
        return p[0] + slack < q[2] && q[0] + slack < p[2] && p[1] + slack < q[3] &&
               q[1] + slack < p[3];
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].page == texts[j].page && !texts[i].text.trimmed().isEmpty() &&
                !texts[j].text.trimmed().isEmpty() && overlap(texts[i], texts[j]))
                found.push_back(texts[i].text + QStringLiteral(" | ") + texts[j].text);
    return found;
}

}  // namespace kizamo
