// The corner search of a drag: every other piece in turn, its markers drawn, the first catch wins.
#include "views/CornerCatch.h"

#include <algorithm>

#include "model/PieceExtents.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

struct Corner {
    double h, v;
};

// TL, BL, TR, BR: the order in which a piece's corners are tried.
std::array<Corner, 4> cornersOf(const ViewBox& b) {
    return {{{b.Left, b.Top},
             {b.Left, b.Top + b.Height},
             {b.Left + b.Width, b.Top},
             {b.Left + b.Width, b.Top + b.Height}}};
}

void drawMarkers(ViewContext& views, ViewKind kind, const std::array<Corner, 4>& corners,
                 int tolerance, CanvasColour colour) {
    Canvas& canvas = views.canvas(kind);
    for (const Corner& c : corners)
        canvas.rectangle(ToTwips(views.state, kind, c.h - tolerance, c.v - tolerance),
                         ToTwips(views.state, kind, c.h + tolerance, c.v + tolerance), colour,
                         false);
}

// Runs `tryPiece(box corners)` over the pieces that can catch until it reports a catch.
template <typename TryPiece>
bool searchOthers(ViewContext& views, ViewKind kind, int dragged, int tolerance,
                  CanvasColour markerColour, TryPiece tryPiece) {
    Document& doc = views.doc;
    const int count = PiecesInTable(doc);
    for (int i = 1; i <= count; ++i) {
        if (i == dragged || doc.Pieces[static_cast<size_t>(i)].Removed) continue;
        const std::array<Corner, 4> corners = cornersOf(BoxInView(doc, kind, i));
        drawMarkers(views, kind, corners, tolerance, markerColour);
        if (tryPiece(corners)) return true;
    }
    return false;
}

}  // namespace

ViewBox BoxInView(Document& doc, ViewKind kind, int piece) {
    const PieceExtents e = ExtentsOf(doc, piece);
    const WoodPiece& p = doc.Pieces[static_cast<size_t>(piece)];
    if (kind == ViewKind::Front) return {p.PosX, p.PosY, e.FrontWidth, e.FrontHeight};
    return {p.PosX, p.PosZ, e.TopWidth, e.TopHeight};
}

bool CornerCatches(double cx, double cv, double px, double pv, int tolerance) {
    return cx - tolerance < px && px <= cx + tolerance && cv - tolerance < pv &&
           pv <= cv + tolerance;
}

bool CatchMove(ViewContext& views, ViewKind kind, int dragged, double L, double T, double W,
               double H, int tolerance) {
    ViewState& s = views.state;
    // The dragged rectangle's corners k0..k3 with their offsets from its top-left corner.
    const struct { double dx, dv; } offsets[] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    return searchOthers(views, kind, dragged, tolerance, MoveMarkerColour,
                        [&](const auto& corners) {
                            for (const auto& k : offsets)
                                for (const Corner& c : corners)
                                    if (CornerCatches(c.h, c.v, L + k.dx, T + k.dv, tolerance)) {
                                        GhostRectangle& g = s.dragOverlays(kind).GhostRect;
                                        g.Snapped = true;
                                        g.Width = static_cast<float>(grid_hosei(s, W));
                                        g.Height = static_cast<float>(grid_hosei(s, H));
                                        g.Left = static_cast<float>(grid_hosei(s, c.h - k.dx));
                                        g.Top = static_cast<float>(grid_hosei(s, c.v - k.dv));
                                        return true;
                                    }
                            return false;
                        });
}

bool CatchEnd(ViewContext& views, ViewKind kind, int dragged, double px, double pv, int tolerance) {
    ViewState& s = views.state;
    const DragState& d = s.Drag;
    const double startV = kind == ViewKind::Front ? d.StartY : d.StartZ;
    return searchOthers(
        views, kind, dragged, tolerance, StretchMarkerColour, [&](const auto& corners) {
            for (const Corner& c : corners) {
                if (!CornerCatches(c.h, c.v, px, pv, tolerance)) continue;
                s.pane(kind).Image.Shown = false;
                GhostRectangle& g = s.dragOverlays(kind).GhostRect;
                g.Snapped = true;
                const auto hosei = [&](double v) { return static_cast<float>(grid_hosei(s, v)); };
                switch (s.DragZone) {
                    case DragZone::RightEnd:
                        g.Width = hosei(c.h - d.StartX);
                        g.Left = hosei(d.StartX);
                        break;
                    case DragZone::LeftEnd:
                        g.Left = hosei(c.h);
                        g.Width = hosei(d.StartLength + (d.StartX - c.h));
                        break;
                    case DragZone::LowerEnd:
                        g.Top = hosei(startV);
                        g.Height = hosei(c.v - startV);
                        break;
                    case DragZone::UpperEnd:
                        g.Top = hosei(c.v);
                        g.Height = hosei(d.StartLength + startV - c.v);
                        break;
                    case DragZone::None:
                    case DragZone::Middle:
                        break;
                }
                return true;
            }
            return false;
        });
}

}  // namespace kizamo
