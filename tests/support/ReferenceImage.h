// Reference images beside the tests: a drawing rendered through the page canvas is compared with
// the PNG kept next to its test, so that a change of layout that no coordinate test names still
// fails. A mismatch leaves NAME.out.png (what was drawn) and NAME.diff.png (where it differs)
// beside the reference; scripts/accept-references makes the .out images the new references.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <deque>
#include <memory>

#include "canvas/Canvas.h"
#include "model/RgbaImage.h"

namespace kizamo {
class PainterCanvas;
}

namespace kizamo::test {

// How far one colour channel of a pixel may differ from the reference: enough for the small
// changes of anti-aliasing, far too little for a line or a letter that moved.
constexpr int ReferenceTolerance = 48;

// A paged surface of images: every page is a white image of the given size at 15 twips a pixel,
// and newPage starts the next one, so that a print can be looked at page by page.
class ImagePages : public Canvas {
public:
    ImagePages(int widthPixels, int heightPixels);
    ~ImagePages() override;

    const std::deque<QImage>& pages();

    double widthTwips() const override;
    double heightTwips() const override;
    void setScale(double width, double height) override;
    void setLineWidth(int dots) override;
    void clear(CanvasColour colour) override;
    void line(CanvasPoint from, CanvasPoint to, CanvasColour colour, LineStyle style) override;
    void polyline(std::span<const CanvasPoint> points, bool closed, CanvasColour colour,
                  LineStyle style) override;
    void rectangle(CanvasPoint corner1, CanvasPoint corner2, CanvasColour colour,
                   bool filled) override;
    void text(CanvasPoint topLeft, const QString& text, const CanvasFont& font,
              CanvasColour colour) override;
    double textWidth(const QString& text, const CanvasFont& font) override;
    double textHeight(const CanvasFont& font) override;
    void picture(CanvasPoint corner1, CanvasPoint corner2, const RgbaImage& image) override;
    void newPage() override;
    bool endDocument() override;

private:
    PainterCanvas& current();

    int width_, height_;
    std::deque<QImage> pages_;               // a deque keeps each page in place for its canvas
    std::unique_ptr<PainterCanvas> canvas_;  // on the last page
    double scaleWidth_ = 0, scaleHeight_ = 0;
    int lineWidth_ = 1;
};

// An image of the renderer's pixels.
QImage ToQImage(const RgbaImage& image);

// The folder the reference images of the tests in `testFolder` (relative to tests/) sit in.
QString ReferenceFolder(const QString& testFolder);

// Compares `image` with the reference `folder/NAME.png`: the same size, and every channel of every
// pixel within `tolerance`. On a mismatch, or without a reference, writes NAME.out.png and, where
// there is a reference to differ from, NAME.diff.png beside it.
::testing::AssertionResult MatchesReference(const QImage& image, const QString& folder,
                                            const QString& name,
                                            int tolerance = ReferenceTolerance);

// Every page of a print: page 1 is NAME, the others NAME-p2, NAME-p3, …
::testing::AssertionResult PagesMatchReferences(ImagePages& pages, const QString& folder,
                                                const QString& name);

}  // namespace kizamo::test
