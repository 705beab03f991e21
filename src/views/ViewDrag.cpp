// The drag of the current piece: zones by orientation, press, move and stretch steps, release.
#include "views/ViewDrag.h"

#include <algorithm>
#include <cmath>

#include "model/NumberFormat.h"
#include "model/Undo.h"
#include "views/CornerCatch.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

constexpr double MinStretchLength = 30;  // mm; a stretch never leaves a piece shorter

// Which ends of a piece can be dragged in a view, by its orientation.
enum class Stretch { MoveOnly, AlongX, AlongV };

Stretch stretchOf(ViewKind kind, int orientation) {
    switch (orientation) {
        case 1:
        case 4:
            return Stretch::AlongX;
        case 2:
        case 5:
            return kind == ViewKind::Top ? Stretch::AlongV : Stretch::MoveOnly;
        case 3:
        case 6:
            return kind == ViewKind::Top ? Stretch::MoveOnly : Stretch::AlongV;
        default:
            return Stretch::MoveOnly;
    }
}

// The zoom the view is drawn at, as the whole number the drag arithmetic works with.
int zoomOf(const ViewState& s, ViewKind kind) {
    return std::max(1, CInt16(s.pane(kind).Scale));
}

double toMm(const ViewState& s, ViewKind kind, double twips) {
    const double scale = s.pane(kind).Scale;
    return scale > 0 ? twips / scale : 0;
}

// Where the piece's image lies in the view (mm). It moves only when the piece is drawn, so during
// a stretch it stays where the press found it.
ViewBox imageBox(ViewContext& views, ViewKind kind, int piece) {
    const PieceImage& image = views.state.pane(kind).Image;
    if (image.Piece == piece) return {image.Left, image.Top, image.Width, image.Height};
    return BoxInView(views.doc, kind, piece);
}

QString coordinateText(double x, double y) {
    return FormatDigits(x, u"X= #####  ") + QStringLiteral("Y=") + FormatDigits(y, u"#####");
}

void setLengthLabel(ViewContext& views, ViewKind kind, const WoodPiece& p, double h, double v) {
    DragOverlays& o = views.state.dragOverlays(kind);
    const double offset = 50.0 / zoomOf(views.state, kind);
    o.LengthLabel = QStringLiteral("  長さ") + FormatDigits(p.Length, u" #### mm");
    o.LengthLabelLeft = h + offset;
    o.LengthLabelTop = v + offset;
    o.LengthLabelShown = true;
}

void moveStep(ViewContext& views, ViewKind kind, int c, double x, double y, bool shiftOnly) {
    ViewState& s = views.state;
    const DragState& d = s.Drag;
    DragOverlays& o = s.dragOverlays(kind);
    const ViewBox image = imageBox(views, kind, c);
    const int tolerance = SnapTolerance(zoomOf(s, kind));
    const double start = kind == ViewKind::Front ? d.StartY : d.StartZ;

    const double candidateL = image.Left + x - d.PressX;
    const double candidateT = image.Top + y - d.PressY;
    double L = candidateL, T = candidateT;
    // Shift takes out small drifts across the direction of the drag.
    if (shiftOnly) {
        if (std::fabs(L - d.StartX) < tolerance) L = d.StartX;
        if (std::fabs(T - start) < tolerance) T = start;
    }

    o.MoveLabel = QStringLiteral("横= ") + FormatDigits(L - d.StartX, u"#####0  ") +
                  QStringLiteral("縦=") + FormatDigits(T - start, u"####0");
    o.MoveLabelLeft = L + 2 * tolerance;
    o.MoveLabelTop = T - 2 * tolerance;
    o.MoveLabelShown = true;

    const ViewBox own = BoxInView(views.doc, kind, c);
    const bool caught =
        CatchMove(views, kind, c, candidateL, candidateT, own.Width, own.Height, tolerance);
    GhostRectangle& g = o.GhostRect;
    if (!caught) {
        g.Snapped = false;
        g.Top = static_cast<float>(grid_hosei(s, T));
        g.Left = static_cast<float>(grid_hosei(s, L));
        g.Width = static_cast<float>(grid_hosei(s, own.Width));
        g.Height = static_cast<float>(grid_hosei(s, own.Height));
    }
    o.GhostColour = caught ? GhostCaughtColour : GhostFreeColour;
    s.setGhostShown(kind, true);
    DrawPiece(views, false);
}

