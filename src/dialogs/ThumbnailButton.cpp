// Thumbnail of the drawing chooser: reads its picture scaled down once and paints it centred.
#include "dialogs/ThumbnailButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "canvas/PainterCanvas.h"
#include "model/BmpCodec.h"

namespace kizamo {

namespace {

constexpr int PictureMargin = 5;
constexpr int LabelSpace = 22;  // the title label sits in the bottom of the cell
constexpr int FrameWidth = 2;

// Reads `path` (a photo or the no-picture icon, through the program's one bitmap reader) no larger
// than `area`, keeping its proportions; small pictures keep their size so the no-picture icon
// stays sharp. A null image when the file cannot be read.
QImage ReadScaled(const QString& path, const QSize& area) {
    if (path.isEmpty()) return {};
    QImage image = ToQImage(ReadBmpFile(path).image);
    if (!image.isNull() && (image.width() > area.width() || image.height() > area.height()))
        image = image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

ThumbnailButton::ThumbnailButton(const QString& fileName, std::function<QString()> resolvePicture,
                                 const QString& fallback, QWidget* parent)
    : QWidget(parent),
      fileName_(fileName),
      resolvePicture_(std::move(resolvePicture)),
      fallback_(fallback) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(fileName);
}

void ThumbnailButton::setFramed(bool framed) {
    if (framed_ == framed) return;
    framed_ = framed;
    update();
}

QString ThumbnailButton::shownPicturePath() {
    load();
    return shownPath_;
}

const QImage& ThumbnailButton::picture() {
    load();
    return picture_;
}

QRect ThumbnailButton::pictureArea() const {
    return QRect(PictureMargin, PictureMargin, width() - 2 * PictureMargin,
                 height() - PictureMargin - LabelSpace);
}

void ThumbnailButton::load() {
    if (loaded_) return;
    loaded_ = true;
    const QSize area = pictureArea().size().expandedTo({1, 1});
    const QString path = resolvePicture_ ? resolvePicture_() : QString();
    // A photo that is missing or cannot be read shows the no-picture icon instead.
    for (const QString& candidate : {path, fallback_}) {
        picture_ = ReadScaled(candidate, area);
        if (!picture_.isNull()) {
            shownPath_ = candidate;
            return;
        }
    }
}

void ThumbnailButton::paintEvent(QPaintEvent*) {
    load();
    QPainter painter(this);
    const QRect area = pictureArea();
    if (!picture_.isNull()) {
        QRect target(QPoint(), picture_.size());
        target.moveCenter(area.center());
        painter.drawImage(target, picture_);
    }
    if (framed_) {
        QPen pen(palette().color(QPalette::Highlight), FrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal half = FrameWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

void ThumbnailButton::mousePressEvent(QMouseEvent* event) {
    swallowRelease_ = false;
    event->accept();
}

void ThumbnailButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool swallow = std::exchange(swallowRelease_, false);
    if (event->button() != Qt::LeftButton || swallow ||
        !rect().contains(event->position().toPoint()))
        return;
    if (onClick) onClick();
}

void ThumbnailButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    swallowRelease_ = true;
    if (onDoubleClick) onDoubleClick();
}

}  // namespace kizamo
