// The design and its dimension lines moved together.
#include "model/DesignShift.h"

#include <algorithm>

namespace kizamo {

namespace {

// Moves one view's values of a line: h along its horizontal axis, v along its vertical one.
void ShiftLine(SunpoLine& line, double h, double v) {
    for (double* x : {&line.LineX1, &line.LineX2, &line.AnchorX1, &line.AnchorX2, &line.LabelX})
        *x += h;
    for (double* y : {&line.LineY1, &line.LineY2, &line.AnchorY1, &line.AnchorY2, &line.LabelY})
        *y += v;
}

}  // namespace

std::pair<double, double> ShiftInView(int view, double dx, double dz) {
    switch (view) {
        case int(DimensionView::Front):
            return {dx, 0};
        case int(DimensionView::Top):
            return {dx, dz};
        case int(DimensionView::Side):
            return {dz, 0};
        default:
            return {0, 0};
    }
}

void ShiftDimensionLines(Document& doc, double dx, double dz) {
    if (dx == 0 && dz == 0) return;
    for (int n = 1; n <= std::clamp(doc.SunpoCount, 0, MaxSunpoLines); ++n) {
        SunpoLine& line = doc.Sunpo[static_cast<size_t>(n)];
        const auto [h, v] = ShiftInView(line.View, dx, dz);
        ShiftLine(line, h, v);
    }
}

void ShiftDesign(Document& doc, double dx, double dz) {
    for (int i = 1; i <= PiecesInTable(doc); ++i) {
        doc.Pieces[static_cast<size_t>(i)].PosX += dx;
        doc.Pieces[static_cast<size_t>(i)].PosZ += dz;
    }
    ShiftDimensionLines(doc, dx, dz);
    doc.DesignShiftX += dx;
    doc.DesignShiftZ += dz;
}

}  // namespace kizamo
