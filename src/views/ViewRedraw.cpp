// The grid, the outline and image of one piece, and the full redraw of both views.
#include "views/ViewRedraw.h"

#include <algorithm>

#include "model/NumberFormat.h"
#include "model/PieceExtents.h"
#include "model/WholeMillimetres.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

constexpr ViewKind BothViews[] = {ViewKind::Front, ViewKind::Top};

void hideImages(ViewState& state) {
    state.Front.Image.Shown = false;
    state.Top.Image.Shown = false;
}

// Grid lines at the multiples of g from 0 up to `last`, leaving out those outside [from, to]: they
// would land outside the raster.
template <typename Draw>
void gridLines(double g, double last, double from, double to, Draw draw) {
    const double first = std::max(0.0, IntPart(from / g) * g);
    for (double k = first / g; k * g <= last && k * g <= to; k += 1) draw(k * g);
}

void placeImage(ViewState& state, ViewKind kind, int piece, const WoodPiece& p, double width,
                double height, bool shown) {
    PieceImage& image = state.pane(kind).Image;
    const double v = kind == ViewKind::Front ? p.PosY : p.PosZ;
    const CanvasPoint at = ToTwips(state, kind, p.PosX, v);
    const double scale = state.pane(kind).Scale;
    image.Piece = piece;
    image.Shown = shown;
    image.Bitmap = GrainFor(kind, p.Orientation);
    image.Left = p.PosX;
    image.Top = v;
    image.Width = width;
    image.Height = height;
    image.LeftTwips = at.x;
    image.TopTwips = at.y;
    image.WidthTwips = width * scale;
    image.HeightTwips = height * scale;
}

void drawOutline(ViewContext& views, const WoodPiece& p, const PieceExtents& e) {
    const ViewState& s = views.state;
    const CanvasColour colour = OutlineColourOf(views, p);
    const auto at = [&](ViewKind kind, double h, double v) { return ToTwips(s, kind, h, v); };

    if (p.Selected) {
        // Once a drag has chosen a zone the selection goes unframed until a toolbar command
        // resets DragZone.
        if (s.DragZone != DragZone::None) return;
        views.top.rectangle(at(ViewKind::Top, p.PosX, p.PosZ),
                            at(ViewKind::Top, p.PosX + e.TopWidth, p.PosZ + e.TopHeight), colour,
                            false);
        views.front.rectangle(at(ViewKind::Front, p.PosX, p.PosY),
                              at(ViewKind::Front, p.PosX + e.FrontWidth, p.PosY + e.FrontHeight),
                              colour, false);
        return;
    }

    const double X = p.PosX, Y = p.PosY, Z = p.PosZ;
    const double W = e.TopWidth, H = e.TopHeight, F = e.FrontWidth, G = e.FrontHeight;
    const auto& cx = e.CutXTop;
    const auto& cz = e.CutZ;
    const auto& cf = e.CutXFront;
    const ViewKind T = ViewKind::Top;
    const ViewKind Fr = ViewKind::Front;
    // Corners 1-4 and 5-8 of the box; the front view's first outline is the front face, its
    // second the back. The front view cuts back only along X: an upright piece's cut ends show
    // in the 3D view, its front outline stays a rectangle.
    const CanvasPoint top14[] = {at(T, X + cx[1], Z + cz[2]), at(T, X + W - cx[4], Z + cz[1]),
                                 at(T, X + W - cx[3], Z + H - cz[4]),
                                 at(T, X + cx[2], Z + H - cz[3])};
    const CanvasPoint top58[] = {at(T, X + cx[5], Z + cz[6]), at(T, X + W - cx[8], Z + cz[5]),
                                 at(T, X + W - cx[7], Z + H - cz[8]),
                                 at(T, X + cx[6], Z + H - cz[7])};
    const CanvasPoint front14[] = {at(Fr, X + cf[1], Y), at(Fr, X + F - cf[4], Y),
                                   at(Fr, X + F - cf[3], Y + G), at(Fr, X + cf[2], Y + G)};
    const CanvasPoint front58[] = {at(Fr, X + cf[5], Y), at(Fr, X + F - cf[8], Y),
                                   at(Fr, X + F - cf[7], Y + G), at(Fr, X + cf[6], Y + G)};
    views.top.polyline(top14, true, colour);
    views.top.polyline(top58, true, colour);
    views.front.polyline(front14, true, colour);
    views.front.polyline(front58, true, colour);
}

}  // namespace

