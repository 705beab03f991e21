// Reading the assembly photos for the sheet.
#include "output/sheets/SheetPhotos.h"

#include "model/DrawingFile.h"
#include "model/BmpCodec.h"

namespace kizamo {

SheetPhotos ReadSheetPhotos(const QString& folder, const QString& title) {
    SheetPhotos photos;
    photos.shown = !FindPhotoFile(folder, title, 0).isEmpty();
    for (int k = 0; k < 3; ++k) {
        const QString path = FindPhotoFile(folder, title, k);
        if (path.isEmpty()) continue;
        photos.images[size_t(k)] = ReadBmpFile(path).image;
    }
    return photos;
}

void AddTakenPhotos(SheetPhotos& photos, const std::array<RgbaImage, 3>& taken) {
    for (size_t k = 0; k < 3; ++k)
        if (photos.images[k].isNull()) photos.images[k] = taken[k];
    photos.shown = photos.shown || !photos.images[0].isNull();
}

}  // namespace kizamo
