// The program's logo, a small wooden stool, painted in code for the splash and the start menu.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace kizamo {

// Paints the logo scaled to fit `area`, keeping its proportions.
void PaintLogo(QPainter& painter, const QRectF& area);

class LogoWidget : public QWidget {
public:
    explicit LogoWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kizamo
