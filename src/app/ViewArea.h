// The main window's view area: the front and top views with their scroll bars and the enlarge
// and "選択位置へ" buttons. It runs the views' own input — dragging the current piece, keys and
// the pointer on the backgrounds — and reports what the rest of the window has to do.
#pragma once

#include <QWidget>
#include <memory>

#include "model/Refresh.h"
#include "views/ViewKeys.h"
#include "views/ViewPanes.h"

class QPushButton;
class QScrollBar;

namespace kizamo {

struct MainLayout;
class ViewNavigator;

class ViewArea : public QWidget {
    Q_OBJECT
public:
    ViewArea(Document& doc, ViewState& state, const ColorTable& colours, const QString& appFolder,
             QWidget* parent);
    ~ViewArea() override;

    ViewWidget* front() const { return front_; }
    ViewWidget* top() const { return top_; }
    // The height of the scroll bar under the front view, in pixels.
    int scrollBarHeight() const;
    QPushButton* centreOnSelectionButton() const { return centreOnSelection_; }  // "選択位置へ"
    // The wheel over the views and the zoom that fits the whole design.
    ViewNavigator* navigator() const { return navigator_; }

    // Takes the views' places in `layout` for `state`, and their new sizes.
    void place(const MainLayout& layout, LayoutState state);
    // The scroll ranges the window opens with.
    void setInitialScrollRanges();
    // While the add panel is open the views ignore the mouse.
    void setInputEnabled(bool enabled);

    // Steps of a refresh.
    void redraw();
    void drawCurrentPiece();
    void hideMoveGhosts();
    void resetDrag();
    // ApplyZoom at the zoom bar's `position` with the grid box's `gridText`; the scroll bars
    // follow when it got that far.
    Refresh zoom(int position, const QString& gridText, bool toSelection);

    // The grid box's text chosen from its list or typed; snapping to the grid on or off.
    void setGridText(const QString& text, bool edited);
    void setSnapToGrid(bool on);
    // Moves the selection by the distance worked out in the calculator for `request`.
    Refresh moveByDistance(const MoveDistanceRequest& request, double distance);

signals:
    // A press or release on the current piece's image changed pieces or the undo history.
    void refreshWanted(const Refresh& refresh);
    // New text for the coordinate label `xy`.
    void coordinatesShown(const QString& text);
    // The pointer over a view's background: leaving the enlarged 3D view, the guide's message,
    // the piece list's width.
    void backgroundHovered(const BackgroundMoveResult& result);
    // A click on a background stepped the zoom; the zoom bar takes the new position.
    void zoomStepped(int position);
    // Shift with an arrow key: the distance is to be asked with the calculator.
    void distanceWanted(const MoveDistanceRequest& request);
    // The current piece's length as the views last drew it, for the length boxes.
    void lengthWritten(const QString& length);
    void enlargeClicked(LayoutState pane);
    void centreOnSelectionClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectDrag(ViewWidget* view);
    void pointerOverBackground(ViewWidget& view, QPointF pixels, Qt::MouseButtons buttons,
                               Qt::KeyboardModifiers modifiers);
    void pressOnBackground(ViewWidget& view, QPointF pixels, Qt::MouseButton button,
                           Qt::KeyboardModifiers modifiers);
    bool keyInView(ViewKind kind, const QKeyEvent& key);
    int imagePiece(ViewKind kind) const { return state_.pane(kind).Image.Piece; }

    ViewState& state_;
    ViewWidget* front_;
    ViewWidget* top_;
    QScrollBar* frontScroll_;   // DispSC, across both views
    QScrollBar* heightScroll_;  // DispSCY, beside the front view
    QScrollBar* depthScroll_;   // DispSCZ, beside the top view
    QPushButton* enlargeFront_;
    QPushButton* enlargeTop_;
    QPushButton* centreOnSelection_;
    ViewNavigator* navigator_;
    // Both views' rasters are off-screen images held by their widgets (see ViewWidget): what is
    // drawn between two full redraws stays there, as the drag markers need.
    std::unique_ptr<ViewPanes> panes_;
};

}  // namespace kizamo
