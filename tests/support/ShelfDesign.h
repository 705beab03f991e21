// A small shelf for the dimension drawing's tests: two 600 mm sides of 1×6 (140 × 19 mm) standing
// 438 mm apart outside, with a top board, a middle shelf and a bottom board of 400 mm between them.
// Overall 438 wide, 600 high and 140 deep, its corner at the origin.
#pragma once

#include <memory>

#include "model/Document.h"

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

    int add(double x, double y, double z, double length, int orientation) {
        const int n = ++doc->PieceCount;
        doc->Pieces[n] = WoodPiece{.PosX = x,
                                   .PosY = y,
                                   .PosZ = z,
                                   .Length = length,
                                   .Orientation = orientation,
                                   .Visible = true};
        return n;
    }
};

}  // namespace kizamo::test
