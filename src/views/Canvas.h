// A small drawing surface in twips: what the views draw into, on screen and on printed sheets.
#pragma once

#include <cstdint>
#include <span>

namespace kizamo {

// A colour as 0x00BBGGRR, red in the low byte; the high byte is ignored.
using CanvasColour = std::uint32_t;

constexpr CanvasColour CanvasRgb(int r, int g, int b) {
    return CanvasColour(r & 0xFF) | (CanvasColour(g & 0xFF) << 8) | (CanvasColour(b & 0xFF) << 16);
}

// A position in twips from the surface's top-left corner.
struct CanvasPoint {
    double x = 0;
    double y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

enum class LineStyle { Solid, Dotted };

class Canvas {
public:
    virtual ~Canvas() = default;

    // Fills the whole surface.
    virtual void clear(CanvasColour colour) = 0;
    virtual void line(CanvasPoint from, CanvasPoint to, CanvasColour colour,
                      LineStyle style = LineStyle::Solid) = 0;
    // Joins the points in order; `closed` also joins the last point back to the first.
    virtual void polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                          LineStyle style = LineStyle::Solid) = 0;
    // An axis-aligned rectangle between two opposite corners, outlined or filled.
    virtual void rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                           bool filled) = 0;
};

}  // namespace kizamo
