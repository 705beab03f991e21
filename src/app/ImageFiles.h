// Encoders for the two picture file kinds the program writes itself: 24-bit BMP and 32-bit ICO.
#pragma once

#include <QByteArray>

#include "model/RgbaImage.h"

namespace kizamo {

// A BITMAPINFOHEADER BMP, 24 bits, rows bottom-up and padded to four bytes; alpha is dropped.
// An empty image gives an empty array.
QByteArray EncodeBmp24(const RgbaImage& image);

// A single-image ICO: BITMAPINFOHEADER with doubled height, BGRA colour rows bottom-up, then a
// 1-bit AND mask that is set where alpha is below 128. Empty or larger than 256×256 gives an empty
// array.
QByteArray EncodeIco32(const RgbaImage& image);

}  // namespace kizamo
