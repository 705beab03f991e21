// The 3D panel's frames and its layout.
#include "app/ScenePanel.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include "app/MainLayout.h"
#include "views/PanelParts.h"
#include "model/Units.h"
#include "views/PainterCanvas.h"

namespace kizamo {

namespace {

constexpr CanvasColour AreaColour = CanvasRgb(230, 230, 230);

}  // namespace

ScenePanel::ScenePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScenePanel"));
    view_ = MakeChild<QFrame>(this, QStringLiteral("Picture1"), 0, 0, 0, 0);
    view_->setAutoFillBackground(true);
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Window, ToQColor(AreaColour));
    view_->setPalette(palette);
    view_->setFocusPolicy(Qt::ClickFocus);
    view_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    controls_ = MakeChild<QFrame>(this, QStringLiteral("Controls3D"), 0, 0, 0, 0);
    controls_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    options_ = MakeChild<QGroupBox>(this, QStringLiteral("Frame3"), 0, 0, 0, 0);
    options_->setTitle(QStringLiteral("立体図の表示オプション"));
    enlarge_ =
        MakeButton(this, QStringLiteral("Command15"), QStringLiteral("拡大表示"), 0, 0, 0, 0);
    connect(enlarge_, &QPushButton::clicked, this, [this] {
        view_->setFocus();
        emit enlargeClicked();
    });
}

QWidget* ScenePanel::view() const {
    return view_;
}

void ScenePanel::place(const MainLayout& l, LayoutState state) {
    enlarge_->setText(EnlargeButtonCaption(state, LayoutState::ThreeDEnlarged));
    const QPoint origin(twipsToPixels(l.Picture1.Left), twipsToPixels(l.Picture1.Top));
    setGeometry(origin.x(), origin.y(), qMax(0, twipsToPixels(l.Picture1.Width)),
                twipsToPixels(l.Frame3.bottom()) - origin.y());
    view_->setGeometry(PixelRect(l.Picture1, origin));
    controls_->setGeometry(PixelRect(l.Controls3D, origin));
    options_->setGeometry(PixelRect(l.Frame3, origin));
    enlarge_->setGeometry(PixelRect(l.Command15, origin));
    enlarge_->raise();
}

void ScenePanel::setInputEnabled(bool enabled) {
    view_->setEnabled(enabled);
}

void ScenePanel::startDevice() {}
void ScenePanel::shutDevice() {}
void ScenePanel::rebuildScene(const Document&) {}
void ScenePanel::render() {}

}  // namespace kizamo
