// Saving with its questions and dialog, reading a drawing, the load button and the six-second
// backup.
#include "app/DrawingFileController.h"

#include <QFileInfo>
#include <QTimer>

#include "app/LeftPanel.h"
#include "app/PhotoController.h"
#include "app/ScreenRefresh.h"
#include "app/Toolbar.h"
#include "dialogs/DrawingChooser.h"
#include "model/DrawingFile.h"
#include "model/DrawingSave.h"
#include "model/Prompter.h"
#include "model/Session.h"
#include "model/Settings.h"

namespace kizamo {

namespace {

const QString SaveQuestion = QStringLiteral("現在の作業を保存しますか？");
const QString OverwriteQuestion =
    QStringLiteral("すでに同じ名前の作品が登録されています。上書きしてよろしいですか?");
const QString NothingToSaveMessage = QStringLiteral("保存するものがありません。");
constexpr int BackupIntervalMs = 6000;

}  // namespace

DrawingFileController::DrawingFileController(const MainViewContext& context,
                                             PhotoController& photos)
    : QObject(&context.window), ctx_(context), photos_(photos), Timer2(new QTimer(this)) {
    chooseDrawing_ = [this] { return ChooseDrawing(&ctx_.window, ctx_.session, ctx_.prompter); };
    Toolbar* toolbar = ctx_.screen.panels().toolbar;
    toolbar->onClick(ToolbarButton::Save, this, &DrawingFileController::saveButton);
    toolbar->onClick(ToolbarButton::Load, this, &DrawingFileController::loadButton);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(BackupIntervalMs);
    connect(Timer2, &QTimer::timeout, this, &DrawingFileController::backupTick);
    Timer2->start();
}

void DrawingFileController::saveButton() {
    if (ctx_.doc.PieceCount == 0) {
        ctx_.prompter.message(NothingToSaveMessage);
        return;
    }
    saveDrawingAs();
}

DrawingFileController::SaveOutcome DrawingFileController::saveDrawingAs() {
    Document& doc = ctx_.doc;
    if (ctx_.prompter.message(SaveQuestion, Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return SaveOutcome::NotWanted;
    // The dialog never opens in the program's working folder: when the drawing folder has gone
    // it offers the application folder's DATA and says why.
    QString folder = ctx_.session.DrawingFolder;
    if (!QFileInfo(folder).isDir()) {
        const QString missing = folder;
        folder = FallbackDrawingFolder(ctx_.session.AppFolder);
        ctx_.prompter.message(MissingDrawingFolderMessage(missing, folder));
    }
    QString offered = folder + QLatin1Char('/') + doc.FileName;
    for (;;) {
        const auto chosen = ctx_.prompter.saveFileName(offered, QStringLiteral("*.dtf"));
        if (!chosen) return SaveOutcome::Cancelled;
        const auto path = CompleteDrawingPath(*chosen);
        if (!path) {
            ctx_.prompter.message(ShortFileNameMessage());
            continue;
        }
        // A title whose drawing or photos the folder cannot name is refused before anything is
        // written, as where a new drawing's title is typed.
        const QFileInfo target(*path);
        const QString targetFolder = target.absolutePath();
        if (TitleTooLong(target.fileName().chopped(4), targetFolder)) {
            ctx_.prompter.message(TitleTooLongMessage(LongestTitleBytes(targetFolder)));
            continue;
        }
        if (QFileInfo::exists(*path) &&
            ctx_.prompter.message(OverwriteQuestion, Prompter::Buttons::OkCancel) !=
                Prompter::Answer::Ok)
            continue;

        // Photos and later loads look for the drawing in the drawing folder, so a drawing saved
        // elsewhere makes its folder the drawing folder for the rest of the run.
        const QString previousFolder = ctx_.session.DrawingFolder;
        const QString previousName = doc.FileName;
        if (!IsInsideFolder(*path, ctx_.session.DrawingFolder))
            ctx_.session.DrawingFolder = QFileInfo(*path).absolutePath();
        doc.FileName = DrawingFileNameIn(*path, ctx_.session.DrawingFolder);
        ctx_.screen.panels().left->setWorkTitle(doc.Title());
        const std::vector<int> unwritten = photos_.writePhotos();

        // Every failure is told, and the dialog comes back for another name or folder.
        const SaveError error = WriteDrawing(*path, doc);
        if (error == SaveError::None) {
            // The drawing is saved all the same; the user hears once which photos are missing.
            if (!unwritten.empty())
                ctx_.prompter.message(
                    PhotosNotWrittenMessage(unwritten, ctx_.session.DrawingFolder));
            return SaveOutcome::Saved;
        }
        // Not saved: the drawing keeps its name and folder, and the dialog offers the typed name
        // in that folder.
        ctx_.session.DrawingFolder = previousFolder;
        doc.FileName = previousName;
        ctx_.screen.panels().left->setWorkTitle(doc.Title());
        offered = previousFolder + QLatin1Char('/') + QFileInfo(*path).fileName();
        ctx_.prompter.message(SaveErrorMessage(error));
    }
}

bool DrawingFileController::openAtStart() {
    QStringList repairs;
    bool opened = false;
    if (ctx_.doc.StartMode == StartKind::OpenDrawing) {
        const DrawingReadResult result = readDrawing(ctx_.doc);
        opened = result.ok;
        if (opened) {
            repairs = result.repairs;
        } else {
            // The window goes on as a new drawing, which must not replace the file it could not
            // read: it gets a name of its own, and the user is told why.
            ctx_.doc.FileName = ctx_.doc.ChosenFileName =
                SparingDrawingName(ctx_.session.DrawingFolder, ctx_.doc.Title());
            ctx_.screen.panels().left->setWorkTitle(ctx_.doc.Title());
            ctx_.prompter.message(result.message + QStringLiteral("\n\n") +
                                  SparedFileMessage(ctx_.doc.Title()));
        }
    }
    // The first undo snapshot, taken once the drawing is shown, holds the pieces as checked
    // against the catalogue.
    completeCatalogue(opened, repairs);
    return opened;
}

// Reads the drawing `target` names from the drawing folder; a file that cannot be read leaves
// `target` as it was.
DrawingReadResult DrawingFileController::readDrawing(Document& target) {
    if (!target.ChosenFileName.endsWith(QStringLiteral(".dtf")))
        target.ChosenFileName += QStringLiteral(".dtf");
    return ReadDrawingFile(ctx_.session.DrawingFolder + QLatin1Char('/') + target.FileName, target);
}

// A drawing whose file carried no catalogue takes the default one, and its pieces' materials are
// checked against it. The repairs of the reading and of this check are told in one message.
void DrawingFileController::completeCatalogue(bool opened, QStringList repairs) {
    if (ctx_.doc.CatalogueCount == 0) {
        // A Zairyo.dat that is there but cannot be used is told once a run, and the built-in
        // materials take its place.
        if (!LoadDefaultCatalogue(ctx_.session.AppFolder, ctx_.doc.Catalogue,
                                  ctx_.doc.CatalogueCount))
            TellOnce(ctx_.session, ctx_.prompter,
                     AppFilePath(ctx_.session.AppFolder, QStringLiteral("Zairyo.dat")),
                     UnreadableDefaultCatalogueMessage());
        if (ctx_.doc.CatalogueCount == 0)
            SetBuiltInCatalogue(ctx_.doc.Catalogue, ctx_.doc.CatalogueCount);
        if (opened) repairs += RepairPieceReferences(ctx_.doc);
    }
    if (!repairs.isEmpty()) ctx_.prompter.message(RepairMessage(repairs, ctx_.doc.FileName));
}

void DrawingFileController::loadButton() {
    if (!chooseDrawing_) return;
    // The chooser makes its folder the drawing folder; a drawing that cannot be read gives the
    // current drawing its own folder back.
    const QString previousFolder = ctx_.session.DrawingFolder;
    const std::optional<ChosenDrawing> chosen = chooseDrawing_();
    if (!chosen || chosen->fileName.isEmpty()) return;

    // The drawing is read into a copy first, so a file that cannot be read leaves the current
    // drawing as it was.
    auto loaded = std::make_unique<Document>(ctx_.doc);
    loaded->Sunpo = {};
    loaded->SunpoCount = 0;
    loaded->PhotoTaken = {};
    loaded->FileName = loaded->ChosenFileName = chosen->fileName;
    ctx_.session.DrawingFolder = chosen->folder;
    const DrawingReadResult result = readDrawing(*loaded);
    if (!result.ok) {
        ctx_.prompter.message(result.message);
        ctx_.session.DrawingFolder = previousFolder;
        return;
    }
    ctx_.doc = *loaded;
    completeCatalogue(true, result.repairs);
    emit drawingLoaded();
}

void DrawingFileController::backupTick() {
    if (backupInProgress_ || !BackupDue(ctx_.doc)) return;
    backupInProgress_ = true;
    // A disk that stays full would bring the message back every six seconds: it is shown once,
    // and again only after a backup has succeeded in between.
    const SaveError result =
        WriteBackup(ctx_.doc, ctx_.session.AppFolder, [this](const QString& message) {
            if (backupFailureTold_) return;
            backupFailureTold_ = true;
            ctx_.prompter.message(message);
        });
    if (result == SaveError::None) backupFailureTold_ = false;
    backupInProgress_ = false;
}

}  // namespace kizamo
