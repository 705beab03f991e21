// Main window: the piece list — choosing a piece, hiding it by its check mark — and the toolbar's
// copy, delete and select-all.
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

#include "app/MainView.h"
#include "editing/PieceListCommands.h"

namespace kizamo {

void MainView::connectPieceList() {
    connect(c_.List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* line) { selectPieceFromList(c_.List1->row(line)); });
    connect(c_.List1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* line) { setPieceVisible(c_.List1->row(line)); });
    connect(c_.Command2[1], &QToolButton::clicked, this, &MainView::copyPieceInPlace);
    connect(c_.Command2[2], &QToolButton::clicked, this, &MainView::deleteSelectedPieces);
    connect(c_.Command2[7], &QToolButton::clicked, this, &MainView::selectAllPieces);
}

void MainView::selectPieceFromList(int line) {
    Document& doc = *doc_;
    if (!doc.ListEventsEnabled || !SelectOnlyPiece(doc, line + 1)) return;
    redrawViews();
    rebuildScene();
    render3DView();
    c_.Combo2->setCurrentIndex(doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].MaterialIndex);
}

// The check mark of a line shows or hides its piece. Rewriting a line's text also reports a
// change; only a check mark that differs from the piece counts.
void MainView::setPieceVisible(int line) {
    Document& doc = *doc_;
    if (!doc.ListEventsEnabled || line < 0 || line >= doc.PieceCount) return;
    WoodPiece& piece = doc.Pieces[static_cast<size_t>(line + 1)];
    const bool checked = c_.List1->item(line)->checkState() == Qt::Checked;
    if (piece.Visible == checked) return;
    piece.Visible = checked;
    drawCurrentPiece();
    rebuildScene();
    render3DView();
}

void MainView::copyPieceInPlace() {
    hideMoveGhosts();
    const QString refusal = CopyPieceInPlace(*doc_);
    if (!refusal.isEmpty()) {
        prompter_.message(refusal);
        return;
    }
    showUndoDepth();
    doc_->ListEventsEnabled = false;
    appendPieceLine(doc_->PieceCount, LengthField::Plain);
    doc_->ListEventsEnabled = true;
    clearDragState();
    redrawViews();
    rebuildScene();
    render3DView();
}

void MainView::deleteSelectedPieces() {
    Document& doc = *doc_;
    hideMoveGhosts();
    DeleteSelectedPieces(doc);
    showUndoDepth();
    shut3DView();
    start3DView();
    doc.ListEventsEnabled = false;
    c_.List1->clear();
    for (int n = 1; n <= doc.PieceCount; ++n) appendPieceLine(n, LengthField::Plain);
    c_.List1->setCurrentRow(doc.CurrentPiece - 1);
    doc.ListEventsEnabled = true;
    clearDragState();
    redrawViews();
    rebuildScene();
    render3DView();
}

void MainView::selectAllPieces() {
    hideMoveGhosts();
    SelectAllPieces(*doc_);
    clearDragState();
    redrawViews();
    rebuildScene();
    render3DView();
}

}  // namespace kizamo
