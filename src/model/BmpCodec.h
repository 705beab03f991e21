// The program's one BMP and icon codec. Reading (textures, photos, icons) treats any file as
// damaged or hostile, so every size and offset is checked against the bytes that are really there
// before a pixel is read; writing makes the BMP and ICO files the program draws itself.
#pragma once

#include <QByteArray>
#include <QString>

#include "model/RgbaImage.h"

namespace kizamo {

// No texture needs more; larger headers are refused before anything is allocated.
constexpr int MaxBmpSide = 4096;
constexpr qint64 MaxBmpFileBytes = 80LL << 20;

struct BmpResult {
    RgbaImage image;  // empty on failure
    QString error;    // why, for tests and logs; empty on success
    bool ok() const { return !image.isNull(); }
};

// BMPs with a core (12-byte), info (40-byte) or later header: 1, 4 and 8 bits with a palette,
// 8 and 4 bits run-length encoded (RLE8, RLE4), 16 bits (5-5-5 or bit fields), 24 bits, 32 bits
// (plain or bit fields); bottom-up or top-down rows. Other compressions, truncated, oversized and
// non-BMP data give an error.
BmpResult DecodeBmp(const QByteArray& bytes);

// An ICO or CUR file: its largest picture, a bitmap as above (not PNG), see-through where its
// alpha or, without one, its mask says so.
BmpResult DecodeIco(const QByteArray& bytes);

// A BMP or an icon, told by its first bytes: every bitmap and icon the program reads goes through
// here (photos, textures, wood grain, cursors, thumbnails).
BmpResult DecodePicture(const QByteArray& bytes);

// The file read with a size cap, then decoded by DecodePicture.
BmpResult ReadBmpFile(const QString& path);

// A BITMAPINFOHEADER BMP, 24 bits, rows bottom-up and padded to four bytes; alpha is dropped.
// An empty image gives an empty array.
QByteArray EncodeBmp24(const RgbaImage& image);

// A single-image ICO: BITMAPINFOHEADER with doubled height, BGRA colour rows bottom-up, then a
// 1-bit AND mask that is set where alpha is below 128. Empty or larger than 256×256 gives an empty
// array.
QByteArray EncodeIco32(const RgbaImage& image);

}  // namespace kizamo
