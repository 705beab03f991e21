// The view area's controls, its layout and the views' own input.
#include "app/ViewArea.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include "app/MainLayout.h"
#include "app/ProceduralArt.h"
#include "app/ViewNavigator.h"
#include "views/PanelParts.h"
#include "model/Units.h"
#include "views/OverallSizes.h"
#include "views/ViewDrag.h"
#include "views/ViewGeometry.h"
#include "views/ViewZoom.h"

namespace kizamo {

namespace {

constexpr int InitialGridSize = 50;  // the grid box's first text, which also sets the scroll steps

// The end cursors as the program draws them into its folder.
RgbaImage OwnEndCursor(DragCursor cursor, int size) {
    switch (cursor) {
        case DragCursor::Right:
            return DrawEndCursor(ArrowDirection::Right, size);
        case DragCursor::Left:
            return DrawEndCursor(ArrowDirection::Left, size);
        case DragCursor::Down:
            return DrawEndCursor(ArrowDirection::Down, size);
        case DragCursor::Up:
            return DrawEndCursor(ArrowDirection::Up, size);
        default:
            return {};
    }
}

}  // namespace

ViewArea::ViewArea(Document& doc, ViewState& state, const ColorTable& colours,
                   const QString& appFolder, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("ViewArea"));
    front_ = new ViewWidget(ViewKind::Front, this);
    top_ = new ViewWidget(ViewKind::Top, this);
    frontScroll_ = MakeChild<QScrollBar>(this, QStringLiteral("DispSC"), 0, 0, 0, 0);
    frontScroll_->setOrientation(Qt::Horizontal);
    heightScroll_ = MakeChild<QScrollBar>(this, QStringLiteral("DispSCY"), 0, 0, 0, 0);
    depthScroll_ = MakeChild<QScrollBar>(this, QStringLiteral("DispSCZ"), 0, 0, 0, 0);
    for (QScrollBar* bar : {heightScroll_, depthScroll_}) bar->setOrientation(Qt::Vertical);
    const QString enlarge = QStringLiteral("拡大表示");
    enlargeFront_ = MakeButton(this, QStringLiteral("Command30"), enlarge, 0, 0, 0, 0);
    enlargeTop_ = MakeButton(this, QStringLiteral("Command31"), enlarge, 0, 0, 0, 0);
    centreOnSelection_ =
        MakeButton(this, QStringLiteral("Command38"), QStringLiteral("選択位置へ"), 0, 0, 0, 0);

    panes_ = std::make_unique<ViewPanes>(doc, state_, colours, *front_, *top_);
    panes_->setGrainPictures(LoadGrainPictures(appFolder));
    panes_->showOverallSizes = ShowOverallSizes;
    panes_->lengthWritten = [this](const QString& length) { emit lengthWritten(length); };
    for (QScrollBar* bar : {frontScroll_, heightScroll_, depthScroll_}) {
        bar->setSingleStep(InitialGridSize);
        bar->setPageStep(3 * InitialGridSize);
    }
    for (ViewWidget* view : {front_, top_}) {
        view->setCursorFolder(appFolder, OwnEndCursor);
        view->setFocusPolicy(Qt::ClickFocus);
        view->setMouseTracking(true);
        view->installEventFilter(this);
        connectDrag(view);
    }

    const std::pair<QScrollBar*, ViewScrollBar> bars[] = {{frontScroll_, ViewScrollBar::DispSC},
                                                          {heightScroll_, ViewScrollBar::DispSCY},
                                                          {depthScroll_, ViewScrollBar::DispSCZ}};
    for (const auto& [bar, which] : bars)
        connect(bar, &QScrollBar::valueChanged, this, [this, which = which](int value) {
            panes_->run([&](ViewContext& v) { return OnViewScroll(v, which, value); });
        });
    navigator_ = new ViewNavigator(doc, state_, front_, top_,
                                   {frontScroll_, heightScroll_, depthScroll_}, this);
    connect(enlargeFront_, &QPushButton::clicked, this,
            [this] { emit enlargeClicked(LayoutState::FrontEnlarged); });
    connect(enlargeTop_, &QPushButton::clicked, this,
            [this] { emit enlargeClicked(LayoutState::TopEnlarged); });
    connect(centreOnSelection_, &QPushButton::clicked, this, &ViewArea::centreOnSelectionClicked);
}

