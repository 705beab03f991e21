// The assembly photos of the open drawing: the picture taken of the 3D view, and the photo files
// beside the drawing that every save brings up to date.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/Document.h"
#include "model/RgbaImage.h"

namespace kizamo {

constexpr int PhotoSlotCount = 3;

// The photo as it is stored: a black picture of the 3D area's outer size with the view's picture
// at its top-left corner.
RgbaImage PreparePhotoImage(const RgbaImage& view, int outerWidth, int outerHeight);

// What the window holds of each photo slot beyond PhotoTaken.
struct PhotoSlots {
    // The prepared picture taken in this window; empty when the slot was not taken here.
    std::array<RgbaImage, PhotoSlotCount> taken;
    // The file the slot was read from with the drawing or last written to; empty when none.
    std::array<QString, PhotoSlotCount> files;
};

struct PhotoWriteResult {
    bool written = false;
    RgbaImage readBack;  // the file as read back from the disk; empty when it could not be
};

// Writes `image` as photo file `k` of the drawing `title` in `folder` through the atomic writer
// and reads it back.
PhotoWriteResult WritePhotoFile(const QString& folder, const QString& title, int k,
                                const RgbaImage& image);

// Writes photo file 0, and photo files 1 and 2 where PhotoTaken is set, under the drawing's
// current title in `folder`: the picture taken in this window, or else a copy of the file read
// with the drawing, so that saving under a new name takes the photos along unchanged. A slot
// with neither is left alone. `photos.files` follows what was written. Answers the slots whose file
// could not be written; the drawing itself is saved all the same.
std::vector<int> SavePhotos(const Document& doc, PhotoSlots& photos, const QString& folder);

// "写真1と写真3のファイルを書き込めませんでした。…": the message naming the photos (counted from 1,
// as the buttons name them) that were not written; empty when none.
QString PhotosNotWrittenMessage(const std::vector<int>& failed, const QString& folder);

}  // namespace kizamo
