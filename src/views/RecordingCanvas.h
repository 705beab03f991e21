// A canvas that only remembers what was drawn on it, so that drawing code can be checked.
#pragma once

#include <vector>

#include "views/Canvas.h"

namespace kizamo {

struct CanvasCall {
    enum class Kind { Clear, Line, Polyline, Rectangle };
    Kind kind = Kind::Clear;
    std::vector<CanvasPoint> points;  // line: 2; polyline: all; rectangle: the two corners
    CanvasColour colour = 0;
    LineStyle style = LineStyle::Solid;
    bool closed = false;  // polyline
    bool filled = false;  // rectangle
};

class RecordingCanvas : public Canvas {
public:
    std::vector<CanvasCall> calls;

    void clear(CanvasColour colour) override;
    void line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) override;
    void polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                  LineStyle style) override;
    void rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                   bool filled) override;

    // The calls of one kind, in drawing order.
    std::vector<CanvasCall> ofKind(CanvasCall::Kind kind) const;
};

}  // namespace kizamo
