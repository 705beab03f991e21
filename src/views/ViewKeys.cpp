// Keys, pointer moves and clicks on the views' background.
#include "views/ViewKeys.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

constexpr int MaxZoomPosition = 10;

ViewGuides& guidesOf(ViewState& state, ViewKind kind) {
    return kind == ViewKind::Front ? state.Guides.Front : state.Guides.Top;
}

// Vertical guides run from 0 down to the coordinate equal to the view's visible height,
// horizontal ones from 0 across to its visible width.
OverlayLine verticalGuide(const ViewPane& pane, double x) {
    return {x, 0, x, pane.VisibleHeight};
}
OverlayLine horizontalGuide(const ViewPane& pane, double v) {
    return {0, v, pane.VisibleWidth, v};
}

// Each selected piece in ascending number becomes the current piece, moves and is drawn; the
// last one stays current.
void moveSelected(ViewContext& views, ViewKind kind, int key, double distance) {
    Document& doc = views.doc;
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        WoodPiece& p = doc.Pieces[static_cast<size_t>(i)];
        if (!p.Selected) continue;
        doc.CurrentPiece = i;
        double& v = kind == ViewKind::Front ? p.PosY : p.PosZ;
        switch (key) {
            case Qt::Key_Right:
                p.PosX += distance;
                break;
            case Qt::Key_Left:
                p.PosX -= distance;
                break;
            case Qt::Key_Down:
                v += distance;
                break;
            case Qt::Key_Up:
                v -= distance;
                break;
        }
        DrawPiece(views, false);
    }
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

ViewKeyResult ViewKeyDown(ViewContext& views, ViewKind kind, int key, int shift) {
    ViewKeyResult result;
    if (key == Qt::Key_Space) {
        result.Handled = true;
        // Shown at the next redraw; the key itself draws nothing.
        if (WoodPiece* p = PieceAt(views.doc, views.doc.CurrentPiece))
            p->Orientation = p->Orientation >= 6 ? 1 : p->Orientation + 1;
        return result;
    }
    if (key == Qt::Key_Shift) {
        // Pressing Shift is the Shift state, whatever the platform reports with the press.
        result.Handled = true;
        const WoodPiece* p = PieceAt(views.doc, views.doc.CurrentPiece);
        if (!p) return result;
        ViewState& s = views.state;
        s.Guides.Top.Vertical = verticalGuide(s.Top, p->PosX);
        s.Guides.Top.Horizontal = horizontalGuide(s.Top, p->PosZ);
        s.Guides.Front.Vertical = verticalGuide(s.Front, p->PosX);
        s.Guides.Front.Horizontal = horizontalGuide(s.Front, p->PosY);
        return result;
    }
    if (!isArrow(key)) return result;
    if (shift == 0) {
        result.Handled = true;
        moveSelected(views, kind, key, 1);
    } else if (shift == 1) {
        result.Handled = true;
        result.AskDistance = MoveDistanceRequest{.View = kind, .Key = key};
    }
    return result;
}

Refresh MoveByCalculatedDistance(ViewContext& views, const MoveDistanceRequest& request,
                                 double calcResult) {
    if (!(calcResult > 0)) return {};
    moveSelected(views, request.View, request.Key, std::nearbyint(calcResult));
    return {.Rebuild3D = true, .Render3D = true};
}

BackgroundMoveResult ViewBackgroundMove(ViewContext& views, ViewKind kind, double x, double v,
                                        Qt::MouseButtons buttons, bool shift, bool ctrl) {
    ViewState& s = views.state;
    BackgroundMoveResult result;
    result.LeaveEnlarged3D = s.Layout == LayoutState::ThreeDEnlarged;
    if (kind == ViewKind::Top)
        result.Coordinates =
            FormatDigits(x, u"X= ####  ") + QStringLiteral("Z=") + FormatDigits(v, u"####");
    result.TakeFocus = views.doc.CurrentPiece != 0;
    result.NavigationMessage = kind == ViewKind::Top ? 4 : 3;

    if ((buttons & Qt::LeftButton) && shift && ctrl) {
        const ViewPane& pane = s.pane(kind);
        ViewGuides& g = guidesOf(s, kind);
        const double gx = grid_hosei(s, x);
        const double gv = grid_hosei(s, v);
        g.Vertical = g.VerticalS = verticalGuide(pane, gx);
        g.Horizontal = g.HorizontalS = horizontalGuide(pane, gv);
        g.LinesShown = true;
        g.LabelX = x + 10;
        g.LabelV = v + 10;
        g.LabelText = FormatDigits(std::fabs(gx - x), u"X= ####  ") + QStringLiteral("Y=") +
                      FormatDigits(std::fabs(gv - v), u"####");
        g.LabelShown = true;
    }
    return result;
}

std::optional<int> ViewBackgroundPress(ViewContext& views, ViewKind kind, double x, double v,
                                       Qt::MouseButton button, bool shift, bool ctrl) {
    if (shift || ctrl) return std::nullopt;
    if (button != Qt::LeftButton && button != Qt::RightButton) return std::nullopt;
    ViewState& s = views.state;
    s.ViewCentreX = x;
    (kind == ViewKind::Top ? s.ViewCentreZ : s.ViewCentreY) = v;

    const int step = button == Qt::LeftButton ? 1 : -1;
    const int position = s.ZoomPosition + step;
    if (position < 0 || position > MaxZoomPosition) return std::nullopt;
    s.ZoomPosition = position;
    return position;
}

}  // namespace kizamo
