// Main window: dragging the current piece by its image in the front and top views.
#include <QLabel>

#include "app/MainView.h"
#include "views/ViewDrag.h"
#include "views/ViewPanes.h"
#include "views/ViewWidget.h"

namespace kizamo {

void MainView::connectDrag() {
    for (ViewWidget* view : {c_.Picture6, c_.Picture5}) {
        view->setCursorFolder(session_.AppFolder);
        const ViewKind kind = view->kind();
        connect(view, &ViewWidget::pieceMoved, this,
                [this, view, kind](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                   QPointF twips) {
                    pieceMoved(*view, kind, buttons, modifiers, twips);
                });
        connect(view, &ViewWidget::piecePressed, this,
                [this, kind](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF twips) {
                    const PressResult press = panes_->run([&](ViewContext& v) {
                        return PressPiece(v, kind, imagePiece(kind), DragButtonOf(button),
                                          twips.x(), twips.y());
                    });
                    if (press.coordinateText) c_.xy->setText(*press.coordinateText);
                    apply(press.refresh);
                });
        connect(view, &ViewWidget::pieceReleased, this,
                [this, view, kind](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
                    pieceReleased(*view, kind, button);
                });
    }
}

// The piece the view's image belongs to: the current piece as the last drawing placed it.
int MainView::imagePiece(ViewKind kind) const {
    return views_.pane(kind).Image.Piece;
}

void MainView::pieceMoved(ViewWidget& view, ViewKind kind, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers modifiers, QPointF twips) {
    const HoverResult hover = panes_->run([&](ViewContext& v) {
        return HoverPiece(v, kind, imagePiece(kind), twips.x(), twips.y(), buttons != Qt::NoButton);
    });
    view.setDragCursor(hover.cursor);
    if (hover.coordinateText) c_.xy->setText(*hover.coordinateText);
    if (!(buttons & Qt::LeftButton)) return;
    const StepResult step = panes_->run([&](ViewContext& v) {
        return DragStep(v, kind, twips.x(), twips.y(), modifiers & Qt::ShiftModifier,
                        modifiers & Qt::ControlModifier);
    });
    if (step.coordinateText) c_.xy->setText(*step.coordinateText);
}

void MainView::pieceReleased(ViewWidget& view, ViewKind kind, Qt::MouseButton button) {
    const ReleaseResult release = panes_->run([&](ViewContext& v) {
        return ReleasePiece(v, kind, imagePiece(kind), DragButtonOf(button));
    });
    if (release.restoreDefaultCursor) view.restoreDefaultCursor();
    apply(release.refresh);
}

}  // namespace kizamo
