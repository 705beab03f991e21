// Main window: the add panel, the editing panel, rotating and stepping back, and the piece list
// lines these commands write.
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/MainView.h"
#include "editing/CalculatorDialog.h"
#include "editing/PieceCommands.h"
#include "model/NumberFormat.h"

namespace kizamo {

namespace {

const QString LengthCalcTitle = QStringLiteral("木材の長さ");
const QString LengthCalcPrompt =
    QStringLiteral("木材の長さをmmで入力してください。(式の記入も出来ます。例 1800-150 )");

// Enter confirms a length box only without Shift, Ctrl or Alt.
bool IsPlainEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto held =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && held == 0;
}

}  // namespace

void MainView::connectEditing() {
    connect(c_.Command26, &QToolButton::clicked, this, &MainView::openAddPanel);
    connect(c_.cancel_btn, &QPushButton::clicked, this, &MainView::cancelAddPanel);
    connect(c_.Command1, &QPushButton::clicked, this, &MainView::addWithCalculator);
    connect(c_.Command2_0, &QPushButton::clicked, this, &MainView::confirmAddPiece);
    c_.Text1->installEventFilter(this);
    c_.Text2->installEventFilter(this);

    connect(c_.Combo1, &QComboBox::currentIndexChanged, this, &MainView::applyMaterialChoice);
    connect(c_.Combo2, &QComboBox::currentIndexChanged, this, &MainView::syncCurrentMaterial);
    const double steps[] = {1, -1, 10, -10};
    for (int i = 0; i < 4; ++i)
        connect(c_.Command12[i], &QPushButton::clicked, this,
                [this, d = steps[i]] { stepLength(d); });
    connect(c_.Command29, &QPushButton::clicked, this, &MainView::lengthWithCalculator);
    connect(c_.Command2[3], &QToolButton::clicked, this, &MainView::rotatePiece);
    connect(c_.Command2[4], &QToolButton::clicked, this, &MainView::stepBack);
}

// Enter in the add panel's length box adds the piece; in the editing panel's box it sets the
// length. True when the key was taken.
bool MainView::lengthBoxEnter(QObject* watched, QEvent* event) {
    if (!IsPlainEnter(event)) return false;
    if (watched == c_.Text1) {
        confirmAddPiece();
        return true;
    }
    if (watched == c_.Text2) {
        applyLengthText();
        return true;
    }
    return false;
}

void MainView::fillMaterialLists() {
    const int names = qBound(0, doc_->CatalogueCount, CatalogueSlots);
    for (int i = 0; i < names; ++i) {
        const QString& name = doc_->Catalogue[static_cast<size_t>(i)].Name;
        c_.Combo2->addItem(name);
        c_.Combo1->addItem(name);
        c_.List3->addItem(name);
    }
    // The boxes start without a choice, so that setting the current piece's material afterwards
    // runs their handlers and fills the size labels.
    c_.Combo2->setCurrentIndex(-1);
    c_.Combo1->setCurrentIndex(-1);
}

void MainView::openAddPanel() {
    c_.Frame6->show();
    c_.Frame6->raise();
    setViewsEnabled(false);
    c_.Text1->setFocus();
}

void MainView::cancelAddPanel() {
    setViewsEnabled(true);
    c_.Frame6->hide();
}

void MainView::addWithCalculator() {
    const double result = RunCalculator(this, prompter_, LengthCalcTitle, LengthCalcPrompt);
    if (result <= 0) return;
    c_.Text1->setText(PlainNumber(result));
    confirmAddPiece();
}

void MainView::confirmAddPiece() {
    if (c_.List3->currentRow() < 0 && c_.List3->count() > 0) c_.List3->setCurrentRow(0);
    if (!applyOrTell(AddPiece(*doc_, c_.List3->currentRow(), LeadingNumber(c_.Text1->text()))))
        return;
    setViewsEnabled(true);
    setEditingEnabled(true);
    c_.Frame6->hide();
    // Combo1's handler gives the material to every piece that is still selected.
    c_.Combo1->setCurrentIndex(c_.List3->currentRow());
    c_.Combo2->setCurrentIndex(c_.List3->currentRow());
}