ViewArea::~ViewArea() = default;

int ViewArea::scrollBarHeight() const {
    return frontScroll_->sizeHint().height();
}

void ViewArea::place(const MainLayout& l, LayoutState layoutState) {
    enlargeFront_->setText(EnlargeButtonCaption(layoutState, LayoutState::FrontEnlarged));
    enlargeTop_->setText(EnlargeButtonCaption(layoutState, LayoutState::TopEnlarged));

    const QPoint origin(twipsToPixels(l.Picture6.Left), twipsToPixels(l.Picture6.Top));
    setGeometry(QRect(origin, QPoint(twipsToPixels(l.DispSCY.right()) - 1,
                                     twipsToPixels(l.Picture5.bottom()) - 1)));
    front_->setGeometry(PixelRect(l.Picture6, origin));
    top_->setGeometry(PixelRect(l.Picture5, origin));
    frontScroll_->setGeometry(PixelRect(l.DispSC, origin));
    heightScroll_->setGeometry(PixelRect(l.DispSCY, origin));
    depthScroll_->setGeometry(PixelRect(l.DispSCZ, origin));
    heightScroll_->setValue(heightScroll_->minimum());
    state_.Layout = layoutState;
    panes_->takeSizes();

    enlargeFront_->setGeometry(PixelRect(l.Command30, origin));
    centreOnSelection_->setGeometry(PixelRect(l.Command38, origin));
    enlargeTop_->setGeometry(PixelRect(l.Command31, origin));
    for (QWidget* button : {enlargeFront_, centreOnSelection_, enlargeTop_}) button->raise();
}

void ViewArea::setInitialScrollRanges() {
    SetInitialScrollRanges(state_);
    MirrorScrollBar(*frontScroll_, state_.DispSC);
    MirrorScrollBar(*heightScroll_, state_.DispSCY);
    MirrorScrollBar(*depthScroll_, state_.DispSCZ);
}

void ViewArea::setInputEnabled(bool enabled) {
    front_->setEnabled(enabled);
    top_->setEnabled(enabled);
}

void ViewArea::redraw() {
    panes_->run([](ViewContext& v) { RedrawViews(v); });
}

void ViewArea::drawCurrentPiece() {
    panes_->run([](ViewContext& v) { DrawPiece(v, false); });
}

void ViewArea::hideMoveGhosts() {
    state_.setGhostShown(ViewKind::Top, false);
    state_.setGhostShown(ViewKind::Front, false);
    panes_->show();
}

void ViewArea::resetDrag() {
    state_.DragZone = DragZone::None;
}

Refresh ViewArea::zoom(int position, const QString& gridText, bool toSelection) {
    state_.ZoomPosition = position;
    state_.GridText = gridText;
    const Refresh refresh = panes_->run([&](ViewContext& v) { return ApplyZoom(v, toSelection); });
    if (refresh) {
        MirrorScrollBar(*frontScroll_, state_.DispSC);
        MirrorScrollBar(*heightScroll_, state_.DispSCY);
        MirrorScrollBar(*depthScroll_, state_.DispSCZ);
    }
    return refresh;
}

void ViewArea::setGridText(const QString& text, bool edited) {
    panes_->run([&](ViewContext& v) { return OnGridSizeText(v, text, edited); });
}

void ViewArea::setSnapToGrid(bool on) {
    state_.SnapToGrid = on;
}

Refresh ViewArea::moveByDistance(const MoveDistanceRequest& request, double distance) {
    return panes_->run(
        [&](ViewContext& v) { return MoveByCalculatedDistance(v, request, distance); });
}