// Steps 2 and 4-6 of a stretch: the new length, the catch of the dragged end, the ghost and the
// commit into the piece.
void stretch(ViewContext& views, ViewKind kind, double x, double y) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    const int c = doc.CurrentPiece;
    WoodPiece* p = PieceAt(doc, c);
    if (!p) return;
    const Stretch axis = stretchOf(kind, p->Orientation);
    if (axis == Stretch::MoveOnly) return;

    const DragState& d = s.Drag;
    const ViewBox image = imageBox(views, kind, c);
    const double startV = kind == ViewKind::Front ? d.StartY : d.StartZ;
    const auto hosei = [&](double v) { return grid_hosei(s, v); };
    double newStart = 0, N = 0;
    switch (s.DragZone) {
        case DragZone::RightEnd:
            newStart = d.StartX;
            N = d.StartLength - (d.PressX - hosei(x));
            break;
        case DragZone::LowerEnd:
            newStart = startV;
            N = d.StartLength - (d.PressY - hosei(y));
            break;
        case DragZone::LeftEnd:
            newStart = d.StartX + (x - d.PressX);
            N = hosei(d.StartLength - (newStart - d.StartX));
            break;
        case DragZone::UpperEnd:
            newStart = startV + (y - d.PressY);
            N = hosei(d.StartLength - (newStart - startV));
            break;
        default:
            return;
    }

    const int tolerance = SnapTolerance(zoomOf(s, kind));
    const bool caught = CatchEnd(views, kind, c, image.Left + x, image.Top + y, tolerance);
    DragOverlays& o = s.dragOverlays(kind);
    GhostRectangle& g = o.GhostRect;
    const bool vertical = axis == Stretch::AlongV;
    if (!caught) {
        g.Snapped = false;
        if (vertical) {
            g.Width = static_cast<float>(image.Width);
            g.Height = static_cast<float>(hosei(N));
            g.Left = static_cast<float>(image.Left);
            g.Top = static_cast<float>(hosei(newStart));
        } else {
            g.Width = static_cast<float>(hosei(N));
            g.Height = static_cast<float>(image.Height);
            g.Left = static_cast<float>(hosei(newStart));
            g.Top = static_cast<float>(image.Top);
        }
    }
    o.GhostColour = caught ? GhostCaughtColour : GhostFreeColour;
    s.setGhostShown(kind, true);

    // The stretch is committed at once, held between 30 mm and the stock length.
    const double maxLength = MaterialOf(doc, *p).MaxLength;
    if (vertical) {
        double n = g.Height;
        if (n > maxLength) n = maxLength;
        p->Length = n;
        (kind == ViewKind::Front ? p->PosY : p->PosZ) = g.Top;
        g.Height = static_cast<float>(std::fabs(p->Length));
        g.Left = static_cast<float>(image.Left);
        g.Width = static_cast<float>(image.Width);
        if (n < MinStretchLength) {
            p->Length = MinStretchLength;
            g.Height = static_cast<float>(MinStretchLength);
        }
    } else {
        double n = g.Width;
        if (n > maxLength) n = maxLength;
        p->Length = std::fabs(n);
        p->PosX = g.Left;
        g.Width = static_cast<float>(p->Length);
        g.Top = static_cast<float>(image.Top);
        g.Height = static_cast<float>(image.Height);
        if (n < MinStretchLength) {
            p->Length = MinStretchLength;
            g.Width = static_cast<float>(MinStretchLength);
        }
    }
}

}  // namespace

int SnapTolerance(int zoom) {
    return zoom > 0 ? CInt16(3.0 * (28.0 / zoom)) : 0;
}

int EndZone(double extent, int zoom) {
    return CInt16((extent / 2) / (10 + zoom / 10.0));
}

HoverResult HoverPiece(ViewContext& views, ViewKind kind, int piece, double xTwips, double yTwips,
                       bool buttonHeld) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    const WoodPiece* p = PieceAt(doc, piece);
    if (!p) return {};
    doc.CurrentPiece = piece;
    if (buttonHeld) return {};

    const double x = toMm(s, kind, xTwips);
    const double y = toMm(s, kind, yTwips);
    const ViewBox image = imageBox(views, kind, piece);
    const int zoom = zoomOf(s, kind);
    DragZone zone = DragZone::Middle;
    switch (stretchOf(kind, p->Orientation)) {
        case Stretch::MoveOnly:
            s.DragZone = DragZone::Middle;
            return {DragZone::Middle, DragCursor::Move, std::nullopt};
        case Stretch::AlongX: {
            // The right end is tested first, so on a very short piece it wins.
            const int end = EndZone(image.Width, zoom);
            zone = x > image.Width - end ? DragZone::RightEnd
                   : x < end             ? DragZone::LeftEnd
                                         : DragZone::Middle;
            break;
        }
        case Stretch::AlongV: {
            const int end = EndZone(image.Height, zoom);
            zone = y > image.Height - end ? DragZone::LowerEnd
                   : y < end              ? DragZone::UpperEnd
                                          : DragZone::Middle;
            break;
        }
    }
    s.DragZone = zone;
    switch (zone) {
        case DragZone::RightEnd:
            return {zone, DragCursor::Right, QStringLiteral("ここは右->")};
        case DragZone::LeftEnd:
            return {zone, DragCursor::Left, QStringLiteral("ここは左<-")};
        case DragZone::LowerEnd:
            return {zone, DragCursor::Down, QStringLiteral("ここは↓")};
        case DragZone::UpperEnd:
            return {zone, DragCursor::Up, QStringLiteral("ここは↑")};
        default:
            return {DragZone::Middle, DragCursor::Move, QStringLiteral("ここは移動")};
    }
}

