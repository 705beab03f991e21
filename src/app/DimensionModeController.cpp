// The dimension-line mode: entering and leaving it, its place over the views and the 3D area,
// and its print.
#include "app/DimensionModeController.h"

#include <QDateTime>
#include <QPushButton>

#include "app/LeftPanel.h"
#include "app/MainLayout.h"
#include "app/PieceListBox.h"
#include "app/ScreenRefresh.h"
#include "app/SessionPrinters.h"
#include "app/Toolbar.h"
#include "app/ViewArea.h"
#include "model/Units.h"
#include "output/dimensions/DimensionDrawingView.h"
#include "output/dimensions/DimensionPrint.h"
#include "output/printing/PageOutput.h"
#include "views/ViewState.h"
#include "views/ViewWidget.h"

namespace kizamo {

DimensionModeController::DimensionModeController(const MainViewContext& context,
                                                 const ViewState& views)
    : QObject(&context.window),
      ctx_(context),
      views_(views),
      drawing_(new DimensionDrawingView(context.doc, context.prompter, &context.window)) {
    drawing_->setAutoFillBackground(true);  // it lies over the toolbar and the views
    drawing_->hide();
    ctx_.screen.panels().toolbar->onClick(ToolbarButton::DimensionLines, this,
                                          &DimensionModeController::toggle);
    connect(drawing_, &DimensionDrawingView::leaveRequested, this, &DimensionModeController::leave);
    connect(drawing_, &DimensionDrawingView::printRequested, this, &DimensionModeController::print);
    // The arrow keys moved every piece: the undo counter, the views and the 3D scene follow
    // through the one refresh; the drawing has redrawn itself.
    connect(drawing_, &DimensionDrawingView::piecesMoved, this,
            [this](const Refresh& refresh) { ctx_.screen.apply(refresh); });
}

void DimensionModeController::toggle() {
    if (on_)
        leave();
    else
        enter();
}

void DimensionModeController::enter() {
    on_ = true;
    lock(true);
    drawing_->setViewSettings(views_.Zoom, views_.GridSize);
    drawing_->show();
    drawing_->raise();
    // Takes the design's bounds as they are now, draws, and gives the drawing the keyboard.
    drawing_->enter();
}

// The lines stay in the document; the click state stays for the next time.
void DimensionModeController::leave() {
    on_ = false;
    drawing_->hide();
    lock(false);
    // The keys go back to the views rather than to whichever box of the left panel comes next.
    ctx_.screen.panels().viewArea->front()->setFocus();
}

void DimensionModeController::lock(bool locked) {
    const MainPanels& ui = ctx_.screen.panels();
    for (QWidget* control : ui.left->lockedInDimensionMode())
        if (control) control->setEnabled(!locked);
    ui.list->setEnabled(!locked);
    ui.viewArea->centreOnSelectionButton()->setVisible(!locked);
    // The main toolbar lies under the mode's; its editing tools are disabled with it, so that no
    // shortcut edits the pieces behind the drawing. The mode is entered only while they are
    // usable, so leaving makes them usable again.
    ui.setEditingEnabled(!locked);
}

void DimensionModeController::place(const MainLayout& l) {
    const QRect panel = PixelRect(l.DimensionPanel);
    const int right = panel.right() + 1 + twipsToPixels(layout::VScrollWidth);
    const int bottom = panel.bottom() + 1 + PixelRect(l.DispSC).height();
    drawing_->setGeometry(QRect(
        QPoint(panel.left(), 0),
        QPoint(qMin(right, ctx_.window.width()) - 1, qMin(bottom, ctx_.window.height()) - 1)));
}

void DimensionModeController::drawingReplaced() {
    drawing_->forgetEditing();
    if (!on_) return;
    lock(true);
    drawing_->setViewSettings(views_.Zoom, views_.GridSize);
    drawing_->enter();
}

void DimensionModeController::print() {
    const Document& doc = ctx_.doc;
    // A design without pieces has no page; the printer is not asked for.
    if (PiecesInTable(doc) == 0) return;
    const QString pdfName = doc.Title().isEmpty() ? QStringLiteral("寸法図.pdf")
                                                  : doc.Title() + QStringLiteral("_寸法図.pdf");
    QWidget* modeToolbar = drawing_->toolbar();
    PrintWithPrinterSelection(
        &ctx_.window, ctx_.prompter, SessionPrinters(ctx_.session), pdfName, [&](Canvas& page) {
            // No second print and no leaving the mode while the page is being drawn.
            modeToolbar->hide();
            const DimensionPrintResult result =
                RunDimensionPrint(doc, page, QDateTime::currentDateTime(), ctx_.prompter);
            modeToolbar->show();
            return result != DimensionPrintResult::Failed;
        });
}

}  // namespace kizamo
