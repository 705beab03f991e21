// The dimension-line mode's window part: its toolbar, the drawing of the three views with the
// dimension lines, the zoom bar, the auxiliary-line box and the scroll bars. It edits the
// document it is given and knows nothing of the main window; the window connects its signals.
#pragma once

#include <QImage>
#include <QWidget>

#include "model/Document.h"
#include "model/Prompter.h"
#include "output/dimensions/DimensionEditing.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace kizamo {

// sunpo_box6: shows the drawing and hands on the pointer in twips and the keys.
class DimensionArea : public QWidget {
    Q_OBJECT
public:
    explicit DimensionArea(QWidget* parent = nullptr);
    // The drawing to show, and what is laid over it while a line waits to be placed.
    void setContent(const QImage* drawing, const DimensionViewport* viewport,
                    const PlacementOverlays* overlays);

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void moved(QPointF twips);
    void released();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QImage* drawing_ = nullptr;
    const DimensionViewport* viewport_ = nullptr;
    const PlacementOverlays* overlays_ = nullptr;
    QImage composed_;  // the drawing with the overlays, redone for each paint that needs them
};

class DimensionDrawingView : public QWidget {
    Q_OBJECT
public:
    DimensionDrawingView(Document& doc, Prompter& prompter, QWidget* parent = nullptr);

    // "書き出し": the drawing as its print shows it, at 1:1 in millimetres, into the SVG or DXF
    // file the save dialog names (by its ending; SVG when it has none), with the auxiliary lines
    // unless "補助線の非表示" is on.
    void exportDrawing();

    // Entering the mode: takes the design's bounds as they are now and draws.
    void enter();
    // From the front and top views: their zoom (twips per mm), which sets how far the placing
    // point keeps from the pointer, and the grid size the arrow keys move the design by.
    void setViewSettings(int orthographicZoom, int gridSize);

    // RedrawDimensionDrawing at the zoom bar's and scroll bars' values.
    void redraw();
    // Another drawing was loaded or started: no line is current and nothing is picked, so that
    // the delete button cannot reach a line of the new drawing. Call enter() again to show it.
    void forgetEditing();

    const DimensionEditState& editState() const { return edit_; }
    const DrawnDimensionDrawing& drawn() const { return drawn_; }
    const DimensionViewport& viewport() const { return viewport_; }
    const QImage& drawing() const { return raster_; }
    // Where a drawing point shows in the area, in its pixels.
    QPoint pixelAt(double u, double v) const;

    QWidget* toolbar() const { return toolbar_; }                  // Picture9
    DimensionArea* area() const { return area_; }                  // sunpo_box6
    QScrollBar* zoomBar() const { return zoom_; }                  // sunpo_zoom
    QCheckBox* auxiliaryLinesHidden() const { return hideAux_; }   // Check2
    QScrollBar* horizontalBar() const { return barX_; }            // SunpoBarX
    QScrollBar* verticalBar() const { return barY_; }              // SunpoBarY
    QToolButton* verticalOption() const { return vertical_; }      // Option1(0) "縦"
    QToolButton* horizontalOption() const { return horizontal_; }  // Option1(1) "横"
    QToolButton* deleteButton() const { return delete_; }
    QToolButton* printButton() const { return print_; }
    QToolButton* exportButton() const { return export_; }  // "書き出し"
    QPushButton* leaveButton() const { return leave_; }

signals:
    // The print button: the window asks for the printer and prints the drawing.
    void printRequested();
    // "寸法線モード終了": the window leaves the mode.
    void leaveRequested();
    // The arrow keys moved every piece, after an undo snapshot: the main window's refresh.
    void piecesMoved(const Refresh& refresh);
    // A dimension line was made, placed, turned or deleted.
    void linesChanged();

private:
    QWidget* buildToolbar();
    void onPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);
    void onMoved(QPointF twips);
    void onKey(int key, Qt::KeyboardModifiers modifiers);
    void onOption(bool vertical);
    void apply(const DimensionEditResult& result);
    void showOptions();
    PlacingMetrics metrics() const;

    Document& doc_;
    Prompter& prompter_;
    DimensionEditState edit_;
    PieceBounds bounds_;
    bool entered_ = false;
    int orthographicZoom_ = 8;
    int gridSize_ = 50;
    DimensionViewport viewport_;
    DrawnDimensionDrawing drawn_;
    QImage raster_;

    QWidget* toolbar_ = nullptr;
    QFrame* frame_ = nullptr;  // Picture3
    DimensionArea* area_ = nullptr;
    QScrollBar* zoom_ = nullptr;
    QCheckBox* hideAux_ = nullptr;
    QScrollBar* barX_ = nullptr;
    QScrollBar* barY_ = nullptr;
    QToolButton* vertical_ = nullptr;
    QToolButton* horizontal_ = nullptr;
    QToolButton* delete_ = nullptr;
    QToolButton* print_ = nullptr;
    QToolButton* export_ = nullptr;
    QPushButton* leave_ = nullptr;
};

}  // namespace kizamo