PressResult PressPiece(ViewContext& views, ViewKind kind, int piece, DragButton button,
                       double xTwips, double yTwips) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    WoodPiece* p = PieceAt(doc, piece);
    if (!p) return {};
    doc.CurrentPiece = piece;
    const bool top = kind == ViewKind::Top;
    double x = toMm(s, kind, xTwips);
    double y = toMm(s, kind, yTwips);
    if (top) {
        x = IntPart(x);
        y = IntPart(y);
    }
    PressResult result;
    // The top view keeps a step back for any button, the front view only for the left one.
    if (top || button == DragButton::Left) {
        PushUndoSnapshot(doc);
        result.refresh.UndoCounter = true;
    }
    if (button != DragButton::Left) return result;

    DragState& d = s.Drag;
    d.PressX = CInt16(x);
    d.PressY = CInt16(y);
    d.StartX = p->PosX;
    (top ? d.StartZ : d.StartY) = top ? p->PosZ : p->PosY;
    d.StartLength = p->Length;

    DragOverlays& o = s.dragOverlays(kind);
    const ViewBox image = imageBox(views, kind, piece);
    o.GhostRect.Top = static_cast<float>(grid_hosei(s, image.Top));
    o.GhostRect.Left = static_cast<float>(grid_hosei(s, image.Left));

    s.pane(kind).Image.Shown = false;
    o.MoveLabelShown = top;
    if (top) result.coordinateText = coordinateText(x, y);

    for (int i = 1; i <= PiecesInTable(doc); ++i)
        doc.Pieces[static_cast<size_t>(i)].Selected = i == piece;
    return result;
}

void grid_support_T(ViewContext& views, double x, double y) {
    stretch(views, ViewKind::Top, x, y);
}

void grid_support_F(ViewContext& views, double x, double y) {
    stretch(views, ViewKind::Front, x, y);
}

StepResult DragStep(ViewContext& views, ViewKind kind, double xTwips, double yTwips, bool shift,
                    bool ctrl) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    const int c = doc.CurrentPiece;
    WoodPiece* p = PieceAt(doc, c);
    if (!p) return {};
    const double x = toMm(s, kind, xTwips);
    const double y = toMm(s, kind, yTwips);

    if (s.DragZone == DragZone::Middle) {
        moveStep(views, kind, c, x, y, shift && !ctrl);
        return {true, std::nullopt};
    }
    if (s.DragZone == DragZone::None || stretchOf(kind, p->Orientation) == Stretch::MoveOnly)
        return {};

    const ViewBox image = imageBox(views, kind, c);
    const double h = image.Left + x, v = image.Top + y;
    if (kind == ViewKind::Front) {
        s.Front.Image.Shown = false;
        grid_support_F(views, x, y);
        setLengthLabel(views, kind, *p, h, v);
    } else {
        // The top view writes its length label first, so it shows the previous step's length.
        setLengthLabel(views, kind, *p, h, v);
        grid_support_T(views, x, y);
    }
    return {true, coordinateText(h, v)};
}

ReleaseResult ReleasePiece(ViewContext& views, ViewKind kind, int piece, DragButton button) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    ReleaseResult result{.refresh = RedrawAll()};
    Refresh& refresh = result.refresh;
    refresh.ListBeforeViews = true;
    WoodPiece* p = PieceAt(doc, piece);
    DragOverlays& o = s.dragOverlays(kind);
    const GhostRectangle& g = o.GhostRect;
    const bool top = kind == ViewKind::Top;
    if (p) {
        if (top) {
            s.Top.Image.Shown = true;
            o.MoveLabelShown = false;
        } else {
            doc.CurrentPiece = piece;
        }
        if (button == DragButton::Left) {
            if (!top) {
                PushUndoSnapshot(doc);
                refresh.UndoCounter = true;
            }
            // A move is committed where its ghost shows it.
            if (s.DragZone == DragZone::Middle) {
                p->PosX = grid_hosei(s, g.Left);
                (top ? p->PosZ : p->PosY) = grid_hosei(s, g.Top);
            }
            p->Visible = true;
            s.pane(kind).Image.Shown = true;
            o.LengthLabelShown = false;
            o.MoveLabelShown = false;
            refresh.List = PieceListChange::Rebuild;
        } else if (button == DragButton::Right && !top) {
            result.restoreDefaultCursor = true;
            p->Visible = true;
            s.Front.Image.Shown = true;
            refresh.List = PieceListChange::Rebuild;
        }
    }
    s.setGhostShown(ViewKind::Front, false);
    s.setGhostShown(ViewKind::Top, false);
    return result;
}

}  // namespace kizamo
