// The assembly photos: the panel, the photos of the 3D view, the assembly drawing window and the
// photo files beside the drawing.
#include "app/PhotoController.h"

#include <cmath>

#include "app/MainLayout.h"
#include "app/PhotoPanel.h"
#include "app/ScenePanel.h"
#include "app/ScreenRefresh.h"
#include "app/SessionPrinters.h"
#include "app/Toolbar.h"
#include "model/BmpCodec.h"
#include "model/DrawingFile.h"
#include "model/PartsNumbering.h"
#include "model/Prompter.h"
#include "model/Session.h"
#include "output/sheets/PrevForm.h"
#include "output/sheets/SheetPhotos.h"
#include "scene3d/Scene3DController.h"

namespace kizamo {

namespace {

const QString NothingToPrintMessage = QStringLiteral("印刷するものがありません。");

}  // namespace

PhotoController::PhotoController(const MainViewContext& context)
    : QObject(&context.window), ctx_(context), panel_(new PhotoPanel(&context.window)) {
    panel_->hide();
    ctx_.screen.panels().toolbar->onClick(ToolbarButton::Assembly, this,
                                          &PhotoController::openPanel);
    connect(panel_, &PhotoPanel::takePhotoClicked, this, &PhotoController::takePhoto);
    connect(panel_, &PhotoPanel::okClicked, this, &PhotoController::openAssemblySheet);
    connect(panel_, &PhotoPanel::cancelClicked, this, &PhotoController::closePanel);
}

void PhotoController::place(const MainLayout& layout) {
    panel_->setGeometry(PixelRect(layout.pict_up));
}

// The parts numbering re-sorts the pieces: the list and the views follow the new order, and the
// 3D view shows every piece in the colour of its part.
bool PhotoController::numberParts() {
    if (!SortAndNumberParts(ctx_.doc)) {
        ctx_.prompter.message(NothingToShowMessage);
        return false;
    }
    ctx_.screen.apply({.Views = ViewsRedraw::Full,
                       .PartColours3D = true,
                       .List = PieceListChange::Rebuild,
                       .ListBeforeViews = true});
    return true;
}

void PhotoController::openPanel() {
    if (!numberParts()) {
        ctx_.prompter.message(NothingToPrintMessage);
        return;
    }
    panel_->show();
    panel_->raise();
}

// The 3D view as it is now, turned as the user left it, on a black area of its outer size; on a
// scaled screen in the screen's pixels, as the view renders it.
RgbaImage PhotoController::photoOf3DView() {
    const ScenePanel& scene = *ctx_.screen.panels().scene;
    const QWidget* area = scene.view();
    const qreal ratio = area->devicePixelRatio();
    return PreparePhotoImage(scene.controller().engine().Image(),
                             int(std::lround(area->width() * ratio)),
                             int(std::lround(area->height() * ratio)));
}

void PhotoController::takePhoto(int k) {
    if (k < 0 || k >= PhotoSlotCount || !numberParts()) return;
    const size_t slot = size_t(k);
    ctx_.doc.PhotoTaken[slot] = true;
    const RgbaImage photo = photoOf3DView();
    slots_.taken[slot] = photo;
    const PhotoWriteResult written =
        WritePhotoFile(ctx_.session.DrawingFolder, ctx_.doc.Title(), k, photo);
    if (written.written)
        slots_.files[slot] =
            ctx_.session.DrawingFolder + QLatin1Char('/') + PhotoFileName(ctx_.doc.Title(), k);
    // The thumbnail shows the file as the disk gives it back, or the picture when it cannot.
    panel_->setThumbnail(k, written.readBack.isNull() ? photo : written.readBack);
    if (written.readBack.isNull())
        ctx_.prompter.message(PhotosNotWrittenMessage({k}, ctx_.session.DrawingFolder));
}

// Photos that are there but cannot be read are told, each once a run; the sheet and the panel
// leave their frames empty.
void PhotoController::tellUnreadablePhotos(const std::array<RgbaImage, 3>& read) {
    QStringList untold;
    for (const QString& path :
         UnreadablePhotoEntries(ctx_.session.DrawingFolder, ctx_.doc.Title(), read))
        if (!ctx_.session.FallbacksTold.contains(path)) untold << path;
    if (untold.isEmpty()) return;
    for (const QString& path : untold) ctx_.session.FallbacksTold.insert(path);
    ctx_.prompter.message(UnreadablePhotosMessage(untold));
}

void PhotoController::openAssemblySheet() {
    SheetPhotos photos = ReadSheetPhotos(ctx_.session.DrawingFolder, ctx_.doc.Title());
    tellUnreadablePhotos(photos.images);
    AddTakenPhotos(photos, slots_.taken);
    {
        PrevForm form(ctx_.doc, ctx_.session.Colors, std::move(photos), ctx_.prompter,
                      SessionPrinters(ctx_.session), &ctx_.window);
        form.exec();
    }
    ctx_.screen.apply({.Rebuild3D = true, .Render3D = true});
}

void PhotoController::closePanel() {
    panel_->hide();
    ctx_.screen.apply({.ColourCoded = true});
}

// The colours go back as "色分表示" says once photo 0 is taken.
std::vector<int> PhotoController::writePhotos() {
    if (!ctx_.doc.PhotoTaken[0] && PiecesInTable(ctx_.doc) > 0 && numberParts()) {
        slots_.taken[0] = photoOf3DView();
        panel_->setThumbnail(0, slots_.taken[0]);
        ctx_.screen.apply({.ColourCoded = true});
    }
    return SavePhotos(ctx_.doc, slots_, ctx_.session.DrawingFolder);
}

void PhotoController::readPhotos() {
    slots_ = {};
    std::array<RgbaImage, 3> read;
    for (int k = 0; k < PhotoSlotCount; ++k) {
        const size_t slot = size_t(k);
        slots_.files[slot] = FindPhotoFile(ctx_.session.DrawingFolder, ctx_.doc.Title(), k);
        ctx_.doc.PhotoTaken[slot] = !slots_.files[slot].isEmpty();
        if (ctx_.doc.PhotoTaken[slot]) read[slot] = ReadBmpFile(slots_.files[slot]).image;
        panel_->setThumbnail(k, read[slot]);
    }
    tellUnreadablePhotos(read);
}

}  // namespace kizamo