void ViewArea::connectDrag(ViewWidget* view) {
    const ViewKind kind = view->kind();
    connect(view, &ViewWidget::pieceMoved, this,
            [this, view, kind](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                               QPointF twips) {
                const HoverResult hover = panes_->run([&](ViewContext& v) {
                    return HoverPiece(v, kind, imagePiece(kind), twips.x(), twips.y(),
                                      buttons != Qt::NoButton);
                });
                view->setDragCursor(hover.cursor);
                if (hover.coordinateText) emit coordinatesShown(*hover.coordinateText);
                if (!(buttons & Qt::LeftButton)) return;
                const StepResult step = panes_->run([&](ViewContext& v) {
                    return DragStep(v, kind, twips.x(), twips.y(), modifiers & Qt::ShiftModifier,
                                    modifiers & Qt::ControlModifier);
                });
                if (step.coordinateText) emit coordinatesShown(*step.coordinateText);
            });
    connect(view, &ViewWidget::piecePressed, this,
            [this, kind](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF twips) {
                const PressResult press = panes_->run([&](ViewContext& v) {
                    return PressPiece(v, kind, imagePiece(kind), DragButtonOf(button), twips.x(),
                                      twips.y());
                });
                if (press.coordinateText) emit coordinatesShown(*press.coordinateText);
                emit refreshWanted(press.refresh);
            });
    connect(view, &ViewWidget::pieceReleased, this,
            [this, view, kind](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
                const ReleaseResult release = panes_->run([&](ViewContext& v) {
                    return ReleasePiece(v, kind, imagePiece(kind), DragButtonOf(button));
                });
                if (release.restoreDefaultCursor) view->restoreDefaultCursor();
                emit refreshWanted(release.refresh);
            });
}

// Keys and the pointer on the two views' backgrounds; true when the event was taken.
bool ViewArea::eventFilter(QObject* watched, QEvent* event) {
    ViewWidget* view = watched == front_ ? front_ : watched == top_ ? top_ : nullptr;
    if (!view) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyInView(view->kind(), *static_cast<QKeyEvent*>(event));
        case QEvent::Enter: {
            // Entering is a move onto the background; an enter event made by hand has no place.
            const auto* enter = dynamic_cast<const QEnterEvent*>(event);
            const QPointF at = enter ? enter->position() : view->mapFromGlobal(QCursor::pos());
            pointerOverBackground(*view, at, QGuiApplication::mouseButtons(),
                                  QGuiApplication::keyboardModifiers());
            return false;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pointerOverBackground(*view, mouse->position(), mouse->buttons(), mouse->modifiers());
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressOnBackground(*view, mouse->position(), mouse->button(), mouse->modifiers());
            return false;
        }
        default:
            return false;
    }
}

void ViewArea::pointerOverBackground(ViewWidget& view, QPointF pixels, Qt::MouseButtons buttons,
                                     Qt::KeyboardModifiers modifiers) {
    const ViewKind kind = view.kind();
    const double x = TwipsToViewX(state_, kind, pixelsToTwips(pixels.x()));
    const double v = TwipsToViewV(state_, kind, pixelsToTwips(pixels.y()));
    const BackgroundMoveResult result = panes_->run([&](ViewContext& c) {
        return ViewBackgroundMove(c, kind, x, v, buttons, modifiers & Qt::ShiftModifier,
                                  modifiers & Qt::ControlModifier);
    });
    if (result.Coordinates) emit coordinatesShown(*result.Coordinates);
    if (result.TakeFocus) view.setFocus();  // also takes it from any text box
    emit backgroundHovered(result);
}

void ViewArea::pressOnBackground(ViewWidget& view, QPointF pixels, Qt::MouseButton button,
                                 Qt::KeyboardModifiers modifiers) {
    const ViewKind kind = view.kind();
    const double x = TwipsToViewX(state_, kind, pixelsToTwips(pixels.x()));
    const double v = TwipsToViewV(state_, kind, pixelsToTwips(pixels.y()));
    const std::optional<int> zoom = panes_->run([&](ViewContext& c) {
        return ViewBackgroundPress(c, kind, x, v, button, modifiers & Qt::ShiftModifier,
                                   modifiers & Qt::ControlModifier);
    });
    // The zoom bar's change runs ApplyZoom, which centres on the remembered point.
    if (zoom) emit zoomStepped(*zoom);
}

bool ViewArea::keyInView(ViewKind kind, const QKeyEvent& key) {
    const ViewKeyResult result = panes_->run([&](ViewContext& c) {
        return ViewKeyDown(c, kind, key.key(), ShiftStateOf(key.modifiers()));
    });
    if (result.AskDistance) emit distanceWanted(*result.AskDistance);
    return result.Handled;
}

}  // namespace kizamo
