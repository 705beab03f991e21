// What the main window keeps about its front and top views: zoom, grid, scrolling, sizes and the
// overlays the last redraw placed.
#pragma once

#include <QString>
#include <array>

#include "views/DragState.h"
#include "views/LayoutState.h"
#include "views/ViewIndicators.h"

namespace kizamo {

enum class ViewKind { Front, Top };  // Picture6 (X across, Y down), Picture5 (X across, Z down)

// Twips per millimetre by the position 0..10 of the zoom bar.
constexpr std::array<int, 11> ZoomTable = {1, 2, 4, 8, 16, 32, 40, 50, 60, 70, 80};
constexpr int StartZoomPosition = 3;

// Which wood-grain picture an image shows.
enum class GrainBitmap { None, X, Y, Z };  // mokume_X.bmp, mokume_Y.bmp, mokume_Z.bmp

// The current piece's wood-grain image in one view: the picture stretched to the piece's box.
struct PieceImage {
    int Piece = 0;  // the piece it belongs to; 0 before any piece was drawn
    bool Shown = false;
    GrainBitmap Bitmap = GrainBitmap::None;
    // The box in the view's millimetres (X and Y in the front view, X and Z in the top view).
    double Left = 0, Top = 0, Width = 0, Height = 0;
    // The same box in twips from the view's top-left corner, at the scroll position of the
    // drawing that placed it.
    double LeftTwips = 0, TopTwips = 0, WidthTwips = 0, HeightTwips = 0;
};

// One view's drawing area.
struct ViewPane {
    double WidthTwips = 0;  // size of the drawing area
    double HeightTwips = 0;
    double Scale = 8;          // twips per mm the view is drawn at: Zoom when it was last applied
    double VisibleWidth = 0;   // mm
    double VisibleHeight = 0;  // mm
    PieceImage Image{};
    QString Title{};            // Title_F / Title_T, yellow and bold
    double TitleLeftTwips = 0;  // the title's left edge; its top stays at the view's top
};

// A scroll bar as the window shows it: whole millimetres.
struct ScrollBarState {
    int Min = 0;
    int Max = 0;
    int Value = 0;
    bool operator==(const ScrollBarState&) const = default;
};

struct ViewState {
    int ZoomPosition = StartZoomPosition;  // the zoom bar `size`
    int Zoom = ZoomTable[StartZoomPosition];
    int GridSize = 50;                        // mm
    QString GridText = QStringLiteral("50");  // the text of the grid-size box Combo3
    bool SnapToGrid = false;                  // Grid_Check

    // Whole millimetres at the views' edges: X at the left of both views, Y at the top of the
    // front view, Z at the top of the top view.
    int ScrollX = 0;
    int ScrollY = 0;
    int ScrollZ = 0;
    ScrollBarState DispSC, DispSCY, DispSCZ;

    // The point the next zoom change centres on (mm).
    double ViewCentreX = 0, ViewCentreY = 0, ViewCentreZ = 0;

    bool ScrollRedrawEnabled = false;  // scroll-bar events redraw only once the window is open
    kizamo::DragZone DragZone = kizamo::DragZone::None;
    bool TopMoveGhostShown = false;  // the top view's move ghost
    DragState Drag;                  // the drag of the current piece in either view
    LayoutState Layout = LayoutState::Standard;
    bool ColourCoded = false;  // "色分表示": outlines take their part number's colour

    ViewPane Front{.Title = QStringLiteral("前から見た図")};
    ViewPane Top{.Title = QStringLiteral("上から見た図")};

    // The current piece's length as the last piece drawing wrote it for the length boxes of the
    // add and edit panels; LengthTextWritten tells the window there is a new text to copy.
    QString LengthText;
    bool LengthTextWritten = false;

    GuideLines Guides;              // guide lines and their labels (keys, measuring cross)
    OverallSizeMarks OverallSizes;  // placed by ShowOverallSizes after every full redraw

    ViewPane& pane(ViewKind kind) { return kind == ViewKind::Front ? Front : Top; }
    DragOverlays& dragOverlays(ViewKind kind) {
        return kind == ViewKind::Front ? Drag.Front : Drag.Top;
    }
    const DragOverlays& dragOverlays(ViewKind kind) const {
        return kind == ViewKind::Front ? Drag.Front : Drag.Top;
    }
    bool ghostShown(ViewKind kind) const {
        return kind == ViewKind::Front ? Drag.FrontGhostShown : TopMoveGhostShown;
    }
    void setGhostShown(ViewKind kind, bool shown) {
        (kind == ViewKind::Front ? Drag.FrontGhostShown : TopMoveGhostShown) = shown;
    }
    const ViewPane& pane(ViewKind kind) const { return kind == ViewKind::Front ? Front : Top; }
    // The vertical scroll offset of a view: Y for the front view, Z for the top view.
    int verticalScroll(ViewKind kind) const { return kind == ViewKind::Front ? ScrollY : ScrollZ; }
};

}  // namespace kizamo
