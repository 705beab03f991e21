// Keeps every drawing call as data.
#include "views/RecordingCanvas.h"

namespace kizamo {

void RecordingCanvas::clear(CanvasColour colour) {
    calls.push_back({CanvasCall::Kind::Clear, {}, colour});
}

void RecordingCanvas::line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) {
    calls.push_back({CanvasCall::Kind::Line, {from, to}, colour, style});
}

void RecordingCanvas::polyline(std::span<const CanvasPoint> points, bool closed,
                               CanvasColour colour, LineStyle style) {
    calls.push_back(
        {CanvasCall::Kind::Polyline, {points.begin(), points.end()}, colour, style, closed});
}

void RecordingCanvas::rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                                bool filled) {
    calls.push_back(
        {CanvasCall::Kind::Rectangle, {corner1, corner2}, colour, LineStyle::Solid, false, filled});
}

std::vector<CanvasCall> RecordingCanvas::ofKind(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

}  // namespace kizamo
