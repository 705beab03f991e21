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

MainView::SaveOutcome MainView::saveDrawingAs() {
    Document& doc = *doc_;
    if (prompter_.message(SaveQuestion, Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return SaveOutcome::NotWanted;
    QString offered = session_.DrawingFolder + QLatin1Char('/') + doc.FileName;
    for (;;) {
        const auto chosen = prompter_.saveFileName(offered, QStringLiteral("*.dtf"));
        if (!chosen) return SaveOutcome::Cancelled;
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
        const QString previousFolder = session_.DrawingFolder;
        const QString previousName = doc.FileName;
        if (!IsInsideFolder(*path, session_.DrawingFolder))
            session_.DrawingFolder = QFileInfo(*path).absolutePath();
        doc.FileName = DrawingFileNameIn(*path, session_.DrawingFolder);
        left_->setWorkTitle(doc.Title());
        const std::vector<int> unwritten = writePhotos();

        // Every failure is told, and the dialog comes back for another name or folder.
        const SaveError error = WriteDrawing(*path, doc);
        if (error == SaveError::None) {
            // The drawing is saved all the same; the user hears once which photos are missing.
            if (!unwritten.empty())
                prompter_.message(PhotosNotWrittenMessage(unwritten, session_.DrawingFolder));
            return SaveOutcome::Saved;
        }
        // Not saved: the drawing keeps its name and folder, and the dialog offers the typed name
        // in that folder.
        session_.DrawingFolder = previousFolder;
        doc.FileName = previousName;
        left_->setWorkTitle(doc.Title());
        offered = previousFolder + QLatin1Char('/') + QFileInfo(*path).fileName();
        prompter_.message(SaveErrorMessage(error));
    }
}

bool MainView::readDrawingFile(QStringList& repairs) {
    Document& doc = *doc_;
    const DrawingReadResult result = readDrawing(doc);
    if (!result.ok) {
        // The window goes on as a new drawing, which must not replace the file it could not
        // read: it gets a name of its own, and the user is told why.
        doc.FileName = doc.ChosenFileName = SparingDrawingName(session_.DrawingFolder, doc.Title());
        left_->setWorkTitle(doc.Title());
        prompter_.message(result.message + QStringLiteral("\n\n") + SparedFileMessage(doc.Title()));
        return false;
    }
    showReadDrawing();
    repairs = result.repairs;
    return true;
}

// Reads the drawing `target` names from the drawing folder; a file that cannot be read leaves
// `target` as it was.
DrawingReadResult MainView::readDrawing(Document& target) {
    if (!target.ChosenFileName.endsWith(QStringLiteral(".dtf")))
        target.ChosenFileName += QStringLiteral(".dtf");
    return ReadDrawingFile(session_.DrawingFolder + QLatin1Char('/') + target.FileName, target);
}

// A drawing whose file carried no catalogue takes the default one, and its pieces' materials are
// checked against it. The repairs of the reading and of this check are told in one message.
void MainView::completeCatalogue(bool opened, QStringList repairs) {
    Document& doc = *doc_;
    if (doc.CatalogueCount == 0) {
        LoadDefaultCatalogue(session_.AppFolder, doc.Catalogue, doc.CatalogueCount);
        if (opened) repairs += RepairPieceReferences(doc);
    }
    if (!repairs.isEmpty()) prompter_.message(RepairMessage(repairs, doc.FileName));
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
    const DrawingReadResult result = readDrawing(*loaded);
    if (!result.ok) {
        prompter_.message(result.message);
        session_.DrawingFolder = previousFolder;
        return;
    }
    *doc_ = *loaded;
    showReadDrawing();
    // The 3D device rests until the new drawing is in place.
    scene_->shutDevice();
    Document& doc = *doc_;
    completeCatalogue(true, result.repairs);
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
    // A disk that stays full would bring the message back every six seconds: it is shown once,
    // and again only after a backup has succeeded in between.
    const SaveError result = WriteBackup(*doc_, session_.AppFolder, [this](const QString& message) {
        if (backupFailureTold_) return;
        backupFailureTold_ = true;
        prompter_.message(message);
    });
    if (result == SaveError::None) backupFailureTold_ = false;
    backupInProgress_ = false;
}

}  // namespace kizamo
