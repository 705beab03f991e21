// The corner cut-backs as the two views draw them and as the 3D body builds them: every corner
// either view draws is a corner of the body seen from that side, in every orientation (the
// front view cutting back only along X).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/PieceExtents.h"
#include "scene3d/SceneFixture.h"
#include "support/RecordingCanvas.h"
#include "views/ViewGeometry.h"
#include "views/ViewRedraw.h"
#include "views/ViewZoom.h"

using namespace kizamo;

namespace {

// Points in hundredths of a millimetre, sorted, so that two drawings of the same corners compare
// equal whatever order they were drawn in.
using CornerSet = std::vector<std::pair<long, long>>;

CornerSet Sorted(CornerSet points) {
    std::sort(points.begin(), points.end());
    return points;
}

long Hundredths(double mm) {
    return std::lround(mm * 100);
}

// A piece's box in the front view, its corners twice, as the view draws it without cut-backs.
CornerSet FrontBox(Document& doc, int piece) {
    const WoodPiece& p = doc.Pieces[std::size_t(piece)];
    const PieceExtents e = ExtentsOf(doc, piece);
    const long x0 = Hundredths(p.PosX), x1 = Hundredths(p.PosX + e.FrontWidth);
    const long y0 = Hundredths(p.PosY), y1 = Hundredths(p.PosY + e.FrontHeight);
    return Sorted({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

struct CornerCutAgreement : test::SceneFixture {
    ViewState views;
    RecordingCanvas front, top;

    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(engine.Init({16, 16}, 2));
    }

    // The corners of both outlines a view draws for the current piece, in design millimetres.
    CornerSet drawn(ViewKind kind) {
        front.calls.clear();
        top.calls.clear();
        ViewContext context{doc, views, front, top, colours};
        SetViewSizes(views, 700 * 15, 450 * 15, 700 * 15, 450 * 15);
        DrawPiece(context, false);
        CornerSet points;
        const RecordingCanvas& canvas = kind == ViewKind::Front ? front : top;
        for (const CanvasCall& call : canvas.ofKind(CanvasCall::Kind::Polyline))
            for (CanvasPoint p : call.points)
                points.emplace_back(Hundredths(TwipsToViewX(views, kind, p.x)),
                                    Hundredths(TwipsToViewV(views, kind, p.y)));
        return Sorted(points);
    }

    // The body's eight corners seen from the front (X, Y) or from above (X, Z), in design axes.
    CornerSet body(int piece, ViewKind kind) {
        const MeshBuilder mesh = BuildBoardMesh(engine, doc, piece, {0, 0, 0}, 1,
                                                CreateColorRGBA(1, 1, 1, 1), {},
                                                MakeBoardWrap(engine, RmWrapType::Chrome), true);
        CornerSet points;
        RmVector v;
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            EXPECT_TRUE(mesh.GetVertex(i, v));
            // View axes are (X, -Y, -Z) of the design.
            points.emplace_back(Hundredths(v.x),
                                Hundredths(kind == ViewKind::Front ? -v.y : -v.z));
        }
        return Sorted(points);
    }
};

TEST_F(CornerCutAgreement, BothViewsDrawTheCornersOfTheBodyInEveryOrientation) {
    // One corner at a time, then all eight at once with different cut-backs, so that a corner
    // drawn in another's place shows.
    std::vector<std::vector<std::pair<int, double>>> cases;
    for (int k = 1; k <= 8; ++k) cases.push_back({{k, 25}});
    cases.push_back({{1, 11}, {2, 23}, {3, 37}, {4, 41}, {5, 53}, {6, 67}, {7, 71}, {8, 83}});
    cases.push_back({{1, 30}, {2, 30}});  // a slanted end

    for (int orientation = 1; orientation <= 6; ++orientation) {
        for (const auto& cuts : cases) {
            doc.PieceCount = 0;
            const int n = add(100, 200, 300, 600, orientation);
            for (const auto& [k, value] : cuts) doc.Pieces[std::size_t(n)].CornerCut[k] = value;
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << ", first corner "
                                            << cuts.front().first << ", " << cuts.size()
                                            << " cut");
            const CornerSet frontDrawn = drawn(ViewKind::Front);
            ASSERT_EQ(frontDrawn.size(), 8u);
            // An upright piece's ends are cut along Y, which the front view does not draw.
            const bool upright = orientation == 3 || orientation == 6;
            EXPECT_EQ(frontDrawn, upright ? FrontBox(doc, n) : body(n, ViewKind::Front));
            EXPECT_EQ(drawn(ViewKind::Top), body(n, ViewKind::Top));
        }
    }
}

}  // namespace
