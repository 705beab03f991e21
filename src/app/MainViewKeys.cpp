// Main window: keys in the front and top views, the pointer over their backgrounds and clicks
// on them that zoom around a point.
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/MainView.h"
#include "editing/CalculatorDialog.h"
#include "model/Units.h"
#include "views/OverallSizes.h"
#include "views/ViewGeometry.h"
#include "views/ViewKeys.h"
#include "views/ViewPanes.h"
#include "views/ViewWidget.h"

namespace kizamo {

void MainView::connectViewInput() {
    panes_->showOverallSizes = ShowOverallSizes;
    for (ViewWidget* view : {c_.Picture6, c_.Picture5}) {
        view->setFocusPolicy(Qt::ClickFocus);
        view->setMouseTracking(true);
    }
}

// Events of the two views' backgrounds and keys; true when the event was taken.
bool MainView::viewInput(QObject* watched, QEvent* event) {
    ViewWidget* view = watched == c_.Picture5   ? c_.Picture5
                       : watched == c_.Picture6 ? c_.Picture6
                                                : nullptr;
    if (!view) return false;
    const ViewKind kind = view->kind();
    switch (event->type()) {
        case QEvent::KeyPress:
            return viewKey(kind, static_cast<QKeyEvent*>(event));
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const double x = TwipsToViewX(views_, kind, pixelsToTwips(mouse->position().x()));
            const double v = TwipsToViewV(views_, kind, pixelsToTwips(mouse->position().y()));
            const BackgroundMoveResult result = panes_->run([&](ViewContext& c) {
                return ViewBackgroundMove(c, kind, x, v, mouse->buttons(),
                                          mouse->modifiers() & Qt::ShiftModifier,
                                          mouse->modifiers() & Qt::ControlModifier);
            });
            if (result.Coordinates) c_.xy->setText(*result.Coordinates);
            if (result.TakeFocus) view->setFocus();  // also takes it from any text box
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const double x = TwipsToViewX(views_, kind, pixelsToTwips(mouse->position().x()));
            const double v = TwipsToViewV(views_, kind, pixelsToTwips(mouse->position().y()));
            const std::optional<int> zoom = panes_->run([&](ViewContext& c) {
                return ViewBackgroundPress(c, kind, x, v, mouse->button(),
                                           mouse->modifiers() & Qt::ShiftModifier,
                                           mouse->modifiers() & Qt::ControlModifier);
            });
            // The zoom bar's change runs ApplyZoom, which centres on the remembered point.
            if (zoom) c_.size->setValue(*zoom);
            return false;
        }
        default:
            return false;
    }
}

bool MainView::viewKey(ViewKind kind, const QKeyEvent* key) {
    const ViewKeyResult result = panes_->run([&](ViewContext& c) {
        return ViewKeyDown(c, kind, key->key(), ShiftStateOf(key->modifiers()));
    });
    if (result.AskDistance) {
        const double distance =
            RunCalculator(this, prompter_, result.AskDistance->Title, result.AskDistance->Prompt);
        apply(panes_->run([&](ViewContext& c) {
            return MoveByCalculatedDistance(c, *result.AskDistance, distance);
        }));
    }
    return result.Handled;
}

}  // namespace kizamo
