// The assembly drawing button with its photo panel: photos of the 3D view, the assembly drawing
// window they go to, and the photos a save writes or a read drawing brings along.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "app/MainViewContext.h"
#include "scene3d/PhotoFiles.h"

namespace kizamo {

class PhotoPanel;
struct MainLayout;

class PhotoController : public QObject {
    Q_OBJECT
public:
    // Makes the photo panel on the main window, over the panels made before it, and answers the
    // assembly drawing button of the screen's toolbar.
    explicit PhotoController(const MainViewContext& context);

    void place(const MainLayout& layout);
    // Photo 0 goes with every save: when it was never taken, the 3D view is photographed in the
    // part colours now (its flag stays unset). Answers the photos whose files could not be
    // written.
    std::vector<int> writePhotos();
    // The photos of the drawing just read: their files, and their thumbnails in the panel.
    void readPhotos();

private:
    bool numberParts();
    void openPanel();
    RgbaImage photoOf3DView();
    void takePhoto(int k);
    void openAssemblySheet();
    void tellUnreadablePhotos(const std::array<RgbaImage, 3>& read);
    void closePanel();

    const MainViewContext ctx_;
    PhotoPanel* panel_;  // pict_up
    PhotoSlots slots_;   // the photos taken here and the files read or written
};

}  // namespace kizamo
