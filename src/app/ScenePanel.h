// The 3D panel: the 3D area with its controls frame and display options under it, and the
// button that enlarges it. The 3D view's controller lives here; the main window's refresh reaches
// the device and the scene through the calls below.
#pragma once

#include <QWidget>

#include "model/Settings.h"
#include "views/LayoutState.h"

class QPushButton;

namespace kizamo {

struct Document;
struct MainLayout;
class Prompter;
class Scene3DController;
class Scene3DControls;
class Scene3DOptions;
class Scene3DView;

class ScenePanel : public QWidget {
    Q_OBJECT
public:
    // The scene shows `doc` in the colours of `colours`, with the textures of `appFolder`.
    ScenePanel(Document& doc, const ColorTable& colours, Prompter& prompter,
               const QString& appFolder, QWidget* parent);

    QWidget* view() const;  // Picture1, the 3D area
    Scene3DController& controller() const { return *controller_; }
    // Takes the 3D area's place in `layout`, the frames stacked under it.
    void place(const MainLayout& layout, LayoutState state);
    // While the add panel is open the 3D area ignores the mouse.
    void setInputEnabled(bool enabled);

    // The 3D device: started with the first piece or an opened drawing, ended when the window
    // closes and while the copy and move dialogs are open, restarted after undo, deletion and
    // loading. Starting builds the first scene and turns the model once a piece exists.
    void startDevice();
    void shutDevice();
    // The scene rebuilt from the pieces, and drawn at the area's size.
    void rebuildScene();
    void render();

signals:
    // The enlarge button was clicked; the 3D area has the keyboard focus.
    void enlargeClicked();

private:
    Scene3DView* view_;
    Scene3DControls* controls_;
    Scene3DOptions* options_;
    QPushButton* enlarge_;
    Scene3DController* controller_;
};

}  // namespace kizamo
