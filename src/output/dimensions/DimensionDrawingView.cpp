// The dimension-line mode's toolbar and drawing area: events go to the editing states, their
// answers to one redraw.
#include "output/dimensions/DimensionDrawingView.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "model/ExportTarget.h"
#include "model/Units.h"
#include "output/dimensions/DimensionExport.h"
#include "output/dimensions/DimensionGlyphs.h"
#include "canvas/PainterCanvas.h"
#include "views/ToolGlyphs.h"

namespace kizamo {
namespace {

QPointF TwipsOf(const QMouseEvent* event) {
    return event->position() * TwipsPerPixel;
}

QToolButton* MakeTool(QWidget* parent, const QString& name, const QIcon& icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFixedSize(36, 36);
    return button;
}

}  // namespace

DimensionArea::DimensionArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sunpo_box6"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DimensionArea::setContent(const QImage* drawing, const DimensionViewport* viewport,
                               const PlacementOverlays* overlays) {
    drawing_ = drawing;
    viewport_ = viewport;
    overlays_ = overlays;
    update();
}

void DimensionArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!drawing_ || drawing_->isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const PlacementOverlays* o = overlays_;
    if (!o || !viewport_ || !(o->MarkShown || o->GuideXShown || o->GuideYShown)) {
        painter.drawImage(0, 0, *drawing_);
        return;
    }
    composed_ = drawing_->copy();
    {
        PainterCanvas canvas(composed_);
        DrawPlacementOverlays(canvas, *viewport_, *o);
    }
    painter.drawImage(0, 0, composed_);
}

void DimensionArea::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    emit pressed(event->button(), event->modifiers(), TwipsOf(event));
}

void DimensionArea::mouseMoveEvent(QMouseEvent* event) {
    emit moved(TwipsOf(event));
}

void DimensionArea::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

void DimensionArea::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->modifiers());
}

void DimensionArea::resizeEvent(QResizeEvent*) {
    emit resized();
}

DimensionDrawingView::DimensionDrawingView(Document& doc, Prompter& prompter, QWidget* parent)
    : QWidget(parent), doc_(doc), prompter_(prompter) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolbar_ = buildToolbar();
    column->addWidget(toolbar_);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Picture3"));
    frame_->setFrameShape(QFrame::StyledPanel);
    auto* inFrame = new QVBoxLayout(frame_);
    inFrame->setContentsMargins(1, 0, 0, 0);
    area_ = new DimensionArea(frame_);
    inFrame->addWidget(area_);

    barX_ = new QScrollBar(Qt::Horizontal, this);
    barX_->setObjectName(QStringLiteral("SunpoBarX"));
    barY_ = new QScrollBar(Qt::Vertical, this);
    barY_->setObjectName(QStringLiteral("SunpoBarY"));
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(frame_, 0, 0);
    grid->addWidget(barY_, 0, 1);
    grid->addWidget(barX_, 1, 0);
    column->addLayout(grid, 1);

    area_->setContent(&raster_, &viewport_, &edit_.Overlays);
    connect(area_, &DimensionArea::pressed, this, &DimensionDrawingView::onPressed);
    connect(area_, &DimensionArea::moved, this, &DimensionDrawingView::onMoved);
    connect(area_, &DimensionArea::released, this, [this] {
        OnDrawingRelease(edit_);
        area_->update();
    });
    connect(area_, &DimensionArea::keyPressed, this, &DimensionDrawingView::onKey);
    connect(area_, &DimensionArea::resized, this, &DimensionDrawingView::redraw);
    connect(barX_, &QScrollBar::valueChanged, this, &DimensionDrawingView::redraw);
    connect(barY_, &QScrollBar::valueChanged, this, &DimensionDrawingView::redraw);
}

