// The overlap marks: exact twins in place and orientation, pieces of length 0, and the result.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene3d/OverlapCheck.h"

using namespace kizamo;

namespace {

struct Placed {
    double x, y, z;
    int orientation;
    double length;
    int material = 0;
};

struct OverlapCase {
    const char* name;
    std::vector<Placed> pieces;
    std::vector<int> marks;
    int result;
};

const OverlapCase OverlapCases[] = {
    {"TwinsWithOtherMaterialAndLengthAreBothMarked",
     {{0, 0, 0, 1, 600, 0}, {0, 0, 0, 1, 300, 1}, {500, 0, 0, 1, 600}},
     {1, 1, 0},
     1},
    {"SamePlaceOtherOrientationIsNotMarked", {{0, 0, 0, 1, 600}, {0, 0, 0, 2, 600}}, {0, 0}, 0},
    {"NearlyTheSamePlaceIsNotMarked", {{0, 0, 0, 1, 600}, {0, 0, 0.001, 1, 600}}, {0, 0}, 0},
    {"LonePieceOfLengthZeroIsNotMarked", {{0, 0, 0, 1, 0}}, {0}, 0},
    {"LengthZeroAmongOthersIsMarkedTwo", {{0, 0, 0, 1, 600}, {100, 0, 0, 1, 0}}, {0, 2}, 2},
    {"LengthZeroTwinEndsWithTwo", {{0, 0, 0, 1, 0}, {0, 0, 0, 1, 600}}, {2, 1}, 1},
    {"NoPieces", {}, {}, 0},
};

class OverlapMarks : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapMarks, MarksAndResult) {
    const OverlapCase& c = GetParam();
    auto doc = std::make_unique<Document>();
    for (const Placed& p : c.pieces) {
        WoodPiece& piece = doc->Pieces[++doc->PieceCount];
        piece.PosX = p.x;
        piece.PosY = p.y;
        piece.PosZ = p.z;
        piece.Orientation = p.orientation;
        piece.Length = p.length;
        piece.MaterialIndex = p.material;
        piece.OverlapMark = 2;  // left over from an earlier check
    }
    EXPECT_EQ(CheckOverlaps(*doc), c.result);
    for (std::size_t i = 0; i < c.marks.size(); ++i)
        EXPECT_EQ(doc->Pieces[i + 1].OverlapMark, c.marks[i]) << "piece " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Table, OverlapMarks, ::testing::ValuesIn(OverlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
