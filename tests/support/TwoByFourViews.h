// A fixture for the views' logic: two views of 700 × 450 pixels at the opening zoom, recording
// what is drawn, over a drawing whose one material is a 2×4 (89 × 39 mm, stock length 1880 mm).
#pragma once

#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/Settings.h"
#include "support/Pieces.h"
#include "support/RecordingCanvas.h"
#include "views/ViewRedraw.h"
#include "views/ViewZoom.h"

namespace kizamo::test {

struct TwoByFourViews : ::testing::Test {
    Document doc;
    ViewState state;
    RecordingCanvas front, top;
    ColorTable colours{};
    ViewContext views{doc, state, front, top, colours};

    void SetUp() override {
        doc.Catalogue[0] = {89, 39, 1880, 0, "2×4", "0"};
        doc.CatalogueCount = 1;
        SetViewSizes(state, 700 * 15, 450 * 15, 700 * 15, 450 * 15);
    }

    // Appends a visible 2×4 piece with its minimum corner at (x, y, z); returns its number.
    int addPiece(double x, double y, double z, double length, int orientation = 1) {
        return AppendPiece(doc, Board(x, y, z, length, orientation));
    }
};

}  // namespace kizamo::test