QWidget* DimensionDrawingView::buildToolbar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Picture9"));
    bar->setFrameShape(QFrame::StyledPanel);
    // Hidden while a print draws its page; the drawing keeps its place meanwhile.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);

    auto* title = new QLabel(QStringLiteral("寸法線モード"), bar);
    title->setObjectName(QStringLiteral("ModeTitle"));
    title->setFrameShape(QFrame::Box);
    title->setMargin(4);
    row->addWidget(title);

    vertical_ = MakeTool(bar, QStringLiteral("Option1(0)"), DimensionIcon(DimensionGlyph::Vertical),
                         QStringLiteral("縦"));
    horizontal_ = MakeTool(bar, QStringLiteral("Option1(1)"),
                           DimensionIcon(DimensionGlyph::Horizontal), QStringLiteral("横"));
    for (QToolButton* option : {vertical_, horizontal_}) {
        option->setCheckable(true);
        option->setAutoExclusive(true);
        row->addWidget(option);
    }
    vertical_->setChecked(true);
    connect(vertical_, &QToolButton::toggled, this, [this](bool on) {
        if (on) onOption(true);
    });
    connect(horizontal_, &QToolButton::toggled, this, [this](bool on) {
        if (on) onOption(false);
    });

    delete_ = MakeTool(bar, QStringLiteral("DeleteLine"), ToolIcon(ToolGlyph::Delete),
                       QStringLiteral("削除"));
    print_ = MakeTool(bar, QStringLiteral("PrintDrawing"), DimensionIcon(DimensionGlyph::Print),
                      QStringLiteral("印刷"));
    export_ = new QToolButton(bar);
    export_->setObjectName(QStringLiteral("ExportDrawing"));
    export_->setText(QStringLiteral("書き出し"));
    export_->setToolTip(QStringLiteral("寸法図を原寸 (mm) の SVG か DXF ファイルに書き出します"));
    export_->setAutoRaise(true);
    export_->setFixedHeight(36);
    row->addWidget(delete_);
    row->addWidget(print_);
    row->addWidget(export_);
    connect(export_, &QToolButton::clicked, this, &DimensionDrawingView::exportDrawing);
    connect(delete_, &QToolButton::clicked, this,
            [this] { apply(DeleteCurrentLine(doc_, edit_)); });
    connect(print_, &QToolButton::clicked, this, &DimensionDrawingView::printRequested);

    auto* zoomFrame = new QGroupBox(QStringLiteral("拡大縮小"), bar);
    auto* zoomRow = new QHBoxLayout(zoomFrame);
    zoomRow->setContentsMargins(4, 0, 4, 2);
    zoom_ = new QScrollBar(Qt::Horizontal, zoomFrame);
    zoom_->setObjectName(QStringLiteral("sunpo_zoom"));
    zoom_->setRange(DimensionZoomMin, DimensionZoomMax);
    zoom_->setPageStep(DimensionZoomLargeStep);
    zoom_->setValue(DimensionZoomStart);
    zoom_->setMinimumWidth(140);
    zoomRow->addWidget(new QLabel(QStringLiteral("小"), zoomFrame));
    zoomRow->addWidget(zoom_);
    zoomRow->addWidget(new QLabel(QStringLiteral("大"), zoomFrame));
    row->addWidget(zoomFrame);
    connect(zoom_, &QScrollBar::valueChanged, this, &DimensionDrawingView::redraw);

    hideAux_ = new QCheckBox(QStringLiteral("補助線の非表示"), bar);
    hideAux_->setObjectName(QStringLiteral("Check2"));
    row->addWidget(hideAux_);
    connect(hideAux_, &QCheckBox::toggled, this, &DimensionDrawingView::redraw);

    row->addStretch(1);
    leave_ = new QPushButton(QStringLiteral("寸法線モード終了"), bar);
    leave_->setObjectName(QStringLiteral("LeaveMode"));
    leave_->setAutoDefault(false);
    row->addWidget(leave_);
    connect(leave_, &QPushButton::clicked, this, &DimensionDrawingView::leaveRequested);
    return bar;
}

void DimensionDrawingView::enter() {
    bounds_ = BoundsOfPieces(doc_);
    entered_ = true;
    redraw();
    area_->setFocus(Qt::OtherFocusReason);
}

void DimensionDrawingView::forgetEditing() {
    const bool vertical = edit_.Vertical;
    edit_ = {};
    edit_.Vertical = vertical;  // the option buttons keep their choice
    redraw();
}

void DimensionDrawingView::setViewSettings(int orthographicZoom, int gridSize) {
    orthographicZoom_ = orthographicZoom;
    gridSize_ = gridSize;
}

PlacingMetrics DimensionDrawingView::metrics() const {
    return PlacingMetricsFor(viewport_, orthographicZoom_);
}

