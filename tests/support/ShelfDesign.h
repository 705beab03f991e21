// A small shelf for the dimension drawing's tests: two 600 mm sides of 1×6 (140 × 19 mm) standing
// 438 mm apart outside, with a top board, a middle shelf and a bottom board of 400 mm between them.
// Overall 438 wide, 600 high and 140 deep, its corner at the origin; dimensioned on request.
#pragma once

#include <memory>

#include "model/Document.h"
#include "support/Pieces.h"

namespace kizamo::test {

struct ShelfDesign {
    std::unique_ptr<Document> doc = std::make_unique<Document>();

    ShelfDesign() {
        doc->Catalogue[0] = {140, 19, 1820, 398, "1×6", "0"};
        doc->CatalogueCount = 1;
        doc->FileName = QStringLiteral("本棚.dtf");
        add(0, 0, 0, 600, 3);     // left side, upright
        add(419, 0, 0, 600, 3);   // right side
        add(19, 0, 0, 400, 1);    // top board
        add(19, 290, 0, 400, 1);  // middle shelf: its top face 290 below the top
        add(19, 581, 0, 400, 1);  // bottom board
        doc->CurrentPiece = 1;
    }

    // Its width, height (front view) and depth (top view), and the middle shelf's top 271 below
    // the top board, each placed clear of the outlines.
    void addDimensions() {
        addLine({3, 0, -100, 438, -100, 0, 0, 438, 0, 438, 150, -100, "X", 1});
        addLine({3, -80, 0, -80, 600, 0, 0, 0, 600, 600, -80, 300, "Y", 1});
        addLine({3, -60, 0, -60, 140, 0, 0, 0, 140, 140, -60, 70, "Y", 2});
        addLine({3, 500, 19, 500, 290, 419, 19, 419, 290, 271, 500, 150, "Y", 1});
    }
    void addLine(const SunpoLine& line) { doc->Sunpo[size_t(++doc->SunpoCount)] = line; }

    int add(double x, double y, double z, double length, int orientation) {
        return AppendPiece(*doc, Board(x, y, z, length, orientation));
    }
};

}  // namespace kizamo::test
