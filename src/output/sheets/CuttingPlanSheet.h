// The cutting-plan sheet of the "材料取り" window: the bar strips to scale with their labels and
// the cost box, laid out once and drawn through the canvas.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/Lettering.h"
#include "model/Settings.h"
#include "output/plan/CuttingPlan.h"

namespace kizamo {

// The sheet's pale colour: offcuts, the title and the strips' background.
constexpr CanvasColour SheetYellow = CanvasRgb(235, 221, 158);
// The frame of a bar whose piece is longer than its stock, and the mark of the stock's end.
constexpr CanvasColour TooLongRed = CanvasRgb(220, 0, 0);
// The hatching of offcuts: dark enough for any printer, light enough to leave their colour.
constexpr CanvasColour OffcutHatchColour = CanvasRgb(120, 100, 40);
// The sheet is drawn in units of which this many span its width; down it is in twips.
constexpr double SheetScaleWidth = 9900;

struct SheetBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A framed label; a label that is not shown is kept out of sight.
struct SheetLabel {
    SheetBox box;
    QString text;
    CanvasFont font;
    bool centred = false;
    bool shown = true;
};

// One cut piece inside a strip, in the strip's inner coordinates.
struct SheetSegment {
    double x0 = 0;
    double x1 = 0;
    int partNumber = 0;
    QString text;             // " (3) 600"
    bool sawCut = false;      // a white line at x0: the cut between two pieces
    bool labelInside = true;  // else the label is in the line under the strip
};

// A stretch of a strip the saw takes: the trim at the left end, the kerf after each piece.
struct SheetSpan {
    double x0 = 0;
    double x1 = 0;
};

struct SheetStrip {
    SheetBox box;  // with its frame
    double innerHeight = 0;
    double stockEnd = 0;     // where the stock ends inside the strip
    double offcutStart = 0;  // the offcut, hatched, runs from here to stockEnd
    bool tooLong = false;    // red frame, the stock's end marked, "定尺超過"
    std::vector<SheetSegment> segments;
    std::vector<SheetSpan> sawn;  // white, neither piece nor offcut; none without kerf and trim
};

// One bar of the plan: its strip, its number, its material's name and size labels, which are
// shown on the first bar of each material only, and the line of texts under the strip: the stock
// length, the offcut and the labels too long for their pieces.
struct SheetRow {
    SheetStrip strip;
    SheetLabel number;
    SheetLabel name;
    SheetLabel size;
    TextRun caption;
};

struct ScreenSheetLayout {
    double ratio = 0;  // sheet units per millimetre
    std::vector<SheetRow> rows;
    SheetBox costBox;
    std::vector<QString> costLines;  // one per listed material
    QString totalLine;
    QString note;           // pieces left out when the bars ran out; usually empty
    QStringList planNotes;  // under the cost box: how the plan was made; none for first fit
    double height = 0;      // down to the cost box's bottom edge, or the last note's
};

// Width of a bar strip whose stock is the plan's scale length, frame included.
constexpr double StripFullWidth = 8000;
// The strip's frame, on each side.
constexpr double StripFrame = 15;
// The sheet's canvas in the window, in twips; SheetScaleWidth units span it.
constexpr double SheetCanvasWidth = 9960;
// The labels of pieces and bars, as large as the window's other texts.
const CanvasFont SheetLabelFont{ProportionalGothic, 9};

// Lays the sheet out, measuring its texts on `measure`, a canvas as wide as the sheet's
// (SheetCanvasWidth twips); sets that canvas's scale.
ScreenSheetLayout LayOutScreenSheet(const CuttingPlan& plan, Canvas& measure);

// Draws the sheet on a white canvas whose width is the sheet's; sets the canvas's scale.
void DrawScreenSheet(const ScreenSheetLayout& layout, const ColorTable& colours, Canvas& canvas);

}  // namespace kizamo
