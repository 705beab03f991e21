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
    const Refresh refresh = SelectPieceFromList(doc, line);
    if (!refresh) return;
    apply(refresh);
    c_.Combo2->setCurrentIndex(doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].MaterialIndex);
}

void MainView::setPieceVisible(int line) {
    if (const QListWidgetItem* item = c_.List1->item(line))
        apply(SetPieceVisible(*doc_, line, item->checkState() == Qt::Checked));
}

void MainView::copyPieceInPlace() {
    applyOrTell(CopyPieceInPlace(*doc_));
}

void MainView::deleteSelectedPieces() {
    apply(DeleteSelectedPieces(*doc_));
}

void MainView::selectAllPieces() {
    apply(SelectAllPieces(*doc_));
}

}  // namespace kizamo
