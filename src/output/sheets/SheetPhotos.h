// The three assembly photos as the assembly sheet shows and prints them.
#pragma once

#include <QString>
#include <array>

#include "model/RgbaImage.h"

namespace kizamo {

struct SheetPhotos {
    // The photo row is shown only when the drawing has its first photo.
    bool shown = false;
    // An empty image is a photo that is missing or cannot be read; its box stays empty on screen
    // and is printed as an empty framed square.
    std::array<RgbaImage, 3> images;
};

// The photo files of the drawing `title` in `folder` (names in any letter case), each read once.
// Nothing is shown without the file of photo 0; a damaged or hostile file only leaves its own box
// empty.
SheetPhotos ReadSheetPhotos(const QString& folder, const QString& title);

// A photo taken in this window whose file could not be written or read back is shown from the
// picture itself, so a folder without write access does not empty the sheet.
void AddTakenPhotos(SheetPhotos& photos, const std::array<RgbaImage, 3>& taken);

}  // namespace kizamo
