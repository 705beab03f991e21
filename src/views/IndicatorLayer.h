// The guide lines, the measuring label and the overall size marks, painted over a view.
#pragma once

#include <QImage>
#include <QWidget>

#include "views/IndicatorDrawing.h"

namespace kizamo {

// A see-through child that covers its view and lets every pointer event through to it. It keeps
// the marks in millimetres and draws them through the canvas at the view's scale and scroll
// position.
class IndicatorLayer : public QWidget {
    Q_OBJECT
public:
    IndicatorLayer(ViewKind kind, QWidget* view);

    // Takes this view's guides, size marks, scale and scroll position from `state`; repaints
    // when they changed.
    void showFrom(const ViewState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    IndicatorMarks marks_;
    // The marks drawn on a see-through image; drawn again only when they or the size change.
    QImage drawn_;
    bool drawnCurrent_ = false;
};

}  // namespace kizamo
