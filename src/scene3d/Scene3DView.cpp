// The 3D area: the device has drawn the picture; this only puts it on screen.
#include "scene3d/Scene3DView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace kizamo {

namespace {

const QColor Background(230, 230, 230);

}  // namespace

Scene3DView::Scene3DView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setToolTip(QStringLiteral("左クリックで選択"));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Scene3DView::setPicture(const RgbaImage* picture) {
    picture_ = picture;
    update();
}

void Scene3DView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_ || picture_->isNull()) {
        painter.fillRect(rect(), Background);
        return;
    }
    // The device's rows are QImage's ARGB32 layout, so the picture is shown without a copy. It is
    // rendered in the screen's own pixels, which a scaled screen has more of than the view has
    // units.
    QImage frame(reinterpret_cast<const uchar*>(picture_->pixels.data()), picture_->width,
                 picture_->height, QImage::Format_ARGB32);
    frame.setDevicePixelRatio(devicePixelRatio());
    painter.drawImage(0, 0, frame);
    // Between a resize and the device's next picture the new strip shows the background.
    const QSizeF shown = frame.deviceIndependentSize();
    if (shown.width() < width())
        painter.fillRect(QRectF(shown.width(), 0, width() - shown.width(), height()), Background);
    if (shown.height() < height())
        painter.fillRect(QRectF(0, shown.height(), width(), height() - shown.height()), Background);
}

void Scene3DView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->modifiers(), event->position());
}

void Scene3DView::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->buttons(), event->modifiers(), event->position());
}

void Scene3DView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized(width(), height());
}

}  // namespace kizamo
