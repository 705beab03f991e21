// Shows a view's raster and places the grain image and the title where the view routines put them.
#include "views/ViewWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "canvas/PainterCanvas.h"
#include "model/BmpCodec.h"
#include "model/Settings.h"
#include "model/Units.h"
#include "views/IndicatorLayer.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

// The length label: black on pale yellow, as a tool tip.
constexpr CanvasColour LengthNoteColour = CanvasRgb(255, 255, 225);
constexpr CanvasColour FrontGhostBorder = CanvasRgb(0, 0, 128);  // navy
constexpr CanvasColour TopGhostBorder = CanvasBlack;

QImage readPicture(const QString& path) {
    const QImage picture = ToQImage(ReadBmpFile(path).image);
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

QPointF twipsOf(const QMouseEvent* event) {
    return event->position() * TwipsPerPixel;
}

QLabel* overlayLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

}  // namespace

QCursor DragZoneCursor(const QString& appFolder, DragCursor cursor, qreal pixelRatio,
                       const CursorArt& art) {
    const char* file = nullptr;
    Qt::CursorShape fallback = Qt::SizeAllCursor;
    switch (cursor) {
        case DragCursor::Right:
            file = "migiC.ico";
            fallback = Qt::SizeHorCursor;
            break;
        case DragCursor::Left:
            file = "hidariC.ico";
            fallback = Qt::SizeHorCursor;
            break;
        case DragCursor::Down:
            file = "shitac.ico";
            fallback = Qt::SizeVerCursor;
            break;
        case DragCursor::Up:
            file = "ueC.ico";
            fallback = Qt::SizeVerCursor;
            break;
        case DragCursor::None:
        case DragCursor::Move:
            return QCursor(Qt::SizeAllCursor);
    }
    const RgbaImage read = ReadBmpFile(AppFilePath(appFolder, QString::fromLatin1(file))).image;
    if (read.isNull()) return QCursor(fallback);
    const int sharpSize = int(std::lround(read.width * pixelRatio));
    if (pixelRatio > 1 && art && read.width == 32 && read.height == 32 &&
        art(cursor, 32).pixels == read.pixels) {
        QPixmap sharp = QPixmap::fromImage(ToQImage(art(cursor, sharpSize)));
        sharp.setDevicePixelRatio(pixelRatio);
        return QCursor(sharp);  // the hot spot in the middle
    }
    const QPixmap picture = QPixmap::fromImage(ToQImage(read));
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

DragButton DragButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return DragButton::Left;
        case Qt::RightButton:
            return DragButton::Right;
        default:
            return DragButton::Other;
    }
}

const QImage& GrainPictures::of(GrainBitmap bitmap) const {
    static const QImage none;
    switch (bitmap) {
        case GrainBitmap::X:
            return X;
        case GrainBitmap::Y:
            return Y;
        case GrainBitmap::Z:
            return Z;
        case GrainBitmap::None:
            break;
    }
    return none;
}

GrainPictures LoadGrainPictures(const QString& appFolder) {
    return {readPicture(AppFilePath(appFolder, QStringLiteral("mokume_X.bmp"))),
            readPicture(AppFilePath(appFolder, QStringLiteral("mokume_Y.bmp"))),
            readPicture(AppFilePath(appFolder, QStringLiteral("mokume_Z.bmp")))};
}

GrainImage::GrainImage(QWidget* parent) : QWidget(parent) {
    // Until dragging picks a cursor by zone, the image says the piece can be moved.
    setCursor(Qt::SizeAllCursor);
    // The zone under the pointer is chosen while no button is held.
    setMouseTracking(true);
}

void GrainImage::setPictureHidden(bool hidden) {
    if (hidden == pictureHidden_) return;
    pictureHidden_ = hidden;
    update();
}

void GrainImage::mousePressEvent(QMouseEvent* event) {
    buttonHeld_ = true;
    emit pressed(event->button(), event->modifiers(), twipsOf(event));
}

