// The 3D view's start view of a shelf, and the photo the command line takes of it framed to the
// design, compared with the reference images in references/.
#include <gtest/gtest.h>

#include "model/PartsNumbering.h"
#include "scene3d/HeadlessPhoto.h"
#include "scene3d/SceneFixture.h"
#include "support/ReferenceImage.h"
#include "support/ShelfDesign.h"

using namespace kizamo;

namespace {

struct Scene3DReference : test::SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        test::ShelfDesign shelf;
        doc = *shelf.doc;
        SetBuiltInColors(colours);
    }
};

TEST_F(Scene3DReference, StartView) {
    ASSERT_TRUE(Init3DView(ctx));
    EXPECT_TRUE(test::MatchesReference(test::ToQImage(engine.Image()),
                                       test::ReferenceFolder("scene3d"), "shelf-start-view"));
}

TEST_F(Scene3DReference, FramedPartColouredPhoto) {
    SortAndNumberParts(doc);
    const RgbaImage photo = RenderPartColouredPhoto(doc, colours, folder.path(), prompter);
    EXPECT_TRUE(test::MatchesReference(test::ToQImage(photo), test::ReferenceFolder("scene3d"),
                                       "shelf-framed-photo"));
}

}  // namespace
