// Layout of the main window's view area for each layout state.
#include "app/MainLayout.h"

#include <algorithm>
#include <cmath>

#include "model/Units.h"

namespace kizamo {

QRect PixelRect(const TwipRect& r, QPoint origin) {
    return {twipsToPixels(r.Left) - origin.x(), twipsToPixels(r.Top) - origin.y(),
            qMax(0, twipsToPixels(r.Width)), qMax(0, twipsToPixels(r.Height))};
}

int WholePixelTwips(double twips) {
    return static_cast<int>(std::floor(twips / TwipsPerPixel)) * TwipsPerPixel;
}

MainLayout ComputeMainLayout(const MainLayoutInput& in) {
    using namespace layout;
    const int availableWidth = in.ClientWidth - FrontViewLeft - VScrollWidth;
    const int availableHeight = in.ClientHeight - in.HScrollHeight - FrontViewTop;

    MainLayout out;
    switch (in.State) {
        case LayoutState::Standard:
            out.ViewWidth = WholePixelTwips(availableWidth * 0.5);
            out.TopViewHeight = WholePixelTwips(availableHeight * 0.5);
            out.FrontViewHeight = out.TopViewHeight;
            break;
        case LayoutState::ThreeDEnlarged:
            out.ViewWidth = WholePixelTwips(availableWidth * 0.15);
            out.TopViewHeight = WholePixelTwips(availableHeight * 0.2);
            out.FrontViewHeight = WholePixelTwips(availableHeight * 0.8);
            break;
        case LayoutState::FrontEnlarged:
            out.ViewWidth = WholePixelTwips(in.OuterWidth * 0.75);
            out.TopViewHeight = WholePixelTwips(availableHeight * 0.15);
            out.FrontViewHeight = WholePixelTwips(availableHeight * 0.85);
            break;
        case LayoutState::TopEnlarged:
            out.ViewWidth = WholePixelTwips(in.OuterWidth * 0.75);
            out.TopViewHeight = WholePixelTwips(availableHeight * 0.85);
            out.FrontViewHeight = WholePixelTwips(availableHeight * 0.15);
            break;
    }

    const int roomFor3D = in.OuterWidth - out.ViewWidth - FrontViewLeft - 2 * VScrollWidth;
    const int width3D =
        roomFor3D > Min3DRoom
            ? WholePixelTwips(in.ClientWidth - FrontViewLeft - VScrollWidth - out.ViewWidth)
            : Hidden3DWidth;

    out.Picture6 = {FrontViewLeft, FrontViewTop, out.ViewWidth, out.FrontViewHeight};
    out.DispSC = {FrontViewLeft, out.Picture6.bottom(), out.ViewWidth, in.HScrollHeight};
    out.Picture5 = {FrontViewLeft, out.DispSC.bottom(), out.ViewWidth, out.TopViewHeight};
    out.DispSCY = {out.Picture6.right(), FrontViewTop, VScrollWidth, out.FrontViewHeight};
    out.DispSCZ = {out.Picture6.right(), out.Picture5.Top, VScrollWidth, out.TopViewHeight};

    out.HistoryButtonTop = PieceList.bottom() + HistoryButtonGap;

    out.Picture1 = {out.DispSCY.right(), FrontViewTop, width3D, out.FrontViewHeight};
    out.Controls3D = {out.Picture1.Left, out.Picture1.bottom(), width3D, Controls3DHeight};
    out.Frame3 = {out.Picture1.Left, out.Controls3D.bottom(), width3D, Options3DHeight};
    out.HELP_Frame = {out.Picture1.Left, out.Frame3.bottom(), width3D, HelpFrameHeight};

    out.Command15 = {out.Picture1.Left, out.Picture6.bottom() - EnlargeButtonHeight,
                     EnlargeButtonWidth, EnlargeButtonHeight};
    out.Command30 = {out.Picture6.right() - EnlargeButtonWidth,
                     out.Picture6.bottom() - EnlargeButtonHeight, EnlargeButtonWidth,
                     EnlargeButtonHeight};
    out.Command38 = {out.Command30.Left - CentreButtonWidth, out.Command30.Top, CentreButtonWidth,
                     EnlargeButtonHeight};
    out.Command31 = {out.Picture5.right() - EnlargeButtonWidth, out.Picture5.Top,
                     EnlargeButtonWidth, EnlargeButtonHeight};

    // Left of the 3D area, half its own height below the area's top; never off the window's left.
    out.pict_up = {std::max(0, out.Picture1.Left - PhotoPanelWidth),
                   out.Picture1.Top + PhotoPanelHeight / 2, PhotoPanelWidth, PhotoPanelHeight};

    out.DimensionPanel = {10, FrontViewTop, out.Picture5.Left + out.ViewWidth + width3D,
                          out.TopViewHeight + out.FrontViewHeight};
    return out;
}

int MinimumStandardClientWidth() {
    using namespace layout;
    // Each view gets half of what is left beside the left panel and the vertical scroll bars.
    return FrontViewLeft + VScrollWidth + 2 * (CentreButtonWidth + EnlargeButtonWidth);
}

QString EnlargeButtonCaption(LayoutState current, LayoutState pane) {
    return current == pane ? QStringLiteral("元に戻す") : QStringLiteral("拡大表示");
}

LayoutState ToggledLayout(LayoutState current, LayoutState pane) {
    return current == pane ? LayoutState::Standard : pane;
}

}  // namespace kizamo
