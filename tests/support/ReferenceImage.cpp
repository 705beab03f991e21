// Rendering through the page canvas into images, and comparing them with the reference PNGs.
#include "support/ReferenceImage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>

#include "canvas/PainterCanvas.h"

namespace kizamo::test {

ImagePages::ImagePages(int widthPixels, int heightPixels)
    : width_(std::max(1, widthPixels)), height_(std::max(1, heightPixels)) {
    newPage();
}

ImagePages::~ImagePages() = default;

PainterCanvas& ImagePages::current() {
    return *canvas_;
}

const std::deque<QImage>& ImagePages::pages() {
    canvas_->finish();
    return pages_;
}

void ImagePages::newPage() {
    if (canvas_) canvas_->finish();
    canvas_.reset();
    pages_.emplace_back(width_, height_, QImage::Format_RGB32);
    pages_.back().fill(Qt::white);
    canvas_ = std::make_unique<PainterCanvas>(pages_.back());
    if (scaleWidth_ > 0) canvas_->setScale(scaleWidth_, scaleHeight_);
    canvas_->setLineWidth(lineWidth_);
}

double ImagePages::widthTwips() const {
    return canvas_->widthTwips();
}
double ImagePages::heightTwips() const {
    return canvas_->heightTwips();
}
void ImagePages::setScale(double width, double height) {
    scaleWidth_ = width;
    scaleHeight_ = height;
    current().setScale(width, height);
}
void ImagePages::setLineWidth(int dots) {
    lineWidth_ = dots;
    current().setLineWidth(dots);
}
void ImagePages::clear(CanvasColour colour) {
    current().clear(colour);
}
void ImagePages::line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) {
    current().line(from, to, colour, style);
}
void ImagePages::polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                          LineStyle style) {
    current().polyline(points, closed, colour, style);
}
void ImagePages::rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                           bool filled) {
    current().rectangle(corner1, corner2, colour, filled);
}
void ImagePages::text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
                      CanvasColour colour) {
    current().text(topLeft, text, font, colour);
}
double ImagePages::textWidth(const QString& text, const CanvasFont& font) {
    return current().textWidth(text, font);
}
double ImagePages::textHeight(const CanvasFont& font) {
    return current().textHeight(font);
}
void ImagePages::picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) {
    current().picture(corner1, corner2, image);
}
bool ImagePages::endDocument() {
    return current().endDocument();
}

QImage ToQImage(const RgbaImage& image) {
    if (image.isNull()) return {};
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  image.width * 4, QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_RGB32);
}

QString ReferenceFolder(const QString& testFolder) {
    return QDir(QStringLiteral(KIZAMO_TEST_DATA))
        .filePath(testFolder + QStringLiteral("/references"));
}

namespace {

// Where the two images differ: the reference faded, the differing pixels red.
QImage DifferenceImage(const QImage& drawn, const QImage& reference, int tolerance,
                       int& differing) {
    const int w = std::max(drawn.width(), reference.width());
    const int h = std::max(drawn.height(), reference.height());
    QImage diff(w, h, QImage::Format_RGB32);
    differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inDrawn = x < drawn.width() && y < drawn.height();
            const bool inReference = x < reference.width() && y < reference.height();
            const QRgb a = inDrawn ? drawn.pixel(x, y) : qRgb(0, 0, 0);
            const QRgb b = inReference ? reference.pixel(x, y) : qRgb(255, 255, 255);
            const bool same = inDrawn && inReference && std::abs(qRed(a) - qRed(b)) <= tolerance &&
                              std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
                              std::abs(qBlue(a) - qBlue(b)) <= tolerance;
            if (same) {
                const int grey = 192 + qGray(b) / 4;
                diff.setPixel(x, y, qRgb(grey, grey, grey));
            } else {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return diff;
}

}  // namespace

::testing::AssertionResult MatchesReference(const QImage& image, const QString& folder,
                                            const QString& name, int tolerance) {
    const QDir dir(folder);
    const QString referencePath = dir.filePath(name + QStringLiteral(".png"));
    const QString outPath = dir.filePath(name + QStringLiteral(".out.png"));
    const QString diffPath = dir.filePath(name + QStringLiteral(".diff.png"));
    const QImage drawn = image.convertToFormat(QImage::Format_RGB32);
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    QFile::remove(outPath);
    QFile::remove(diffPath);
    if (reference.isNull()) {
        QDir().mkpath(folder);
        drawn.save(outPath);
        return ::testing::AssertionFailure()
               << "no reference image " << referencePath.toStdString() << "; look at "
               << outPath.toStdString() << " and accept it with scripts/accept-references";
    }
    int differing = 0;
    const QImage diff = DifferenceImage(drawn, reference, tolerance, differing);
    if (differing == 0) return ::testing::AssertionSuccess();
    drawn.save(outPath);
    diff.save(diffPath);
    return ::testing::AssertionFailure()
           << name.toStdString() << ": " << differing << " pixels differ from "
           << referencePath.toStdString() << " (drawn " << drawn.width() << "x" << drawn.height()
           << ", reference " << reference.width() << "x" << reference.height() << "); see "
           << outPath.toStdString() << " and " << diffPath.toStdString();
}

::testing::AssertionResult PagesMatchReferences(ImagePages& pages, const QString& folder,
                                                const QString& name) {
    const std::deque<QImage>& images = pages.pages();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool matched = true;
    // Every page is compared, so that each one that differs leaves its images to look at.
    for (size_t i = 0; i < images.size(); ++i) {
        const QString pageName = i == 0 ? name : name + QStringLiteral("-p%1").arg(i + 1);
        if (auto page = MatchesReference(images[i], folder, pageName); !page) {
            if (matched) result = ::testing::AssertionFailure();
            matched = false;
            result << page.message() << "\n";
        }
    }
    // A page that is no longer printed must not leave its reference behind unnoticed.
    const QString next =
        QDir(folder).filePath(name + QStringLiteral("-p%1.png").arg(images.size() + 1));
    if (QFileInfo::exists(next)) {
        if (matched) result = ::testing::AssertionFailure();
        result << name.toStdString() << " printed " << images.size()
               << " pages, but there is a reference for page " << images.size() + 1;
    }
    return result;
}

}  // namespace kizamo::test
