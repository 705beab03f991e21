// The 3D panel: the 3D area with its controls frame and display options under it, and the
// button that enlarges it. The scene is not drawn yet; the device and scene calls below are where
// the 3D view plugs in.
#pragma once

#include <QWidget>

#include "views/LayoutState.h"

class QFrame;
class QGroupBox;
class QPushButton;

namespace kizamo {

struct Document;
struct MainLayout;

class ScenePanel : public QWidget {
    Q_OBJECT
public:
    explicit ScenePanel(QWidget* parent);

    QWidget* view() const;  // Picture1, the 3D area
    // Takes the 3D area's place in `layout`, the frames stacked under it.
    void place(const MainLayout& layout, LayoutState state);
    // While the add panel is open the 3D area ignores the mouse.
    void setInputEnabled(bool enabled);

    // The 3D device: started with the first piece or an opened drawing, ended when the window
    // closes, restarted after undo, deletion and loading.
    void startDevice();
    void shutDevice();
    // The scene rebuilt from the pieces, and drawn at the area's size.
    void rebuildScene(const Document& doc);
    void render();

signals:
    // The enlarge button was clicked; the 3D area has the keyboard focus.
    void enlargeClicked();

private:
    QFrame* view_;
    QFrame* controls_;
    QGroupBox* options_;
    QPushButton* enlarge_;
};

}  // namespace kizamo
