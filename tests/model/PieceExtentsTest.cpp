// Box sizes per orientation, the clamping of a negative length and the corner cut-back orders.
#include <gtest/gtest.h>

#include "model/PieceExtents.h"

using namespace kizamo;

namespace {

struct TwoByFour : ::testing::Test {
    Document doc;
    void SetUp() override {
        doc.Catalogue[0].Width = 89;
        doc.Catalogue[0].Thickness = 39;
        doc.CatalogueCount = 1;
        doc.PieceCount = 1;
        doc.Pieces[1].Length = 600;
        doc.Pieces[1].Orientation = 1;
    }
};

struct SizesCase {
    int orientation;
    double alongX, alongY, alongZ;
};

TEST_F(TwoByFour, SizesFollowTheOrientationTable) {
    const SizesCase cases[] = {
        {1, 600, 39, 89}, {2, 89, 39, 600}, {3, 39, 600, 89},
        {4, 600, 89, 39}, {5, 39, 89, 600}, {6, 89, 600, 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        PieceExtents e;
        ComputePieceExtents(doc, 1, c.orientation, e);
        EXPECT_EQ(e.TopWidth, c.alongX);
        EXPECT_EQ(e.FrontWidth, c.alongX);
        EXPECT_EQ(e.FrontHeight, c.alongY);
        EXPECT_EQ(e.SideHeight, c.alongY);
        EXPECT_EQ(e.TopHeight, c.alongZ);
        EXPECT_EQ(e.SideWidth, c.alongZ);
    }
}

TEST_F(TwoByFour, NegativeLengthIsClampedInTheRecord) {
    doc.Pieces[1].Length = -5;
    const PieceExtents e = ExtentsOf(doc, 1);
    EXPECT_EQ(e.TopWidth, 0);
    EXPECT_EQ(e.FrontHeight, 39);
    EXPECT_EQ(doc.Pieces[1].Length, 0);
}

TEST_F(TwoByFour, UnknownOrientationKeepsTheCallersSizesAndClearsTheCuts) {
    PieceExtents e;
    e.TopWidth = 12;
    e.CutXTop[3] = 7;
    doc.Pieces[1].CornerCut[3] = 5;
    ComputePieceExtents(doc, 1, 7, e);
    EXPECT_EQ(e.TopWidth, 12);
    EXPECT_EQ(e.CutXTop[3], 0);
}

// With only CornerCut[k] set, the element each cut array receives it in, per orientation.
struct CutCase {
    int orientation;
    int corner;
    int cutXTop, cutXFront, cutZ, cutY;  // element holding the value, 0 for none
};

TEST_F(TwoByFour, CornerCutsGoToTheViewsInNaturalOrCrossedOrder) {
    const CutCase cases[] = {
        {1, 1, 1, 5, 0, 0}, {4, 1, 2, 1, 0, 0}, {2, 1, 0, 0, 1, 0}, {5, 1, 0, 0, 2, 0},
        {6, 1, 0, 0, 0, 1}, {3, 1, 0, 0, 0, 2}, {1, 5, 5, 6, 0, 0}, {1, 2, 2, 1, 0, 0},
        {3, 7, 0, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "orientation " << c.orientation << " corner " << c.corner);
        doc.Pieces[1].CornerCut = {};
        doc.Pieces[1].CornerCut[c.corner] = 10;
        PieceExtents e;
        ComputePieceExtents(doc, 1, c.orientation, e);
        const std::pair<const std::array<double, 9>*, int> arrays[] = {{&e.CutXTop, c.cutXTop},
                                                                       {&e.CutXFront, c.cutXFront},
                                                                       {&e.CutZ, c.cutZ},
                                                                       {&e.CutY, c.cutY}};
        for (const auto& [cuts, element] : arrays)
            for (int k = 0; k <= 8; ++k)
                EXPECT_EQ((*cuts)[k], k == element && element ? 10 : 0) << k;
    }
}

TEST_F(TwoByFour, MaterialIndexOutsideTheTableReadsAsNoMaterial) {
    doc.Pieces[1].MaterialIndex = 999;
    const PieceExtents e = ExtentsOf(doc, 1);
    EXPECT_EQ(e.TopWidth, 600);
    EXPECT_EQ(e.FrontHeight, 0);
}

}  // namespace
