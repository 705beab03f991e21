// The 3D area `Picture1`: shows the 3D device's picture, reports mouse presses and moves in
// pixels, and reports its size so the device can follow it.
#pragma once

#include <QPointF>
#include <QWidget>

#include "model/RgbaImage.h"

namespace kizamo {

class Scene3DView : public QWidget {
    Q_OBJECT
public:
    explicit Scene3DView(QWidget* parent = nullptr);

    // The picture to show, owned by the device; nothing shows the background.
    void setPicture(const RgbaImage* picture);

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixels);
    // Every move over the area, with or without a button held.
    void moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixels);
    void resized(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const RgbaImage* picture_ = nullptr;
};

}  // namespace kizamo
