// The 3D panel's widgets, its controller and its layout.
#include "app/ScenePanel.h"

#include <QPushButton>

#include "app/MainLayout.h"
#include "views/PanelParts.h"
#include "model/Units.h"
#include "scene3d/Scene3DController.h"
#include "scene3d/Scene3DControls.h"
#include "scene3d/Scene3DOptions.h"
#include "scene3d/Scene3DView.h"

namespace kizamo {

ScenePanel::ScenePanel(Document& doc, const ColorTable& colours, Prompter& prompter,
                       const QString& appFolder, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("ScenePanel"));
    view_ = new Scene3DView(this);
    controls_ = new Scene3DControls(this);
    options_ = new Scene3DOptions(this);
    enlarge_ =
        MakeButton(this, QStringLiteral("Command15"), QStringLiteral("拡大表示"), 0, 0, 0, 0);
    connect(enlarge_, &QPushButton::clicked, this, [this] {
        view_->setFocus();
        emit enlargeClicked();
    });
    controller_ = new Scene3DController(doc, colours, prompter, appFolder, *view_, *controls_,
                                        *options_, this);
}

QWidget* ScenePanel::view() const {
    return view_;
}

void ScenePanel::place(const MainLayout& l, LayoutState state) {
    enlarge_->setText(EnlargeButtonCaption(state, LayoutState::ThreeDEnlarged));
    const QPoint origin(twipsToPixels(l.Picture1.Left), twipsToPixels(l.Picture1.Top));
    setGeometry(origin.x(), origin.y(), qMax(0, twipsToPixels(l.Picture1.Width)),
                twipsToPixels(l.Frame3.bottom()) - origin.y());
    // The 3D area reports its new size to the device, which draws at it.
    view_->setGeometry(PixelRect(l.Picture1, origin));
    controls_->setGeometry(PixelRect(l.Controls3D, origin));
    options_->setGeometry(PixelRect(l.Frame3, origin));
    enlarge_->setGeometry(PixelRect(l.Command15, origin));
    enlarge_->raise();
}

void ScenePanel::setInputEnabled(bool enabled) {
    view_->setEnabled(enabled);
}

void ScenePanel::startDevice() {
    controller_->reset3DView();
}

void ScenePanel::shutDevice() {
    controller_->quitDevice();
}

void ScenePanel::rebuildScene() {
    controller_->rebuildScene();
}

void ScenePanel::render() {
    controller_->render();
}

}  // namespace kizamo
