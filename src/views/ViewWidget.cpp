// Shows a view's raster and places the grain image and the title where the view routines put them.
#include "views/ViewWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "model/Settings.h"
#include "views/ViewGeometry.h"

namespace kizamo {
namespace {

QColor colourOf(CanvasColour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QImage readPicture(const QString& path) {
    QImage picture(path);
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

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
}

void GrainImage::setPicture(const QImage& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
}

void GrainImage::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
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

    title_ = new QLabel(this);
    title_->setObjectName(kind == ViewKind::Front ? QStringLiteral("Title_F")
                                                  : QStringLiteral("Title_T"));
    title_->setText(kind == ViewKind::Front ? QStringLiteral("前から見た図")
                                            : QStringLiteral("上から見た図"));
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, colourOf(TitleColour));
    title_->setPalette(palette);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_->adjustSize();
    title_->move(0, 0);
    fitRaster();
}

// A new size keeps what was drawn at the top-left until the next redraw fills the rest.
void ViewWidget::fitRaster() {
    if (raster_.size() == size()) return;
    canvas_.finish();
    QImage resized(size(), QImage::Format_RGB32);
    if (resized.isNull()) {
        raster_ = QImage();
        return;
    }
    resized.fill(colourOf(ViewBackground));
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
        image_->show();
    } else {
        image_->hide();
    }

    if (title_->text() != pane.Title) {
        title_->setText(pane.Title);
        title_->adjustSize();
    }
    title_->move(PainterCanvas::toPixel(pane.TitleLeftTwips), 0);
    title_->raise();
    update();
}

void ViewWidget::paintEvent(QPaintEvent* event) {
    canvas_.finish();
    QPainter painter(this);
    if (raster_.size() != size()) painter.fillRect(event->rect(), colourOf(ViewBackground));
    painter.drawImage(event->rect().topLeft(), raster_, event->rect());
}

void ViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRaster();
}

}  // namespace kizamo
