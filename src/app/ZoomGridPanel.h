// The views' grid and zoom controls in the left panel: the grid-size box, snapping to the grid
// and the zoom bar.
#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;
class QScrollBar;

namespace kizamo {

class ZoomGridPanel : public QWidget {
    Q_OBJECT
public:
    // `width` in pixels, as the left panel's column.
    ZoomGridPanel(QWidget* parent, int width);

    int zoomPosition() const;
    void setZoomPosition(int position);
    QString gridText() const;

signals:
    void zoomChanged(int position);
    void gridSizeChosen(const QString& text);  // an item picked from the list
    void gridSizeEdited(const QString& text);  // the text typed
    void snapToggled(bool on);
    void fitWanted();  // "全体": the whole design, as Home shows it

private:
    QComboBox* gridSize_;
    QScrollBar* zoom_;
    QPushButton* fit_;
};

}  // namespace kizamo
