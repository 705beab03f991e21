// Checks the thumbnail pane's cells, canvas width, scroll range, highlight and pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dialogs/ThumbnailLayout.h"

using namespace kizamo;

namespace {

TEST(ThumbnailLayoutTest, CellsRunDownColumnsOfThree) {
    EXPECT_EQ(ThumbnailCellOf(0), (ThumbnailCell{0, 0, 0, 0}));
    EXPECT_EQ(ThumbnailCellOf(2), (ThumbnailCell{0, 2, 0, 2 * 1635}));
    EXPECT_EQ(ThumbnailCellOf(3), (ThumbnailCell{1, 0, 1575, 0}));
    EXPECT_EQ(ThumbnailCellOf(13), (ThumbnailCell{4, 1, 4 * 1575, 1635}));
}

TEST(ThumbnailLayoutTest, LayoutForSeveralFolderSizes) {
    const struct {
        int count;
        int fullColumns, canvasColumns, scrollMax, highlighted;
    } cases[] = {
        {0, 0, 1, 0, -1}, {1, 0, 1, 0, -1},  // a single drawing: nothing is highlighted
        {3, 1, 2, 0, 1},  {7, 2, 3, 0, 1},   // columns of 3, 3 and 1; no scrolling
        {14, 4, 5, 0, 1},                    // four full columns are not "more than four"
        {15, 5, 6, 2, 1}, {16, 5, 6, 2, 1}, {300, 100, 101, 97, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const ThumbnailLayout layout = LayoutThumbnails(c.count);
        EXPECT_EQ(layout.count, c.count);
        EXPECT_EQ(layout.fullColumns, c.fullColumns);
        EXPECT_EQ(layout.canvasWidthTwips, c.canvasColumns * 1575);
        EXPECT_EQ(layout.canvasHeightTwips, 3 * 1635);
        EXPECT_EQ(layout.scrollMax, c.scrollMax);
        EXPECT_EQ(layout.highlighted, c.highlighted);
    }
}

TEST(ThumbnailLayoutTest, ScrollShiftsTheCanvasByWholeThumbnails) {
    EXPECT_EQ(CanvasLeftTwips(0), 0);
    EXPECT_EQ(CanvasLeftTwips(1), -1575);
    EXPECT_EQ(CanvasLeftTwips(2), -3150);
}

TEST(ThumbnailLayoutTest, LabelDropsTheExtension) {
    EXPECT_EQ(ThumbnailLabel("本棚.dtf"), "本棚");
    EXPECT_EQ(ThumbnailLabel("a.b.dtf"), "a.b");
}

class ThumbnailPictureTest : public ::testing::Test {
protected:
    void touch(const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BM");
    }
    QTemporaryDir folder;
    QTemporaryDir app;
};

TEST_F(ThumbnailPictureTest, FirstPhotoFoundInAnyLetterCase) {
    touch("本棚.dtf");
    touch("本棚IMG0.bmp");
    touch("本棚Img1.BMP");  // only the first photo makes the thumbnail
    EXPECT_EQ(ThumbnailPicturePath(folder.path(), "本棚.dtf", app.path()),
              folder.filePath("本棚IMG0.bmp"));
}

TEST_F(ThumbnailPictureTest, DrawingWithoutFirstPhotoGetsTheNoPictureIcon) {
    touch("椅子.dtf");
    touch("椅子Img1.BMP");
    touch("椅子板Img0.BMP");  // another drawing's photo
    EXPECT_EQ(ThumbnailPicturePath(folder.path(), "椅子.dtf", app.path()),
              app.path() + "/nopic.ico");
}

}  // namespace
