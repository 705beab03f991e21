// The thumbnail pane's geometry and each thumbnail's picture and label.
#include "dialogs/ThumbnailLayout.h"

#include "model/DrawingFile.h"
#include "model/Settings.h"

namespace kizamo {

namespace {
const QString DrawingExtension = QStringLiteral(".dtf");

// The drawing's title is its file name less the four characters of the extension.
QString TitleOf(const QString& fileName) {
    return fileName.left(qMax(0, fileName.size() - DrawingExtension.size()));
}
}  // namespace

ThumbnailCell ThumbnailCellOf(int k) {
    const int column = k / ThumbRows;
    const int row = k % ThumbRows;
    return {column, row, column * ThumbWidthTwips, row * ThumbHeightTwips};
}

ThumbnailLayout LayoutThumbnails(int count) {
    ThumbnailLayout layout;
    layout.count = qMax(0, count);
    layout.fullColumns = layout.count / ThumbRows;
    layout.canvasWidthTwips = (layout.fullColumns + 1) * ThumbWidthTwips;
    layout.canvasHeightTwips = ThumbRows * ThumbHeightTwips;
    layout.scrollMax = layout.fullColumns > 4 ? layout.fullColumns - 3 : 0;
    // The build ends with a click on the second thumbnail; with a single drawing there is none.
    layout.highlighted = layout.count >= 2 ? 1 : -1;
    return layout;
}

int CanvasLeftTwips(int scrollValue) {
    return -scrollValue * ThumbWidthTwips;
}

QString ThumbnailLabel(const QString& fileName) {
    if (fileName.endsWith(DrawingExtension, Qt::CaseInsensitive)) return TitleOf(fileName);
    return fileName;
}

QString NoPicturePath(const QString& appFolder) {
    return AppFilePath(appFolder, QStringLiteral("nopic.ico"));
}

QString ThumbnailPicturePath(const QString& folder, const QString& fileName,
                             const QString& appFolder) {
    const QString photo = FindPhotoFile(folder, TitleOf(fileName), 0);
    return photo.isEmpty() ? NoPicturePath(appFolder) : photo;
}

}  // namespace kizamo
