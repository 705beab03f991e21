// Widget events to scene logic and back to the widgets.
#include "scene3d/Scene3DController.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "model/BmpCodec.h"
#include "model/ExportTarget.h"
#include "model/Prompter.h"
#include "scene3d/ModelFiles.h"
#include "scene3d/Picking3D.h"
#include "scene3d/Scene3DCommands.h"
#include "scene3d/Scene3DControls.h"
#include "scene3d/Scene3DOptions.h"
#include "scene3d/Scene3DView.h"

namespace kizamo {

Scene3DController::Scene3DController(Document& doc, const ColorTable& colours, Prompter& prompter,
                                     const QString& textureFolder, Scene3DView& view,
                                     Scene3DControls& controls, Scene3DOptions& options,
                                     QObject* parent)
    : QObject(parent),
      doc_(doc),
      Engine3D_(prompter),
      ctx_{doc, state_, Engine3D_, colours, prompter, textureFolder},
      view_(&view),
      controls_(&controls),
      options_(&options) {
    state_.Window = devicePixels(view.width(), view.height());
    state_.Size3d = controls.sizeBar()->value();
    Engine3D_.processPendingEvents = [] { QCoreApplication::processEvents(); };
    Engine3D_.setOnDrawn([this] {
        if (view_) view_->update();
    });
    view.setPicture(&Engine3D_.picture());
    connectView();
    connectControls();
    connectOptions();
}

Scene3DController::~Scene3DController() {
    // The picture belongs to the device, which goes with this controller.
    if (view_) view_->setPicture(nullptr);
    Engine3D_.setOnDrawn(nullptr);
}

void Scene3DController::connectView() {
    connect(view_, &Scene3DView::resized, this, [this](int width, int height) {
        const RenderWindow size = devicePixels(width, height);
        Resize3DView(ctx_, size.width, size.height);
    });
    connect(view_, &Scene3DView::pressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at) {
                // Turning and moving count the view's units; a pick looks at the picture's pixels.
                PressIn3DView(ctx_, at.x(), at.y());
                if (button != Qt::LeftButton) return;
                const RenderWindow pixel = devicePixels(ctx_.state.PressX, ctx_.state.PressY);
                const int x = pixel.width, y = pixel.height;
                if (modifiers == Qt::NoModifier) {
                    if (PickClick(ctx_, x, y)) emit pieceChosen(doc_.CurrentPiece);
                } else if (modifiers == Qt::ShiftModifier) {
                    if (ShiftPickClick(ctx_, x, y)) emit selectionChanged();
                }
            });
    connect(view_, &Scene3DView::moved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at) {
                if (buttons & Qt::LeftButton)
                    DragTurn(ctx_, at.x(), at.y());
                else if ((buttons & Qt::RightButton) && !(modifiers & Qt::ShiftModifier))
                    DragDisplace(ctx_, at.x());
            });
}

void Scene3DController::connectControls() {
    connect(controls_, &Scene3DControls::turnPressed, this, [this](TurnButton button) {
        PressTurnButton(ctx_, button);
        syncTimer();
    });
    connect(controls_, &Scene3DControls::turnReleased, this, [this](TurnButton) {
        ReleaseTurnButton(ctx_);
        syncTimer();
    });
    connect(controls_, &Scene3DControls::turnClicked, this,
            [this](TurnButton button) { ClickTurnButton(ctx_, button); });
    connect(controls_, &Scene3DControls::timerTicked, this, [this] { TurnTimerTick(ctx_); });
    connect(controls_, &Scene3DControls::resetClicked, this, [this] {
        ResetTurning(ctx_);
        syncTimer();
    });
    connect(controls_, &Scene3DControls::sizeChanged, this,
            [this](int value) { SetSize3d(ctx_, value); });
}