CanvasColour OutlineColourOf(const ViewContext& views, const WoodPiece& piece) {
    if (!views.state.ColourCoded) return OutlineColour;
    // Part numbers past the table's last row (more than 100 groups) keep the plain outline.
    if (piece.PartNumber < 0 || piece.PartNumber >= ColorRowCount) return OutlineColour;
    return views.colours[static_cast<size_t>(piece.PartNumber)].ColorBack & 0xFFFFFF;
}

void DrawGrid(ViewContext& views) {
    ViewState& s = views.state;
    views.front.clear(ViewBackground);
    views.top.clear(ViewBackground);

    const double g = s.GridSize;
    if (g <= 0) return;  // a typed negative size leaves the views without a grid
    double lastV, lastH;
    if (s.Layout == LayoutState::FrontEnlarged) {
        lastV = IntPart((s.Front.VisibleHeight + s.ScrollY) / g) * g;
        lastH = IntPart((s.Front.VisibleWidth + s.ScrollX) / g) * g;
    } else {
        lastV = IntPart((s.Top.VisibleHeight + std::max(s.ScrollZ, s.ScrollY)) / g) * g;
        lastH = IntPart((s.Top.VisibleWidth + s.ScrollX) / g) * g;
    }

    for (ViewKind kind : BothViews) {
        const ViewPane& pane = s.pane(kind);
        Canvas& canvas = views.canvas(kind);
        const double right = pane.VisibleWidth + s.ScrollX;
        const double bottom = pane.VisibleHeight + s.verticalScroll(kind);
        gridLines(g, lastV, s.verticalScroll(kind), bottom, [&](double v) {
            canvas.line(ToTwips(s, kind, 0, v), ToTwips(s, kind, right, v), GridColour);
        });
        gridLines(g, lastH, s.ScrollX, right, [&](double h) {
            canvas.line(ToTwips(s, kind, h, 0), ToTwips(s, kind, h, bottom), GridColour);
        });
    }
}

namespace {

// DrawPiece; with `tableRounded` it leaves out the pass that rounds the records, which a full
// redraw needs only once because nothing between its pieces makes them fractional again. Returns
// true when it got as far as drawing the piece (and so the table is whole).
bool drawPiece(ViewContext& views, bool clearFirst, bool tableRounded) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    if (!doc.ListEventsEnabled) return false;
    if (clearFirst) DrawGrid(views);

    const int count = PiecesInTable(doc);
    const int c = doc.CurrentPiece;
    // With no pieces left there is no image to show either.
    if (count == 0 || c < 1 || c > count) {
        hideImages(s);
        return false;
    }
    WoodPiece& current = doc.Pieces[static_cast<size_t>(c)];
    if (current.Removed) {
        hideImages(s);
        return false;
    }

    if (!tableRounded) RoundPiecesToWholeMillimetres(doc);

    if (current.Length < 0) current.Length = 0;
    s.LengthText = PlainNumber(current.Length);
    s.LengthTextWritten = true;
    const PieceExtents e = ExtentsOf(doc, c);
    placeImage(s, ViewKind::Top, c, current, e.TopWidth, e.TopHeight, current.Visible);
    placeImage(s, ViewKind::Front, c, current, e.FrontWidth, e.FrontHeight, current.Visible);
    drawOutline(views, current, e);
    return true;
}

}  // namespace

void DrawPiece(ViewContext& views, bool clearFirst) {
    drawPiece(views, clearFirst, false);
}

void RedrawViews(ViewContext& views) {
    Document& doc = views.doc;
    ViewState& s = views.state;
    DrawGrid(views);

    const int current = doc.CurrentPiece;
    bool rounded = false;
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        doc.CurrentPiece = i;
        rounded = drawPiece(views, false, rounded) || rounded;
    }
    doc.CurrentPiece = current;
    // Drawn last, so that its images are the ones left shown.
    drawPiece(views, false, rounded);

    if (views.showOverallSizes) views.showOverallSizes(views);

    s.Front.Title = QStringLiteral("前から見た図");
    // The titles sit at the left edge of what is shown, or at X = 0 before there is any piece.
    const double titleX = doc.CurrentPiece == 0 ? 0 : s.ScrollX;
    for (ViewKind kind : BothViews)
        s.pane(kind).TitleLeftTwips = (titleX - s.ScrollX) * s.pane(kind).Scale;
}

}  // namespace kizamo
