// Main window: saving with its questions and dialog, reading a drawing, the load button and the
// six-second backup.
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/LeftPanel.h"
#include "app/MainView.h"
#include "app/PieceListBox.h"
#include "app/ProductInfo.h"
#include "app/ScenePanel.h"
#include "dialogs/DrawingChooser.h"
#include "model/DrawingFile.h"
#include "model/DrawingSave.h"
#include "model/Settings.h"
#include "model/TextFile.h"
#include "scene3d/Scene3DController.h"

namespace kizamo {

namespace {

const QString SaveQuestion = QStringLiteral("現在の作業を保存しますか？");
const QString OverwriteQuestion =
    QStringLiteral("すでに同じ名前の作品が登録されています。上書きしてよろしいですか?");
const QString NothingToSaveMessage = QStringLiteral("保存するものがありません。");
constexpr int BackupIntervalMs = 6000;

}  // namespace

void MainView::connectFile() {
    chooseDrawing_ = [this] { return ChooseDrawing(this, session_, prompter_); };
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(BackupIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &MainView::backupTick);
    Timer2->start();
}

void MainView::saveButton() {
    if (doc_->PieceCount == 0) {
        prompter_.message(NothingToSaveMessage);
        return;
    }
    saveDrawingAs();
}

void MainView::saveDrawingAs() {
    Document& doc = *doc_;
    if (prompter_.message(SaveQuestion, Prompter::Buttons::YesNo) != Prompter::Answer::Yes) return;
    for (;;) {
        const auto chosen = prompter_.saveFileName(
            session_.DrawingFolder + QLatin1Char('/') + doc.FileName, QStringLiteral("*.dtf"));
        if (!chosen) return;
        const auto path = CompleteDrawingPath(*chosen);
        if (!path) {
            prompter_.message(ShortFileNameMessage());
            continue;
        }
        if (QFileInfo::exists(*path) &&
            prompter_.message(OverwriteQuestion, Prompter::Buttons::OkCancel) !=
                Prompter::Answer::Ok)
            continue;

        // Photos and later loads look for the drawing in the drawing folder, so a drawing saved
        // elsewhere makes its folder the drawing folder for the rest of the run.
        if (!IsInsideFolder(*path, session_.DrawingFolder))
            session_.DrawingFolder = QFileInfo(*path).absolutePath();
        doc.FileName = DrawingFileNameIn(*path, session_.DrawingFolder);
        left_->setWorkTitle(doc.Title());
        const std::vector<int> unwritten = writePhotos();

        const SaveError error = WriteDrawing(*path, doc);
        if (error == SaveError::None) {
            // The drawing is saved all the same; the user hears once which photos are missing.
            if (!unwritten.empty())
                prompter_.message(PhotosNotWrittenMessage(unwritten, session_.DrawingFolder));
            return;
        }
        const QString message = SaveErrorMessage(error);
        if (message.isEmpty()) return;  // nothing the user can mend in the dialog
        prompter_.message(message);
    }
}

bool MainView::readDrawingFile() {
    if (!readDrawing(*doc_)) return false;
    showReadDrawing();
    return true;
}

// Reads the drawing `target` names from the drawing folder; a file that cannot be read is told
// and leaves `target` as it was.
bool MainView::readDrawing(Document& target) {
    if (target.FileName.isEmpty()) return false;
    if (!target.ChosenFileName.endsWith(QStringLiteral(".dtf")))
        target.ChosenFileName += QStringLiteral(".dtf");
    const DrawingReadResult result =
        ReadDrawingFile(session_.DrawingFolder + QLatin1Char('/') + target.FileName, target);
    if (!result.ok) prompter_.message(result.message);
    return result.ok;
}

// The piece list and the photos of the drawing just read.
void MainView::showReadDrawing() {
    apply({.List = PieceListChange::Rebuild});
    readPhotos();
}

void MainView::loadButton() {
    if (!chooseDrawing_) return;
    // The chooser makes its folder the drawing folder; a drawing that cannot be read gives the
    // current drawing its own folder back.
    const QString previousFolder = session_.DrawingFolder;
    const std::optional<ChosenDrawing> chosen = chooseDrawing_();
    if (!chosen || chosen->fileName.isEmpty()) return;

    // The drawing is read into a copy first, so a file that cannot be read leaves the current
    // drawing as it was.
    auto loaded = std::make_unique<Document>(*doc_);
    loaded->Sunpo = {};
    loaded->SunpoCount = 0;
    loaded->PhotoTaken = {};
    loaded->FileName = loaded->ChosenFileName = chosen->fileName;
    session_.DrawingFolder = chosen->folder;
    if (!readDrawing(*loaded)) {
        session_.DrawingFolder = previousFolder;
        return;
    }
    *doc_ = *loaded;
    showReadDrawing();
    // The 3D device rests until the new drawing is in place.
    scene_->shutDevice();
    Document& doc = *doc_;
    if (doc.CatalogueCount == 0)
        LoadDefaultCatalogue(session_.AppFolder, doc.Catalogue, doc.CatalogueCount);
    fillMaterialLists();
    list_->setCurrentRow(0);
    setMaterialBoxes(doc.Pieces[static_cast<size_t>(doc.CurrentPiece)].MaterialIndex);

    setEditingEnabled(true);
    setWindowTitle(MainWindowCaption());
    left_->setWorkTitle(doc.Title());

    Refresh fresh = StartUndoHistory(doc);
    fresh.Start3D = fresh.Rebuild3D = fresh.Render3D = true;
    apply(fresh);
    // "色分表示" shows the new drawing as its box says.
    scene_->controller().runColourCodedAction();
    dimensionModeAfterLoading();
}

void MainView::backupTick() {
    if (backupInProgress_ || !BackupDue(*doc_)) return;
    backupInProgress_ = true;
    WriteBackup(*doc_, session_.AppFolder,
                [this](const QString& message) { prompter_.message(message); });
    backupInProgress_ = false;
}

}  // namespace kizamo
