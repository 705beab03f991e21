// Zoom and re-centring, the views' scroll bars and the grid-size box.
#include "views/ViewZoom.h"

#include <algorithm>

#include "model/PieceExtents.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

constexpr double FarEdge = 9000;  // mm: scrolling stops where the design's far side meets this
constexpr double Margin = 100;    // mm left free before the design's near side

void setRange(ScrollBarState& bar, double nearSide, double farSide) {
    bar.Min = std::max(0, CInt16(nearSide - Margin));
    bar.Max = CInt16(FarEdge - farSide);
}

int centredOffset(double centre, double farSide, double visible, ScrollBarState& bar) {
    bar.Value = CentredScrollOffset(centre, farSide, visible, bar.Min, bar.Max);
    return bar.Value;
}

}  // namespace

ScrollRange DesignScrollRange(double nearSide, double farSide) {
    ScrollBarState bar;
    setRange(bar, nearSide, farSide);
    return {bar.Min, bar.Max};
}

int CentredScrollOffset(double centre, double farSide, double visible, int min, int max) {
    const double d = centre - visible / 2;
    if (d < min) return min;
    if (d > max) {
        // Show the design's far side at the middle when the range allows it.
        const int atFarSide = CInt16(farSide - visible / 2);
        const bool inRange = atFarSide >= std::min(min, max) && atFarSide <= std::max(min, max);
        return inRange ? atFarSide : max;
    }
    return CInt16(IntPart(d));
}

void SetViewSizes(ViewState& state, double frontWidth, double frontHeight, double topWidth,
                  double topHeight) {
    state.Front.WidthTwips = frontWidth;
    state.Front.HeightTwips = frontHeight;
    state.Top.WidthTwips = topWidth;
    state.Top.HeightTwips = topHeight;
    for (ViewPane* pane : {&state.Front, &state.Top}) {
        pane->VisibleWidth = pane->WidthTwips / pane->Scale;
        pane->VisibleHeight = pane->HeightTwips / pane->Scale;
    }
}

void SetInitialScrollRanges(ViewState& state) {
    state.DispSC = {0, CInt16(state.Top.WidthTwips), 0};
    state.DispSCZ = {0, CInt16(state.Top.HeightTwips / 2), 0};
    state.DispSCY = {0, CInt16(state.Front.HeightTwips / 2), 0};
}

Refresh ApplyZoom(ViewContext& views, bool toSelection) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    const PieceBounds b = BoundsOfPieces(doc);

    s.Zoom = ZoomTable[static_cast<size_t>(std::clamp(s.ZoomPosition, 0, 10))];
    s.GridSize = GridSizeFromText(s.GridText);
    if (s.GridSize < 10) return {};

    s.ScrollRedrawEnabled = false;
    s.TopMoveGhostShown = false;
    for (ViewPane* pane : {&s.Front, &s.Top}) {
        pane->Scale = s.Zoom;
        pane->VisibleWidth = pane->WidthTwips / s.Zoom;
        pane->VisibleHeight = pane->HeightTwips / s.Zoom;
    }

    const int count = PiecesInTable(doc);
    const int c = doc.CurrentPiece;
    // An opened drawing without pieces still has CurrentPiece 1; it has no bounds to scroll to.
    if (c != 0 && count > 0) {
        setRange(s.DispSC, b.MinX, b.MaxX);
        setRange(s.DispSCZ, b.MinZ, b.MaxZ);
        setRange(s.DispSCY, b.MinY, b.MaxY);
        if (toSelection && c >= 1 && c <= count) {
            const WoodPiece& p = doc.Pieces[static_cast<size_t>(c)];
            s.ViewCentreX = p.PosX;
            s.ViewCentreY = p.PosY;
            s.ViewCentreZ = p.PosZ;
        }
        s.ScrollY = centredOffset(s.ViewCentreY, b.MaxY, s.Front.VisibleHeight, s.DispSCY);
        s.ScrollX = centredOffset(s.ViewCentreX, b.MaxX, s.Top.VisibleWidth, s.DispSC);
        s.ScrollZ = centredOffset(s.ViewCentreZ, b.MaxZ, s.Top.VisibleHeight, s.DispSCZ);
        for (auto [offset, bar] :
             {std::pair{&s.ScrollY, &s.DispSCY}, std::pair{&s.ScrollX, &s.DispSC},
              std::pair{&s.ScrollZ, &s.DispSCZ}}) {
            if (bar->Value < 0) bar->Value = *offset = 0;
        }
    } else {
        s.ScrollX = s.ScrollY = s.ScrollZ = 0;
        s.DispSC.Value = s.DispSCY.Value = s.DispSCZ.Value = 0;
    }

    DrawGrid(views);
    s.ScrollRedrawEnabled = true;
    RedrawViews(views);
    return {.Rebuild3D = true, .Render3D = true};
}

bool OnViewScroll(ViewContext& views, ViewScrollBar bar, int value) {
    ViewState& s = views.state;
    switch (bar) {
        case ViewScrollBar::DispSC:
            s.DispSC.Value = s.ScrollX = value;
            break;
        case ViewScrollBar::DispSCY:
            s.DispSCY.Value = s.ScrollY = value;
            break;
        case ViewScrollBar::DispSCZ:
            s.DispSCZ.Value = s.ScrollZ = value;
            break;
    }
    if (!s.ScrollRedrawEnabled) return false;
    RedrawViews(views);
    return true;
}

bool OnGridSizeText(ViewContext& views, const QString& text, bool edited) {
    ViewState& s = views.state;
    s.GridText = text;
    if (edited) s.TopMoveGhostShown = false;
    s.GridSize = GridSizeFromText(text);
    if (s.GridSize < 10) return false;
    RedrawViews(views);
    return true;
}

}  // namespace kizamo
