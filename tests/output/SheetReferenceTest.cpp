// The three sheets, on screen and on paper, rendered through the page canvas and compared with the
// reference images in references/: a shift of the layout that no coordinate test names fails here.
// After a deliberate change, scripts/accept-references takes the new images.
#include <gtest/gtest.h>

#include <functional>

#include "canvas/PainterCanvas.h"
#include "model/PartsNumbering.h"
#include "model/Units.h"
#include "output/PlanDrawing.h"
#include "output/dimensions/DimensionDrawing.h"
#include "output/dimensions/DimensionPrint.h"
#include "output/sheets/AssemblyPrint.h"
#include "output/sheets/AssemblySheet.h"
#include "output/sheets/CuttingPlanPrint.h"
#include "output/sheets/CuttingPlanSheet.h"
#include "support/ReferenceImage.h"
#include "support/ShelfDesign.h"

using namespace kizamo;
using test::ImagePages;
using test::PlanDrawing;

namespace {

// Pages at 96 dots per inch, 15 twips a pixel.
constexpr int A4Width = 794, A4Height = 1123;
constexpr int A5Width = 559, A5Height = 794;

const SheetHeader Header{"本棚", "本棚.dtf", " 2024/05/01 09:30"};
const QDateTime PrintedAt{QDate(2024, 5, 1), QTime(9, 30)};

QString Folder() {
    return test::ReferenceFolder(QStringLiteral("output"));
}

ColorTable Colours() {
    ColorTable colours{};
    SetBuiltInColors(colours);
    return colours;
}

// A shelf of three materials: pieces long and short, one too short for its label, and a saw kerf.
CuttingPlan ShelfPlan(PlanDrawing& d) {
    d.material(0, "2×4", 1820, 398, 89, 38)
        .material(1, "1×4", 1820, 250, 89, 19)
        .material(2, "1×2", 1820, 120, 38, 19);
    for (double length : {900.0, 900.0, 600.5, 450.0}) d.piece(0, length);
    for (double length : {1000, 400, 400, 60}) d.piece(1, length);
    for (double length : {45, 45, 300}) d.piece(2, length);
    return d.plan({.kerf = 3});
}

// Twenty-six parts of one material: the generated colours past row 21, and bars on two pages of
// A5 paper across.
CuttingPlan ManyParts(PlanDrawing& d) {
    d.material(0, "1×4", 1820, 250, 89, 19);
    for (int i = 0; i < 26; ++i) d.pieces(0, 200 + 37 * i, 1 + i % 2);
    return d.plan();
}

QImage Screen(int width, double heightTwips, const std::function<void(Canvas&)>& draw) {
    QImage image(width, std::max(1, twipsToPixels(int(heightTwips)) + 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PainterCanvas canvas(image);
        draw(canvas);
    }
    return image;
}

TEST(SheetReference, CuttingPlanOnScreen) {
    PlanDrawing d;
    const CuttingPlan plan = ShelfPlan(d);
    QImage ruler(twipsToPixels(int(SheetCanvasWidth)), 1, QImage::Format_RGB32);
    PainterCanvas measure(ruler);
    const ScreenSheetLayout layout = LayOutScreenSheet(plan, measure);
    const QImage image = Screen(twipsToPixels(int(SheetCanvasWidth)), layout.height,
                                [&](Canvas& c) { DrawScreenSheet(layout, Colours(), c); });
    EXPECT_TRUE(test::MatchesReference(image, Folder(), "plan-screen"));
}

TEST(SheetReference, CuttingPlanPrinted) {
    PlanDrawing shelf;
    ImagePages a4(A4Width, A4Height);
    ASSERT_TRUE(PrintCuttingPlan(ShelfPlan(shelf), Header, Colours(), a4));
    EXPECT_TRUE(test::PagesMatchReferences(a4, Folder(), "plan-a4"));

    PlanDrawing many;
    ImagePages a5(A5Height, A5Width);  // across
    ASSERT_TRUE(PrintCuttingPlan(ManyParts(many), Header, Colours(), a5));
    EXPECT_TRUE(test::PagesMatchReferences(a5, Folder(), "plan-a5-landscape"));
}

// A photo as the 3D view takes it: a wide picture, black where the view does not reach, with a
// shape whose proportions show whether it is stretched.
RgbaImage Photo(Argb colour) {
    RgbaImage photo(400, 300, MakeRgb(0, 0, 0));
    for (int y = 0; y < 260; ++y)
        for (int x = 0; x < 360; ++x) photo.pixels[size_t(y * 400 + x)] = MakeRgb(225, 225, 225);
    for (int y = 80; y < 180; ++y)
        for (int x = 130; x < 230; ++x) photo.pixels[size_t(y * 400 + x)] = colour;
    return photo;
}

SheetPhotos Photos() {
    SheetPhotos photos;
    photos.shown = true;
    photos.images = {Photo(MakeRgb(239, 0, 0)), Photo(MakeRgb(0, 160, 0)), RgbaImage()};
    return photos;
}

TEST(SheetReference, AssemblyOnScreenAndPrinted) {
    PlanDrawing d;
    ShelfPlan(d);
    const ColorTable colours = Colours();
    const AssemblySheetLayout layout = LayOutAssemblySheet(*d.doc, colours);
    const QImage image = Screen(twipsToPixels(int(AssemblySheetWidth)), layout.height,
                                [&](Canvas& c) { DrawAssemblySheet(layout, Header, Photos(), c); });
    EXPECT_TRUE(test::MatchesReference(image, Folder(), "assembly-screen"));

    ImagePages a4(A4Width, A4Height);
    ASSERT_TRUE(PrintAssemblySheet(*d.doc, colours, Header, Photos(), a4));
    EXPECT_TRUE(test::PagesMatchReferences(a4, Folder(), "assembly-a4"));

    PlanDrawing many;
    ManyParts(many);
    ImagePages a5(A5Width, A5Height);
    ASSERT_TRUE(PrintAssemblySheet(*many.doc, colours, Header, Photos(), a5));
    EXPECT_TRUE(test::PagesMatchReferences(a5, Folder(), "assembly-a5"));
}

TEST(SheetReference, DimensionDrawingOnScreenAndPrinted) {
    test::ShelfDesign shelf;
    shelf.addDimensions();
    const Document& doc = *shelf.doc;
    DimensionScreen screen;
    screen.Bounds = BoundsOfPieces(doc);
    constexpr int AreaWidth = 900, AreaHeight = 600;
    const DimensionAreaSize size = ComputeDimensionAreaSize(
        screen.Bounds, AreaWidth * TwipsPerPixel, AreaHeight * TwipsPerPixel, DimensionZoomStart);
    screen.Viewport = ViewportAt(size, AreaWidth * TwipsPerPixel, AreaHeight * TwipsPerPixel, 0, 0);
    QImage image(AreaWidth, AreaHeight, QImage::Format_RGB32);
    {
        PainterCanvas canvas(image);
        RedrawDimensionDrawing(doc, screen, canvas);
    }
    EXPECT_TRUE(test::MatchesReference(image, Folder(), "dimensions-screen"));

    ImagePages portrait(A4Width, A4Height);
    ASSERT_EQ(PrintDimensionDrawing(doc, portrait, PrintedAt), DimensionPrintResult::Printed);
    EXPECT_TRUE(test::PagesMatchReferences(portrait, Folder(), "dimensions-a4"));
    ImagePages landscape(A4Height, A4Width);
    ASSERT_EQ(PrintDimensionDrawing(doc, landscape, PrintedAt), DimensionPrintResult::Printed);
    EXPECT_TRUE(test::PagesMatchReferences(landscape, Folder(), "dimensions-a4-landscape"));
}

}  // namespace
