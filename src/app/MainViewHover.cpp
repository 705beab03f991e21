// Main window: what happens as the pointer moves over its controls — the operation guide's
// message, leaving the enlarged 3D view and widening the piece list.
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/HelpPanel.h"
#include "app/MainView.h"
#include "model/Units.h"
#include "views/ViewWidget.h"

namespace kizamo {

namespace {
// The piece list widens over the views so that long lines can be read.
constexpr int NarrowListTwips = 1875;
constexpr int WideListTwips = 3000;
}  // namespace

void MainView::connectHover() {
    const std::pair<QObject*, int> numbers[] = {
        {c_.Picture6, 3},
        {c_.Picture5, 4},
        {c_.Picture6->pieceImage(), 2},
        {c_.Picture5->pieceImage(), 2},
        {c_.Picture1, 5},
        {c_.List1, 6},
        {c_.Command26, 7},
        {c_.Command2[3], 8},
        {c_.Command2[1], 9},
        {c_.Command2[2], 10},
        {c_.Command2[4], 11},
        {c_.Command2[5], 12},
        {c_.Command2[6], 13},
        {c_.Label16, 14},
        {c_.save_btn, 15},
        {c_.load_btn, 16},
        {c_.Command11, 18},
        {c_.Command14, 19},
        {c_.Command10, 20},
        {c_.help_btn, 21},
        {c_.Command13, 22},
    };
    for (const auto& [control, number] : numbers) {
        navigationNumbers_.insert(control, number);
        control->installEventFilter(this);
    }
    // "全て選択" and the other toolbar buttons leave the guide's last text; the frame itself
    // still brings the standard layout back.
    c_.Frame7->installEventFilter(this);
    c_.List1->viewport()->installEventFilter(this);
}

bool MainView::eventFilter(QObject* watched, QEvent* event) {
    if (lengthBoxEnter(watched, event)) return true;
    if (viewInput(watched, event)) return true;
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        pointerOver(watched == c_.List1->viewport() ? c_.List1 : watched);
    if (event->type() == QEvent::FocusOut && watched == c_.List1) setPieceListWide(false);
    return QDialog::eventFilter(watched, event);
}

void MainView::pointerOver(QObject* control) {
    const bool list = control == c_.List1;
    const bool view = control == c_.Picture5 || control == c_.Picture6;
    if ((list || view || control == c_.Frame7) && layoutState_ == LayoutState::ThreeDEnlarged)
        toggleEnlarged(LayoutState::ThreeDEnlarged);
    if (list) setPieceListWide(true);
    if (view) setPieceListWide(false);
    if (const auto number = navigationNumbers_.find(control); number != navigationNumbers_.end())
        showNavigationMessage(number.value());
}

void MainView::setPieceListWide(bool wide) {
    c_.List1->resize(twipsToPixels(wide ? WideListTwips : NarrowListTwips), c_.List1->height());
    if (wide) c_.List1->raise();
}

}  // namespace kizamo