void MainView::showMaterialSizes(int materialIndex) {
    if (materialIndex < 0 || materialIndex >= CatalogueSlots) return;
    const ZairyoRecord& material = doc_->Catalogue[static_cast<size_t>(materialIndex)];
    c_.Label9->setText(PlainNumber(material.Thickness));
    c_.Label10->setText(PlainNumber(material.Width));
    c_.Label12->setText(PlainNumber(material.MaxLength));
}

void MainView::setMaterialBoxes(int materialIndex) {
    c_.Combo2->setCurrentIndex(materialIndex);
    c_.Combo1->setCurrentIndex(materialIndex);
}

void MainView::applyMaterialChoice() {
    Document& doc = *doc_;
    if (c_.Combo1->currentIndex() < 0 || c_.Combo2->currentIndex() < 0) {
        setMaterialBoxes(doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].MaterialIndex);
        return;
    }
    showMaterialSizes(c_.Combo1->currentIndex());
    apply(ApplyMaterialChoice(doc, c_.Combo1->currentIndex()));
}

void MainView::syncCurrentMaterial() {
    const int choice = c_.Combo2->currentIndex();
    showMaterialSizes(choice);
    if (doc_->PieceCount == 0) return;
    apply(SyncCurrentMaterial(*doc_, choice));
    c_.Combo1->setCurrentIndex(choice);
}

void MainView::applyLengthText() {
    apply(ApplyLengthText(*doc_, c_.Text2->text()));
}

// The box and the pieces change independently: the box keeps its own number plus the step even
// where no piece could follow, so it is set again after the redraw has written the length.
void MainView::stepLength(double step) {
    const SteppedLength stepped = StepLength(*doc_, c_.Text2->text(), step);
    c_.Text2->setText(stepped.text);
    apply(stepped.refresh);
    c_.Text2->setText(stepped.text);
}

void MainView::lengthWithCalculator() {
    const double result = RunCalculator(this, prompter_, LengthCalcTitle, LengthCalcPrompt);
    if (result <= 0) return;
    c_.Text2->setText(PlainNumber(result));
    applyLengthText();
}

void MainView::rotatePiece() {
    apply(RotatePiece(*doc_));
}

void MainView::stepBack() {
    apply(StepBackOneStep(*doc_));
}

void MainView::appendPieceLine(int piece, LengthField field) {
    auto* line = new QListWidgetItem(PieceListText(*doc_, piece, field), c_.List1);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(doc_->Pieces[static_cast<size_t>(piece)].Visible ? Qt::Checked
                                                                         : Qt::Unchecked);
    c_.List1->setCurrentRow(piece - 1);
}

void MainView::rebuildPieceList(LengthField lengths) {
    Document& doc = *doc_;
    const int current = doc.CurrentPiece;
    doc.ListEventsEnabled = false;
    c_.List1->clear();
    for (int n = 1; n <= doc.PieceCount; ++n) appendPieceLine(n, lengths);
    c_.List1->setCurrentRow(current - 1);
    doc.ListEventsEnabled = true;
    doc.CurrentPiece = current;
    drawCurrentPiece();
}

// The list's handlers stay silent while lines are written.
void MainView::updatePieceList(PieceListChange change, LengthField lengths) {
    Document& doc = *doc_;
    doc.ListEventsEnabled = false;
    switch (change) {
        case PieceListChange::None:
            break;
        case PieceListChange::AppendLast:
            appendPieceLine(doc.PieceCount, lengths);
            break;
        case PieceListChange::RewriteCurrentLine:
            if (QListWidgetItem* line = c_.List1->item(doc.CurrentPiece - 1))
                line->setText(PieceListText(doc, doc.CurrentPiece, lengths));
            break;
        case PieceListChange::Rebuild:
            rebuildPieceList(lengths);
            break;
    }
    doc.ListEventsEnabled = true;
}

}  // namespace kizamo
