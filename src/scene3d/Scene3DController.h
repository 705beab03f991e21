// The 3D view of the main window in one piece: the device Engine3D, the scene state, and the
// 3D area and its two panels wired to the scene logic. The main window places the widgets, calls
// rebuildScene/render from its refresh path and answers the signals that reach beyond the 3D view.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "scene3d/Scene3D.h"

namespace kizamo {

class Prompter;
class Scene3DControls;
class Scene3DOptions;
class Scene3DView;

class Scene3DController : public QObject {
    Q_OBJECT
public:
    // The widgets may go before the controller, which then stops using them.
    Scene3DController(Document& doc, const ColorTable& colours, Prompter& prompter,
                      const QString& textureFolder, Scene3DView& view, Scene3DControls& controls,
                      Scene3DOptions& options, QObject* parent = nullptr);
    ~Scene3DController() override;

    // Numbers the parts for "色分表示" (re-sorting the pieces); true when it did. Until it is set,
    // switching the display on only remembers the box.
    std::function<bool(Document&)> numberParts;

    Direct3DRM& engine() { return Engine3D_; }
    Scene3DState& state() { return state_; }
    Scene3DContext& context() { return ctx_; }

public slots:
    // The window's start, a loaded drawing, the first piece, deletions, undo, the end of a modal
    // dialog: the device and the scene start afresh.
    void reset3DView();
    // One editing command's 3D step: every mesh built anew, then drawn.
    void rebuildScene();
    void render();
    // The device ends, before a modal dialog that needs it gone.
    void quitDevice();
    // After the parts were numbered elsewhere: part colours at full opacity.
    void showPartColours();
    void colourByPart();
    void markAllPicked();
    void recolourSelection3D();
    // The overlap check button Command13 of the toolbar.
    void runOverlapCheck();
    // The click action of "色分表示" for the box's present state, as after the photo panel.
    void runColourCodedAction();
    // "３Ｄを書き出す": the model as the view builds it into the file the save dialog names (glTF,
    // OBJ or STL by its ending; .glb when it has none), in part colours while "色分表示" is on and
    // in the wood texture otherwise.
    void exportModel();

signals:
    // A left click made `piece` current: the piece list, the length and material boxes follow and
    // the views re-centre on it (which rebuilds the scene).
    void pieceChosen(int piece);
    // A Shift-click changed the selection: the views are redrawn.
    void selectionChanged();
    // "色分表示" was set on or off (before anything is numbered or redrawn).
    void colourCodedSet(bool on);
    // "色分表示" renumbered the parts: the piece list is rebuilt and the views redrawn.
    void partsNumbered();
    // "色分表示" went off: the views are redrawn (before the scene is).
    void viewsNeedRedraw();
    // "色分け設定": the colour table dialog opens.
    void colourSettingsRequested();

private:
    void connectView();
    void connectControls();
    void connectOptions();
    // Timer1 follows the scene's state after every action.
    void syncTimer();
    // The view's size or a point in it in the picture's pixels.
    RenderWindow devicePixels(int width, int height) const;

    Document& doc_;
    Scene3DState state_;
    Direct3DRM Engine3D_;
    Scene3DContext ctx_;
    QPointer<Scene3DView> view_;
    QPointer<Scene3DControls> controls_;
    QPointer<Scene3DOptions> options_;
};

}  // namespace kizamo
