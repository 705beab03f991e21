// Keeps the two view widgets, the length boxes and the scroll bars in step with the view state.
#include "views/ViewPanes.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "model/Units.h"
#include "views/ViewZoom.h"

namespace kizamo {

ViewPanes::ViewPanes(Document& doc, ViewState& state, const ColorTable& colours, ViewWidget& front,
                     ViewWidget& top)
    : doc_(doc), state_(state), colours_(colours), front_(front), top_(top) {}

void ViewPanes::show() {
    front_.showState(state_);
    top_.showState(state_);
    if (state_.LengthTextWritten) {
        state_.LengthTextWritten = false;
        if (lengthWritten) lengthWritten(state_.LengthText);
    }
}

void ViewPanes::takeSizes() {
    SetViewSizes(state_, pixelsToTwips(front_.width()), pixelsToTwips(front_.height()),
                 pixelsToTwips(top_.width()), pixelsToTwips(top_.height()));
}

void ViewPanes::setGrainPictures(const GrainPictures& pictures) {
    front_.setGrainPictures(pictures);
    top_.setGrainPictures(pictures);
}

void MirrorScrollBar(QScrollBar& scrollBar, const ScrollBarState& bar) {
    const QSignalBlocker blocker(scrollBar);
    // A design reaching past the far edge can give a minimum above the maximum.
    scrollBar.setRange(std::min(bar.Min, bar.Max), std::max(bar.Min, bar.Max));
    scrollBar.setValue(bar.Value);
}

}  // namespace kizamo
