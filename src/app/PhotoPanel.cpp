// The photo panel's controls; the thumbnails are drawn through the canvas.
#include "app/PhotoPanel.h"

#include <QLabel>
#include <QPainter>

#include "app/MainLayout.h"
#include "canvas/FittedPicture.h"
#include "canvas/PainterCanvas.h"
#include "model/Units.h"
#include "views/PanelParts.h"

namespace kizamo {
namespace {

// One thumbnail: the photo as large as the box allows with its own proportions, or an empty grey
// box.
class Thumbnail : public QWidget {
public:
    Thumbnail(const RgbaImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        PainterCanvas canvas(*this, TwipsPerPixel);
        canvas.clear(CanvasRgb(240, 240, 240));
        const double w = pixelsToTwips(width() - 1), h = pixelsToTwips(height() - 1);
        DrawFittedPicture(canvas, {0, 0}, {w, h}, image_);
        canvas.rectangle({0, 0}, {w, h}, CanvasRgb(128, 128, 128), false);
    }

private:
    const RgbaImage& image_;
};

}  // namespace

PhotoPanel::PhotoPanel(QWidget* parent) : QFrame(parent) {
    using namespace layout;
    setObjectName(QStringLiteral("pict_up"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    resize(twipsToPixels(PhotoPanelWidth), twipsToPixels(PhotoPanelHeight));

    constexpr int margin = 90;
    caption_ =
        MakeLabel(this, QStringLiteral("Label_pict_up"),
                  QStringLiteral("組立ての方法が分かるように、角度を変えて写真を撮っておきます。"),
                  twipsToPixels(margin), twipsToPixels(60),
                  twipsToPixels(PhotoPanelWidth - 2 * margin), twipsToPixels(PhotoCaptionHeight));
    caption_->setWordWrap(true);

    const char* captions[] = {"写真取り1", "写真取り2", "写真取り3"};
    for (int k = 0; k < 3; ++k) {
        const int top = PhotoCaptionHeight + 60 + k * (PhotoThumbnailHeight + 90);
        Command3[size_t(k)] = MakeButton(
            this, ArrayName("Command3", k), QString::fromUtf8(captions[k]), twipsToPixels(margin),
            twipsToPixels(top), twipsToPixels(PhotoButtonWidth), twipsToPixels(PhotoButtonHeight));
        connect(Command3[size_t(k)], &QPushButton::clicked, this,
                [this, k] { emit takePhotoClicked(k); });
        Image1[size_t(k)] = new Thumbnail(thumbnails_[size_t(k)], this);
        Image1[size_t(k)]->setObjectName(ArrayName("Image1", k));
        Image1[size_t(k)]->setGeometry(
            twipsToPixels(margin + PhotoButtonWidth + margin), twipsToPixels(top),
            twipsToPixels(PhotoPanelWidth - PhotoButtonWidth - 3 * margin),
            twipsToPixels(PhotoThumbnailHeight));
    }
    const int bottom = PhotoPanelHeight - PhotoButtonHeight - margin;
    Command27 = MakeButton(this, QStringLiteral("Command27"), QStringLiteral("OK"),
                           twipsToPixels(PhotoPanelWidth - 2 * (PhotoButtonWidth + margin)),
                           twipsToPixels(bottom), twipsToPixels(PhotoButtonWidth),
                           twipsToPixels(PhotoButtonHeight));
    Command28 = MakeButton(this, QStringLiteral("Command28"), QStringLiteral("ｷｬﾝｾﾙ"),
                           twipsToPixels(PhotoPanelWidth - PhotoButtonWidth - margin),
                           twipsToPixels(bottom), twipsToPixels(PhotoButtonWidth),
                           twipsToPixels(PhotoButtonHeight));
    connect(Command27, &QPushButton::clicked, this, &PhotoPanel::okClicked);
    connect(Command28, &QPushButton::clicked, this, &PhotoPanel::cancelClicked);
}

void PhotoPanel::setThumbnail(int k, const RgbaImage& image) {
    if (k < 0 || k >= 3) return;
    thumbnails_[size_t(k)] = image;
    Image1[size_t(k)]->update();
}

const RgbaImage& PhotoPanel::thumbnail(int k) const {
    return thumbnails_[size_t(std::clamp(k, 0, 2))];
}

}  // namespace kizamo