void GrainImage::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->buttons(), event->modifiers(), twipsOf(event));
}

void GrainImage::mouseReleaseEvent(QMouseEvent* event) {
    buttonHeld_ = event->buttons() != Qt::NoButton;
    emit released(event->button(), event->modifiers(), twipsOf(event));
}

GhostShape::GhostShape(CanvasColour border, QWidget* parent)
    : QWidget(parent), border_(ToQColor(border)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void GhostShape::setFill(CanvasColour fill) {
    if (ToQColor(fill) == fill_) return;
    fill_ = ToQColor(fill);
    update();
}

void GhostShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(border_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void GrainImage::setPicture(const QImage& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
}

void GrainImage::paintEvent(QPaintEvent* event) {
    if (picture_.isNull() || pictureHidden_) return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

ViewWidget::ViewWidget(ViewKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(kind == ViewKind::Front ? QStringLiteral("Picture6")
                                          : QStringLiteral("Picture5"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);

    image_ = new GrainImage(this);
    image_->setObjectName(kind == ViewKind::Front ? QStringLiteral("PieceImage_F")
                                                  : QStringLiteral("PieceImage_T"));
    image_->hide();
    connect(image_, &GrainImage::pressed, this, &ViewWidget::piecePressed);
    connect(image_, &GrainImage::moved, this, &ViewWidget::pieceMoved);
    connect(image_, &GrainImage::released, this, &ViewWidget::pieceReleased);

    const bool front = kind == ViewKind::Front;
    ghost_ = new GhostShape(front ? FrontGhostBorder : TopGhostBorder, this);
    ghost_->setObjectName(front ? QStringLiteral("WRK_SHP_Y") : QStringLiteral("WRK_SHP"));
    moveLabel_ =
        overlayLabel(front ? QStringLiteral("Ido_lbl_F") : QStringLiteral("Ido_lbl_T"), this);
    QPalette white = moveLabel_->palette();
    white.setColor(QPalette::WindowText, ToQColor(CanvasWhite));
    moveLabel_->setPalette(white);
    lengthLabel_ =
        overlayLabel(front ? QStringLiteral("LBL_LEN") : QStringLiteral("LBL_LEN_T"), this);
    lengthLabel_->setAutoFillBackground(true);
    QPalette note = lengthLabel_->palette();
    note.setColor(QPalette::Window, ToQColor(LengthNoteColour));
    note.setColor(QPalette::WindowText, ToQColor(CanvasBlack));
    lengthLabel_->setPalette(note);

    indicators_ = new IndicatorLayer(kind, this);
    title_ = new QLabel(this);
    title_->setObjectName(kind == ViewKind::Front ? QStringLiteral("Title_F")
                                                  : QStringLiteral("Title_T"));
    title_->setText(kind == ViewKind::Front ? QStringLiteral("前から見た図")
                                            : QStringLiteral("上から見た図"));
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(TitleColour));
    title_->setPalette(palette);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_->adjustSize();
    title_->move(0, 0);
    fitRaster();
}

// A new size keeps what was drawn at the top-left until the next redraw fills the rest. On a
// scaled screen the raster has the screen's pixels, so that the outlines are drawn sharp.
void ViewWidget::fitRaster() {
    const qreal ratio = devicePixelRatio();
    const QSize pixels = ratio == 1 ? size() : (QSizeF(size()) * ratio).toSize();
    if (raster_.size() == pixels && raster_.devicePixelRatio() == ratio) return;
    canvas_.finish();
    QImage resized(pixels, QImage::Format_RGB32);
    if (resized.isNull()) {
        raster_ = QImage();
        return;
    }
    resized.setDevicePixelRatio(ratio);
    resized.fill(ToQColor(ViewBackground));
    if (!raster_.isNull()) QPainter(&resized).drawImage(0, 0, raster_);
    raster_ = resized;
}

Canvas& ViewWidget::canvas() {
    fitRaster();
    return canvas_;
}

const QImage& ViewWidget::raster() {
    fitRaster();
    canvas_.finish();
    return raster_;
}

void ViewWidget::setGrainPictures(const GrainPictures& pictures) {
    pictures_ = pictures;
}

void ViewWidget::showState(const ViewState& state) {
    const ViewPane& pane = state.pane(kind_);
    const PieceImage& image = pane.Image;
    if (image.Shown) {
        const int left = PainterCanvas::toPixel(image.LeftTwips);
        const int top = PainterCanvas::toPixel(image.TopTwips);
        const int right = PainterCanvas::toPixel(image.LeftTwips + image.WidthTwips);
        const int bottom = PainterCanvas::toPixel(image.TopTwips + image.HeightTwips);
        image_->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
        image_->setPicture(pictures_.of(image.Bitmap));
        image_->setPictureHidden(false);
        image_->show();
    } else if (image_->buttonHeld() && image_->isVisible()) {
        image_->setPictureHidden(true);
    } else {
        image_->hide();
    }
    showDragOverlays(state);

    if (title_->text() != pane.Title) {
        title_->setText(pane.Title);
        title_->adjustSize();
    }
    title_->move(PainterCanvas::toPixel(pane.TitleLeftTwips), 0);
    indicators_->showFrom(state);
    title_->raise();
    update();
}

void ViewWidget::showDragOverlays(const ViewState& state) {
    const DragOverlays& drag = state.dragOverlays(kind_);
    const auto pixelAt = [&](double h, double v) {
        const CanvasPoint at = ToTwips(state, kind_, h, v);
        return QPoint(PainterCanvas::toPixel(at.x), PainterCanvas::toPixel(at.y));
    };
    if (state.ghostShown(kind_)) {
        const GhostRectangle& g = drag.GhostRect;
        // Stretched to the right or below its start, a ghost is still drawn between its corners.
        const QPoint a = pixelAt(g.Left, g.Top);
        const QPoint b = pixelAt(double(g.Left) + g.Width, double(g.Top) + g.Height);
        ghost_->setGeometry(QRect(a, b).normalized());
        ghost_->setFill(drag.GhostColour);
        ghost_->show();
        ghost_->raise();
    } else {
        ghost_->hide();
    }
    const auto place = [&](QLabel* label, const QString& text, double h, double v, bool shown) {
        if (!shown) {
            label->hide();
            return;
        }
        if (label->text() != text) {
            label->setText(text);
            label->adjustSize();
        }
        label->move(pixelAt(h, v));
        label->show();
        label->raise();
    };
    place(moveLabel_, drag.MoveLabel, drag.MoveLabelLeft, drag.MoveLabelTop, drag.MoveLabelShown);
    place(lengthLabel_, drag.LengthLabel, drag.LengthLabelLeft, drag.LengthLabelTop,
          drag.LengthLabelShown);
}

// Every pointer move over the image asks for a cursor; the file is read only when the zone
// under the pointer changes.
void ViewWidget::setDragCursor(DragCursor cursor) {
    if (cursor == DragCursor::None || cursor == shownCursor_) return;
    image_->setCursor(DragZoneCursor(cursorFolder_, cursor, devicePixelRatio(), cursorArt_));
    shownCursor_ = cursor;
}

void ViewWidget::restoreDefaultCursor() {
    image_->setCursor(Qt::SizeAllCursor);
    shownCursor_ = DragCursor::None;
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    canvas_.finish();
    QPainter painter(this);
    const QRect area = event->rect();
    if (raster_.deviceIndependentSize() != QSizeF(size()))
        painter.fillRect(area, ToQColor(ViewBackground));
    const qreal ratio = raster_.devicePixelRatio();
    painter.drawImage(QRectF(area), raster_,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRaster();
}

}  // namespace kizamo
