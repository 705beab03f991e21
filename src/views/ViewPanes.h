// The main window's two views together with the state they show: runs a view routine on both
// rasters and then brings the overlays, the scroll bars and the length boxes up to date.
#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "views/ViewRedraw.h"
#include "views/ViewWidget.h"

class QScrollBar;

namespace kizamo {

class ViewPanes {
public:
    ViewPanes(Document& doc, ViewState& state, const ColorTable& colours, ViewWidget& front,
              ViewWidget& top);

    // Runs `routine(ViewContext&)` (RedrawViews, DrawPiece, ApplyZoom, the drag code, …) on both
    // rasters, then shows its result; returns what the routine returns.
    template <typename Routine>
    decltype(auto) run(Routine&& routine) {
        ViewContext views{doc_, state_, front_.canvas(), top_.canvas(), colours_, showOverallSizes};
        struct ShowAfter {
            ViewPanes* panes;
            ~ShowAfter() { panes->show(); }
        } after{this};
        return std::forward<Routine>(routine)(views);
    }

    // The overlays follow the state, and a new length text goes to `lengthWritten`.
    void show();
    // Puts the widgets' sizes into the state; the layout calls it before ApplyZoom.
    void takeSizes();
    void setGrainPictures(const GrainPictures& pictures);

    // Called at the end of every full redraw (the overall-size indicators).
    std::function<void(ViewContext&)> showOverallSizes;
    // Receives the current piece's length for the add and edit panels' length boxes.
    std::function<void(const QString&)> lengthWritten;

private:
    Document& doc_;
    ViewState& state_;
    const ColorTable& colours_;
    ViewWidget& front_;
    ViewWidget& top_;
};

// Sets a real scroll bar to the range and value of `bar` without running its change handlers.
void MirrorScrollBar(QScrollBar& scrollBar, const ScrollBarState& bar);

}  // namespace kizamo
