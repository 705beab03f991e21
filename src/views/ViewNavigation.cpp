// The wheel and the Home key in the front and top views.
#include "views/ViewNavigation.h"

#include <algorithm>
#include <cmath>

#include "model/PieceExtents.h"
#include "model/Units.h"
#include "views/ViewGeometry.h"
#include "views/ViewZoom.h"

namespace kizamo {

namespace {

constexpr int WheelNotch = 120;  // eighths of a degree
// ApplyZoom takes the whole millimetres below a centre's offset; a centre computed to land on a
// whole millimetre must not fall short of it by a rounding error.
constexpr double OffsetNudge = 1e-6;

// How many whole `unit`s `delta` and `carry` make together, towards zero; the rest stays in
// `carry`.
int wholeUnits(double delta, double unit, double& carry) {
    const double total = carry + delta;
    const double whole = std::trunc(total / unit);
    carry = total - whole * unit;
    return static_cast<int>(whole);
}

// True when ApplyZoom, centring one axis on `centre`, shows near..far and the room after it in
// `visible` mm.
bool axisFits(double nearSide, double farSide, double centre, double visible, double room) {
    const ScrollRange range = DesignScrollRange(nearSide, farSide);
    const int offset =
        std::max(0, CentredScrollOffset(centre, farSide, visible, range.Min, range.Max));
    return offset <= nearSide && farSide + room <= offset + visible;
}

}  // namespace

int WheelScrollMillimetres(double pixels, int zoom, double& carry) {
    if (zoom <= 0) return 0;
    return wholeUnits(-pixels * TwipsPerPixel / zoom, 1, carry);
}

int WheelZoomSteps(double delta, bool pixelUnits, double& carry) {
    return wholeUnits(delta, pixelUnits ? ZoomStepPixels : WheelNotch, carry);
}

std::optional<int> ZoomAboutPointer(ViewState& state, ViewKind kind, double pointerTwipsX,
                                    double pointerTwipsY, int steps) {
    const int from = std::clamp(state.ZoomPosition, 0, int(ZoomTable.size()) - 1);
    const int to = std::clamp(from + steps, 0, int(ZoomTable.size()) - 1);
    if (to == from) return std::nullopt;
    const double zoom = ZoomTable[static_cast<size_t>(to)];

    // The new offset keeps the pointed point at the pointer; ApplyZoom centres the middle of the
    // new visible extent, which lies half that extent after the offset.
    const auto centreFor = [zoom](double underPointer, double pointerTwips, double sizeTwips) {
        return underPointer - pointerTwips / zoom + sizeTwips / zoom / 2 + OffsetNudge;
    };
    const ViewPane& pane = state.pane(kind);
    const double x = TwipsToViewX(state, kind, pointerTwipsX);
    const double v = TwipsToViewV(state, kind, pointerTwipsY);
    state.ViewCentreX = centreFor(x, pointerTwipsX, state.Top.WidthTwips);
    const double centreV = centreFor(v, pointerTwipsY, pane.HeightTwips);

    const ViewKind otherKind = kind == ViewKind::Front ? ViewKind::Top : ViewKind::Front;
    const ViewPane& other = state.pane(otherKind);
    const double otherMiddle = state.verticalScroll(otherKind) + other.HeightTwips / other.Scale / 2;
    state.ViewCentreY = kind == ViewKind::Front ? centreV : otherMiddle;
    state.ViewCentreZ = kind == ViewKind::Top ? centreV : otherMiddle;
    return to;
}

std::optional<int> FitDesignZoom(ViewState& state, const Document& doc) {
    if (PiecesInTable(doc) == 0 || doc.CurrentPiece == 0) return std::nullopt;
    const PieceBounds b = BoundsOfPieces(doc);
    state.ViewCentreX = b.MaxX - b.W() / 2;
    state.ViewCentreY = b.MaxY - b.H() / 2;
    state.ViewCentreZ = b.MaxZ - b.D() / 2;
    // The view shrunk to a strip by an enlarged layout does not count.
    const bool frontCounts = state.Layout != LayoutState::TopEnlarged;
    const bool topCounts = state.Layout != LayoutState::FrontEnlarged;

    for (int position = int(ZoomTable.size()) - 1; position > 0; --position) {
        const double zoom = ZoomTable[static_cast<size_t>(position)];
        const bool fits =
            axisFits(b.MinX, b.MaxX, state.ViewCentreX, state.Top.WidthTwips / zoom,
                     FitRoomRight / zoom) &&
            (!frontCounts || axisFits(b.MinY, b.MaxY, state.ViewCentreY,
                                      state.Front.HeightTwips / zoom, FitRoomBelowFront / zoom)) &&
            (!topCounts || axisFits(b.MinZ, b.MaxZ, state.ViewCentreZ,
                                    state.Top.HeightTwips / zoom, FitRoomBelowTop / zoom));
        if (fits) return position;
    }
    return 0;
}

}  // namespace kizamo
