// Where the main window puts its views, scroll bars, 3D area and enlarge buttons, in twips.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include "views/LayoutState.h"

namespace kizamo {

struct TwipRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int right() const { return Left + Width; }
    int bottom() const { return Top + Height; }
    bool operator==(const TwipRect&) const = default;
};

// Fixed parts of the window, in twips from the client area's top-left corner.
namespace layout {
constexpr int FrontViewLeft = 1980;  // the left panel ends here; the toolbar starts here
constexpr int FrontViewTop = 660;    // under the toolbar
constexpr int VScrollWidth = 300;    // DispSCY and DispSCZ
constexpr int Hidden3DWidth = 1;     // the 3D area when too little room is left for it
constexpr int Min3DRoom = 200;

constexpr TwipRect PieceList{60, 5280, 1875, 3600};
constexpr int WidePieceListWidth = 3000;  // while the pointer is on it, over the views
constexpr int HistoryButtonGap = 20;

constexpr int EnlargeButtonWidth = 1200;
constexpr int EnlargeButtonHeight = 330;
constexpr int CentreButtonWidth = 1200;  // "選択位置へ"

// The panels stacked under the 3D area.
constexpr int Controls3DHeight = 1050;
constexpr int Options3DHeight = 900;
constexpr int HelpFrameHeight = 1800;

// The assembly photo panel: its caption, then a button and a thumbnail for each photo, then
// "OK" and "ｷｬﾝｾﾙ".
constexpr int PhotoPanelWidth = 3600;
constexpr int PhotoCaptionHeight = 540;
constexpr int PhotoButtonWidth = 1200;
constexpr int PhotoButtonHeight = 360;
constexpr int PhotoThumbnailHeight = 1500;
constexpr int PhotoPanelHeight =
    PhotoCaptionHeight + 60 + 3 * (PhotoThumbnailHeight + 90) + PhotoButtonHeight + 90;
}  // namespace layout

struct MainLayoutInput {
    int ClientWidth = 0;    // CW
    int ClientHeight = 0;   // CH
    int OuterWidth = 0;     // FW, the window with its frame
    int HScrollHeight = 0;  // B, the height of DispSC
    LayoutState State = LayoutState::Standard;
};

struct MainLayout {
    int ViewWidth = 0;  // both 2D views
    int TopViewHeight = 0;
    int FrontViewHeight = 0;

    TwipRect Picture6;  // front view
    TwipRect DispSC;    // under the front view
    TwipRect Picture5;  // top view
    TwipRect DispSCY;   // right of the front view
    TwipRect DispSCZ;   // right of the top view
    TwipRect Picture1;  // 3D area
    TwipRect Controls3D;
    TwipRect Frame3;      // 3D display options
    TwipRect HELP_Frame;  // operation guide

    TwipRect Command15;  // enlarge the 3D view
    TwipRect Command30;  // enlarge the front view
    TwipRect Command38;  // go to the selected piece
    TwipRect Command31;  // enlarge the top view

    int HistoryButtonTop = 0;
    TwipRect pict_up;         // the photo panel, left of the 3D area
    TwipRect DimensionPanel;  // the dimension-line drawing laid over both views and the 3D area
};

// `r` in pixels of a widget whose top-left corner lies at `origin` pixels in the window.
QRect PixelRect(const TwipRect& r, QPoint origin = {});

// q(v): rounds down to whole pixels.
int WholePixelTwips(double twips);

MainLayout ComputeMainLayout(const MainLayoutInput& input);

// The narrowest client area whose standard layout keeps the views' buttons ("選択位置へ" and
// "拡大表示") right of the left panel.
int MinimumStandardClientWidth();

// The caption of the enlarge button of `pane`: "元に戻す" while that pane is enlarged.
QString EnlargeButtonCaption(LayoutState current, LayoutState pane);
// The state after a click on the enlarge button of `pane`: back to standard when it is enlarged.
LayoutState ToggledLayout(LayoutState current, LayoutState pane);

}  // namespace kizamo
