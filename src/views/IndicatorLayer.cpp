// Paints the views' overlay marks from their millimetre positions.
#include "views/IndicatorLayer.h"

#include <QEvent>
#include <QPainter>

#include "canvas/PainterCanvas.h"
#include "model/Units.h"

namespace kizamo {

IndicatorLayer::IndicatorLayer(ViewKind kind, QWidget* view) : QWidget(view) {
    marks_.Kind = kind;
    setObjectName(kind == ViewKind::Front ? QStringLiteral("Indicators_F")
                                          : QStringLiteral("Indicators_T"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view->rect());
    view->installEventFilter(this);
}

// Follows the view's size so it always covers all of it.
bool IndicatorLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
}

void IndicatorLayer::showFrom(const ViewState& state) {
    IndicatorMarks marks = IndicatorMarksOf(state, marks_.Kind);
    if (marks == marks_ && drawnCurrent_) return;
    marks_ = std::move(marks);
    drawnCurrent_ = false;
    update();
}

void IndicatorLayer::paintEvent(QPaintEvent*) {
    // A scaled screen has more pixels than the layer has units: the marks and their labels are
    // drawn straight in the screen's pixels, as sharp as it shows them.
    if (devicePixelRatio() != 1) {
        PainterCanvas canvas(*this, TwipsPerPixel);
        DrawIndicators(canvas, marks_);
        canvas.finish();
        return;
    }
    if (!drawnCurrent_ || drawn_.size() != size()) {
        drawn_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        if (drawn_.isNull()) return;
        drawn_.fill(Qt::transparent);
        PainterCanvas canvas(drawn_);
        DrawIndicators(canvas, marks_);
        canvas.finish();
        drawnCurrent_ = true;
    }
    QPainter(this).drawImage(0, 0, drawn_);
}

}  // namespace kizamo
