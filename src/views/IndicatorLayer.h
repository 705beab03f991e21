// The guide lines, the measuring label and the overall size marks, painted over a view.
#pragma once

#include <QWidget>

#include "views/ViewState.h"

namespace kizamo {

// A see-through child that covers its view and lets every pointer event through to it. It keeps
// the marks in millimetres and paints them at the view's scale and scroll position.
class IndicatorLayer : public QWidget {
    Q_OBJECT
public:
    IndicatorLayer(ViewKind kind, QWidget* view);

    // Takes this view's guides, size marks, scale and scroll position from `state` and repaints.
    void showFrom(const ViewState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint toPixels(double h, double v) const;

    ViewKind kind_;
    ViewGuides guides_;
    OverallSizeMarks sizes_;
    double scale_ = 8;
    double scrollH_ = 0, scrollV_ = 0;
};

}  // namespace kizamo
