// Wheel events of the two views and the zoom that fits the design.
#include "app/ViewNavigator.h"

#include <QScrollBar>
#include <QWheelEvent>

#include "model/Units.h"
#include "views/ViewNavigation.h"
#include "views/ViewWidget.h"

namespace kizamo {

ViewNavigator::ViewNavigator(const Document& doc, ViewState& state, ViewWidget* front,
                             ViewWidget* top, Bars bars, QObject* parent)
    : QObject(parent), doc_(doc), state_(state), front_(front), top_(top), bars_(bars) {
    // Over the current piece's picture the wheel works as over the rest of its view.
    for (ViewWidget* view : {front_, top_}) {
        view->installEventFilter(this);
        view->pieceImage()->installEventFilter(this);
    }
}

void ViewNavigator::fitDesign() {
    if (const std::optional<int> position = FitDesignZoom(state_, doc_)) emit zoomWanted(*position);
}

bool ViewNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    ViewWidget* view = watched == front_ || watched == front_->pieceImage() ? front_
                       : watched == top_ || watched == top_->pieceImage()   ? top_
                                                                             : nullptr;
    if (!view) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const ViewKind kind = view->kind();
    // Touchpads give pixels; a wheel gives eighths of a degree, a notch being 120.
    const bool pixels = !wheel->pixelDelta().isNull();
    const QPointF delta = pixels ? QPointF(wheel->pixelDelta())
                                 : QPointF(wheel->angleDelta()) * (WheelNotchPixels / 120.0);
    wheel->accept();

    if (wheel->modifiers() & Qt::ControlModifier) {
        const QPoint raw = pixels ? wheel->pixelDelta() : wheel->angleDelta();
        const int steps = WheelZoomSteps(raw.y() != 0 ? raw.y() : raw.x(), pixels, zoomCarry_);
        if (steps == 0) return true;
        const QPointF at =
            static_cast<QWidget*>(watched)->mapTo(view, wheel->position()) * TwipsPerPixel;
        if (const std::optional<int> position =
                ZoomAboutPointer(state_, kind, at.x(), at.y(), steps))
            emit zoomWanted(*position);
        return true;
    }
    // Shift turns the wheel across; a sideways wheel or swipe goes across anyway.
    const bool across = wheel->modifiers() & Qt::ShiftModifier;
    const double h = delta.x() + (across ? delta.y() : 0);
    const double v = across ? 0 : delta.y();
    if (h != 0) scroll(bars_.across, h, acrossCarry_);
    if (v != 0) {
        if (kind == ViewKind::Front)
            scroll(bars_.frontHeight, v, frontCarry_);
        else
            scroll(bars_.topDepth, v, topCarry_);
    }
    return true;
}

// Through the scroll bar, so that its range holds and its change redraws the views.
void ViewNavigator::scroll(QScrollBar* bar, double pixels, double& carry) {
    const int step = WheelScrollMillimetres(pixels, state_.Zoom, carry);
    if (step != 0) bar->setValue(bar->value() + step);
}

}  // namespace kizamo
