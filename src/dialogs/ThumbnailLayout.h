// Where the drawing chooser puts its thumbnails: cells in columns of three, the canvas width, the
// scroll range, which one is highlighted, and the picture and label of each.
#pragma once

#include <QString>

namespace kizamo {

constexpr int ThumbWidthTwips = 1575;
constexpr int ThumbHeightTwips = 1635;
constexpr int ThumbRows = 3;

struct ThumbnailCell {
    int column = 0;
    int row = 0;
    int leftTwips = 0;  // on the canvas
    int topTwips = 0;
    bool operator==(const ThumbnailCell&) const = default;
};

// Thumbnail k (0-based) fills the columns top to bottom, then left to right.
ThumbnailCell ThumbnailCellOf(int k);

struct ThumbnailLayout {
    int count = 0;
    int fullColumns = 0;       // columns holding all three thumbnails; a partial one is not counted
    int canvasWidthTwips = 0;  // (fullColumns + 1) thumbnails
    int canvasHeightTwips = 0;
    int scrollMax = 0;     // the scroll bar runs 0..scrollMax
    int highlighted = -1;  // the thumbnail clicked once the build is done; -1 for none
    bool operator==(const ThumbnailLayout&) const = default;
};

ThumbnailLayout LayoutThumbnails(int count);

// The canvas's left edge for a scroll value: one thumbnail width per step, to the left.
int CanvasLeftTwips(int scrollValue);

// The icon a drawing without a first photo shows: nopic.ico of the application folder.
QString NoPicturePath(const QString& appFolder);

// The text under a thumbnail: the file name without ".dtf".
QString ThumbnailLabel(const QString& fileName);
// The drawing's first photo in `folder` (its name in any letter case), or nopic.ico of the
// application folder when the drawing has none.
QString ThumbnailPicturePath(const QString& folder, const QString& fileName,
                             const QString& appFolder);

}  // namespace kizamo
