// Paints the views' overlay marks from their millimetre positions.
#include "views/IndicatorLayer.h"

#include <QEvent>
#include <QPainter>

#include "views/PainterCanvas.h"

namespace kizamo {
namespace {

const QColor GuideBlue(0, 0, 255);
const QColor GuideOrange(255, 128, 0);
const QColor MarkColour(0, 0, 0);  // the window system's default line and label text colour

}  // namespace

IndicatorLayer::IndicatorLayer(ViewKind kind, QWidget* view) : QWidget(view), kind_(kind) {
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
    guides_ = kind_ == ViewKind::Front ? state.Guides.Front : state.Guides.Top;
    sizes_ = state.OverallSizes;
    scale_ = state.pane(kind_).Scale;
    scrollH_ = state.ScrollX;
    scrollV_ = state.verticalScroll(kind_);
    update();
}

QPoint IndicatorLayer::toPixels(double h, double v) const {
    return {PainterCanvas::toPixel((h - scrollH_) * scale_),
            PainterCanvas::toPixel((v - scrollV_) * scale_)};
}

void IndicatorLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto line = [&](const OverlayLine& l, const QColor& colour, Qt::PenStyle style) {
        painter.setPen(QPen(colour, 1, style));
        painter.drawLine(toPixels(l.X1, l.V1), toPixels(l.X2, l.V2));
    };
    // Labels size themselves to their text; `centred` puts the text's middle at the point's x.
    const auto label = [&](const QString& text, double h, double v, bool centred) {
        const QPoint at = toPixels(h, v);
        const QRect box = painter.fontMetrics().boundingRect(text);
        const int left = centred ? at.x() - box.width() / 2 : at.x();
        painter.setPen(MarkColour);
        painter.drawText(QRect(left, at.y(), box.width() + 2, box.height()), Qt::AlignCenter, text);
    };

    if (sizes_.Shown) {
        const auto marks = [&](const std::array<OverlayLine, 3>& lines, const SizeLabel& l) {
            for (const OverlayLine& each : lines) line(each, MarkColour, Qt::DotLine);
            label(l.Text, l.X, l.Top, l.CentredOnX);
        };
        if (kind_ == ViewKind::Front) {
            marks(sizes_.ScaleX_LINE, sizes_.ScaleX_Lbl);
            marks(sizes_.ScaleY_LINE, sizes_.ScaleY_Lbl);
        } else {
            marks(sizes_.ScaleZ_LINE, sizes_.ScaleZ_Lbl);
        }
    }

    if (guides_.LinesShown) {
        // The front view's horizontal guide (LineY) is the one solid line of the set.
        const bool solidHorizontal = kind_ == ViewKind::Front;
        line(guides_.VerticalS, GuideOrange, Qt::DotLine);
        line(guides_.HorizontalS, GuideOrange, Qt::DotLine);
        line(guides_.Vertical, GuideBlue, Qt::DotLine);
        line(guides_.Horizontal, solidHorizontal ? MarkColour : GuideBlue,
             solidHorizontal ? Qt::SolidLine : Qt::DotLine);
    }
    if (guides_.LabelShown) label(guides_.LabelText, guides_.LabelX, guides_.LabelV, false);
}

}  // namespace kizamo
