// Main window: the editing commands behind the add panel, the editing frame, the piece list and
// the keys of the views.
#include "app/AddPanel.h"
#include "app/EditPanel.h"
#include "app/MainView.h"
#include "app/ViewArea.h"
#include "editing/CalculatorDialog.h"
#include "editing/PieceListCommands.h"
#include "model/NumberFormat.h"

namespace kizamo {

namespace {

const QString LengthCalcTitle = QStringLiteral("木材の長さ");
const QString LengthCalcPrompt =
    QStringLiteral("木材の長さをmmで入力してください。(式の記入も出来ます。例 1800-150 )");

}  // namespace

void MainView::openAddPanel() {
    add_->open();
    setViewsEnabled(false);
}

void MainView::addWithCalculator() {
    const double result = RunCalculator(this, prompter_, LengthCalcTitle, LengthCalcPrompt);
    if (result <= 0) return;
    add_->setLengthText(PlainNumber(result));
    confirmAddPiece();
}

void MainView::confirmAddPiece() {
    const int material = add_->chosenMaterial();
    if (!applyOrTell(AddPiece(*doc_, material, LeadingNumber(add_->lengthText())))) return;
    setViewsEnabled(true);
    setEditingEnabled(true);
    add_->hide();
    // Combo1's handler gives the material to every piece that is still selected.
    edit_->chooseMaterial(material);
    edit_->followCurrentMaterial(material);
}

// A step back or a deletion may make another piece current: the editing frame shows that
// piece's material without giving it to the pieces that stay selected.
void MainView::showCurrentPieceMaterial() {
    const WoodPiece* current = PieceAt(*doc_, doc_->CurrentPiece);
    if (!current || current->MaterialIndex < 0 || current->MaterialIndex >= doc_->CatalogueCount)
        return;
    edit_->showCurrentMaterial(current->MaterialIndex, MaterialOf(*doc_, *current));
}

void MainView::showMaterialSizes(int materialIndex) {
    if (materialIndex < 0 || materialIndex >= CatalogueSlots) return;
    edit_->showMaterialSizes(doc_->Catalogue[static_cast<size_t>(materialIndex)]);
}

void MainView::setMaterialBoxes(int materialIndex) {
    edit_->followCurrentMaterial(materialIndex);
    edit_->chooseMaterial(materialIndex);
}

void MainView::applyMaterialChoice() {
    Document& doc = *doc_;
    if (edit_->materialChoice() < 0 || edit_->currentMaterialChoice() < 0) {
        setMaterialBoxes(doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].MaterialIndex);
        return;
    }
    showMaterialSizes(edit_->materialChoice());
    apply(ApplyMaterialChoice(doc, edit_->materialChoice()));
}

void MainView::syncCurrentMaterial() {
    const int choice = edit_->currentMaterialChoice();
    showMaterialSizes(choice);
    if (doc_->PieceCount == 0) return;
    apply(SyncCurrentMaterial(*doc_, choice));
    // Combo1 follows; its handler, which gives the material to every selected piece, runs only
    // when its choice changes.
    if (edit_->materialChoice() != choice) edit_->chooseMaterial(choice);
}

void MainView::applyLengthText() {
    apply(ApplyLengthText(*doc_, edit_->lengthText()));
}

// The box and the pieces change independently: the box keeps its own number plus the step even
// where no piece could follow, so it is set again after the redraw has written the length.
void MainView::stepLength(double step) {
    const SteppedLength stepped = StepLength(*doc_, edit_->lengthText(), step);
    edit_->setLengthText(stepped.text);
    apply(stepped.refresh);
    edit_->setLengthText(stepped.text);
}

void MainView::lengthWithCalculator() {
    const double result = RunCalculator(this, prompter_, LengthCalcTitle, LengthCalcPrompt);
    if (result <= 0) return;
    edit_->setLengthText(PlainNumber(result));
    applyLengthText();
}

void MainView::selectPieceFromList(int line) {
    Document& doc = *doc_;
    const Refresh refresh = SelectPieceFromList(doc, line);
    if (!refresh) return;
    apply(refresh);
    edit_->followCurrentMaterial(doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].MaterialIndex);
}

void MainView::moveByTypedDistance(const MoveDistanceRequest& request) {
    const double distance = RunCalculator(this, prompter_, request.Title, request.Prompt);
    apply(viewArea_->moveByDistance(request, distance));
}

}  // namespace kizamo