void DimensionDrawingView::redraw() {
    if (!entered_) return;
    const QSize pixels = area_->size();
    if (pixels.isEmpty()) return;
    // On a scaled screen the raster has the screen's pixels, so that lines and values are sharp.
    const qreal ratio = area_->devicePixelRatio();
    if (raster_.deviceIndependentSize() != QSizeF(pixels) || raster_.devicePixelRatio() != ratio) {
        raster_ = QImage((QSizeF(pixels) * ratio).toSize(), QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio);
        raster_.fill(Qt::white);
    }
    // Without pieces there are no bounds to lay the views out by.
    if (PiecesInTable(doc_) == 0) {
        drawn_ = {};
        area_->update();
        return;
    }
    const double w = pixelsToTwips(pixels.width()), h = pixelsToTwips(pixels.height());
    const DimensionAreaSize size = ComputeDimensionAreaSize(bounds_, w, h, zoom_->value());

    // The ranges follow the zoom; a value they cut back is drawn at once, without a second pass.
    for (auto [bar, range] : {std::pair{barX_, size.BarX}, std::pair{barY_, size.BarY}}) {
        const QSignalBlocker quiet(bar);
        bar->setRange(0, range.Max);
        bar->setSingleStep(std::max(1, range.SmallStep));
        bar->setPageStep(std::max(1, range.LargeStep));
    }
    viewport_ = ViewportAt(size, w, h, barX_->value(), barY_->value());

    DimensionScreen screen;
    screen.Bounds = bounds_;
    screen.Viewport = viewport_;
    screen.ZoomValue = zoom_->value();
    screen.HideAuxiliaryLines = hideAux_->isChecked();
    screen.RaisedMarkers[0] = edit_.RaisedMarkers[0];
    screen.RaisedMarkers[1] = edit_.RaisedMarkers[1];
    screen.HiddenLabel = edit_.HiddenLabel;
    {
        PainterCanvas canvas(raster_);
        drawn_ = RedrawDimensionDrawing(doc_, screen, canvas);
    }
    area_->update();
}

QPoint DimensionDrawingView::pixelAt(double u, double v) const {
    const double x = (u - viewport_.Left) / viewport_.unitsPerTwipX();
    const double y = (v - viewport_.Top) / viewport_.unitsPerTwipY();
    return {twipsToPixels(x), twipsToPixels(y)};
}

void DimensionDrawingView::onPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                     QPointF twips) {
    if (!entered_) return;
    const double u = viewport_.uAt(twips.x()), v = viewport_.vAt(twips.y());
    // Labels and markers lie over the drawing and take a left click first.
    if (button == Qt::LeftButton) {
        if (const int label = drawn_.labelAt(u, v)) {
            apply(OnLabelClick(doc_, edit_, label, u, v, metrics()));
            return;
        }
        if (const int marker = drawn_.markerAt(u, v)) {
            const SnapPoint point = drawn_.SnapPoints[size_t(marker - 1)];
            apply(OnMarkerClick(doc_, edit_, point, marker, metrics(), prompter_));
            return;
        }
    }
    apply(OnDrawingPress(doc_, edit_, bounds_, button, modifiers.testFlag(Qt::ShiftModifier), u, v,
                         metrics(), zoom_->value(), prompter_));
}

void DimensionDrawingView::onMoved(QPointF twips) {
    if (!entered_) return;
    OnDrawingMove(doc_, edit_, viewport_.uAt(twips.x()), viewport_.vAt(twips.y()), metrics());
    area_->update();
}

void DimensionDrawingView::onKey(int key, Qt::KeyboardModifiers modifiers) {
    apply(OnDrawingKey(doc_, edit_, key, modifiers.testFlag(Qt::ShiftModifier), gridSize_,
                       metrics(), prompter_));
}

void DimensionDrawingView::onOption(bool vertical) {
    if (vertical == edit_.Vertical) return;
    apply(OnOptionChosen(doc_, edit_, vertical));
}

void DimensionDrawingView::showOptions() {
    QToolButton* chosen = edit_.Vertical ? vertical_ : horizontal_;
    if (chosen->isChecked()) return;
    const QSignalBlocker quietV(vertical_), quietH(horizontal_);
    chosen->setChecked(true);
}

// The one place an editing answer reaches the screen and the window.
void DimensionDrawingView::apply(const DimensionEditResult& result) {
    showOptions();
    if (result.Zoom)
        zoom_->setValue(*result.Zoom);  // redraws
    else if (result.Redraw)
        redraw();
    area_->update();
    if (result.LinesChanged) emit linesChanged();
    if (result.Main) emit piecesMoved(result.Main);
}

void DimensionDrawingView::exportDrawing() {
    const QString title = doc_.Title().isEmpty() ? QStringLiteral("寸法図")
                                                 : doc_.Title() + QStringLiteral("_寸法図");
    const std::optional<QString> path = AskExportPath(
        prompter_, QDir(QDir::homePath()).filePath(title + QStringLiteral(".svg")),
        QStringLiteral("SVG (*.svg);;DXF (*.dxf)"), DrawingFileSuffixes(), QStringLiteral("svg"));
    if (!path) return;
    const QByteArray bytes = DimensionDrawingFile(
        doc_, *DrawingFileKindOf(*path), QDateTime::currentDateTime(), !hideAux_->isChecked());
    if (bytes.isEmpty()) {
        prompter_.message(QStringLiteral("印刷するものがありません。"));
        return;
    }
    if (const QString failure = WriteExportFile(*path, bytes); !failure.isEmpty())
        prompter_.message(failure);
}

}  // namespace kizamo