void Scene3DController::connectOptions() {
    connect(options_, &Scene3DOptions::autoTurnClicked, this, [this](bool on) {
        SetAutoTurn(ctx_, on);
        syncTimer();
    });
    connect(options_, &Scene3DOptions::wireframeClicked, this,
            [this](bool on) { SetWireframe(ctx_, on); });
    connect(options_, &Scene3DOptions::transparentClicked, this,
            [this](bool on) { SetTransparent(ctx_, on); });
    connect(options_, &Scene3DOptions::focusPointClicked, this,
            [this](bool on) { SetFocusPoint(ctx_, on); });
    connect(options_, &Scene3DOptions::colourCodedClicked, this,
            [this](bool) { runColourCodedAction(); });
    connect(options_, &Scene3DOptions::colourSettingsClicked, this,
            &Scene3DController::colourSettingsRequested);
    connect(options_, &Scene3DOptions::exportClicked, this, &Scene3DController::exportModel);
}

// On a scaled screen the picture is rendered in the screen's pixels, not in the view's units.
RenderWindow Scene3DController::devicePixels(int width, int height) const {
    const qreal ratio = view_ ? view_->devicePixelRatio() : 1.0;
    return {int(std::lround(width * ratio)), int(std::lround(height * ratio))};
}

void Scene3DController::syncTimer() {
    if (controls_) controls_->setTimerRunning(state_.TurnTimerOn);
}

void Scene3DController::reset3DView() {
    if (view_) state_.Window = devicePixels(view_->width(), view_->height());
    Reset3DView(ctx_);
}

void Scene3DController::rebuildScene() {
    RebuildScene(ctx_, doc_.PieceCount);
}

void Scene3DController::render() {
    Draw(ctx_);
}

void Scene3DController::quitDevice() {
    Engine3D_.Quit();
    if (view_) view_->update();
}

void Scene3DController::showPartColours() {
    ShowPartColours(ctx_);
}

void Scene3DController::colourByPart() {
    ColourByPart(ctx_);
}

void Scene3DController::markAllPicked() {
    MarkAllPicked(ctx_);
}

void Scene3DController::recolourSelection3D() {
    RecolourSelection3D(ctx_);
}

void Scene3DController::runOverlapCheck() {
    RunOverlapCheckCommand(ctx_);
}

void Scene3DController::runColourCodedAction() {
    const bool on = options_ && options_->colourCodedBox()->isChecked();
    // The views' outlines follow the same box, even when there is nothing to number yet.
    state_.ColourCoded = on;
    emit colourCodedSet(on);
    if (!on) emit viewsNeedRedraw();
    if (SetColourCoded(ctx_, on, numberParts)) emit partsNumbered();
}

void Scene3DController::exportModel() {
    if (PiecesInTable(doc_) == 0) {
        ctx_.prompter.message(QStringLiteral("表示するものがありません。"));
        return;
    }
    const QString title = doc_.Title().isEmpty() ? QStringLiteral("立体図") : doc_.Title();
    const std::optional<QString> path = AskExportPath(
        ctx_.prompter, QDir(QDir::homePath()).filePath(title + QStringLiteral(".glb")),
        QStringLiteral("glTF (*.glb *.gltf);;OBJ (*.obj);;STL (*.stl)"), ModelFileSuffixes(),
        QStringLiteral("glb"));
    if (!path) return;
    const ModelColours colours = state_.ColourCoded ? ModelColours::Parts : ModelColours::Wood;
    // The texture the view loads; without it the boards keep the plain wood colour, as in the view.
    RgbaImage texture;
    if (colours == ModelColours::Wood)
        texture = ReadBmpFile(QDir(ctx_.textureFolder).filePath(WoodTextureFile)).image;
    const std::optional<ExportedModel> model =
        BuildExportedModel(doc_, ctx_.colours, colours, texture, ctx_.prompter);
    if (!model) {
        ctx_.prompter.message(QStringLiteral("Direct3Dは使えません。"));
        return;
    }
    if (const QString failure = WriteModelFiles(*model, *path, {}); !failure.isEmpty())
        ctx_.prompter.message(failure);
}

}  // namespace kizamo
