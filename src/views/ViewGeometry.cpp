// Mapping, rounding and table lookups shared by the redraw, the zoom and the drag code.
#include "views/ViewGeometry.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"

namespace kizamo {

int CInt16(double v) {
    if (std::isnan(v)) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

CanvasPoint ToTwips(const ViewState& state, ViewKind kind, double h, double v) {
    const ViewPane& pane = state.pane(kind);
    return {(h - state.ScrollX) * pane.Scale, (v - state.verticalScroll(kind)) * pane.Scale};
}

double TwipsToViewX(const ViewState& state, ViewKind kind, double twips) {
    return twips / state.pane(kind).Scale + state.ScrollX;
}

double TwipsToViewV(const ViewState& state, ViewKind kind, double twips) {
    return twips / state.pane(kind).Scale + state.verticalScroll(kind);
}

double grid_hosei(const ViewState& state, double v) {
    if (state.SnapToGrid && state.GridSize != 0)
        return state.GridSize * IntPart(v / state.GridSize);
    return IntPart(v + 0.5);
}

int GridSizeFromText(QStringView text) {
    const int size = CInt16(LeadingNumber(text));
    return size == 0 ? 50 : size;
}

GrainBitmap GrainFor(ViewKind kind, int orientation) {
    switch (orientation) {
        case 1:
        case 4:
            return GrainBitmap::X;
        case 2:
        case 5:
            return kind == ViewKind::Top ? GrainBitmap::Y : GrainBitmap::Z;
        case 3:
        case 6:
            return kind == ViewKind::Top ? GrainBitmap::Z : GrainBitmap::Y;
        default:
            return GrainBitmap::None;
    }
}

}  // namespace kizamo
