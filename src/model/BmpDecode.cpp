// BMP decoding with every header value checked against the file's real length.
#include "model/BmpCodec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "model/TextFile.h"

namespace kizamo {

namespace {

// Little-endian reads that never step past the end: `at` tells whether the bytes are there.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes)
        : data_(reinterpret_cast<const std::uint8_t*>(bytes.constData())), size_(bytes.size()) {}

    qint64 size() const { return size_; }
    bool has(qint64 offset, qint64 count) const {
        return offset >= 0 && count >= 0 && offset <= size_ && count <= size_ - offset;
    }
    std::uint8_t u8(qint64 offset) const { return data_[offset]; }
    std::uint16_t u16(qint64 offset) const {
        return std::uint16_t(data_[offset] | (data_[offset + 1] << 8));
    }
    std::uint32_t u32(qint64 offset) const {
        return std::uint32_t(data_[offset]) | (std::uint32_t(data_[offset + 1]) << 8) |
               (std::uint32_t(data_[offset + 2]) << 16) | (std::uint32_t(data_[offset + 3]) << 24);
    }
    const std::uint8_t* at(qint64 offset) const { return data_ + offset; }

private:
    const std::uint8_t* data_;
    qint64 size_;
};

// One channel of a bit-field pixel, widened to 0..255.
struct ChannelMask {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit ChannelMask(std::uint32_t m = 0) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
    }
    int value(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        const std::uint32_t top = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        const std::uint64_t wide = (std::uint64_t(v) * 255 + top / 2) / top;
        return wide > 255 ? 255 : int(wide);  // a mask with gaps can overshoot
    }
};

constexpr qint64 FileHeaderBytes = 14;
constexpr std::uint32_t CoreHeaderBytes = 12;
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t LargestHeaderBytes = 1024;  // V5 is 124; anything far bigger is not a BMP
constexpr qint64 IconDirectoryBytes = 6;
constexpr qint64 IconEntryBytes = 16;

enum Compression : std::uint32_t {
    Rgb = 0,
    RunLength8 = 1,
    RunLength4 = 2,
    BitFields = 3,
    AlphaBitFields = 6
};

BmpResult Fail(const char* why) {
    BmpResult r;
    r.error = QString::fromLatin1(why);
    return r;
}

// Where a bitmap's header and pixels lie: a BMP file names its pixel offset, an icon's bitmap has
// its pixels right after the palette and twice its height (the colours, then a 1-bit mask).
struct DibPlace {
    qint64 header = FileHeaderBytes;
    std::optional<qint64> pixels;  // nothing: right after the palette
    bool icon = false;
};

// The pixels of one palette picture stored as runs: pairs of a count and an index, or an escape
// (end of row, end of picture, a jump, or literal indices padded to 16 bits). Rows are bottom-up.
// Pixels a jump skips keep palette entry 0. Runs past a row's end are cut off, and the picture
// ends once the rows are used up, so hostile counts never write outside the image.
bool DecodeRuns(const ByteReader& in, qint64 at, int bitsPerPixel,
                const std::array<Argb, 256>& palette, RgbaImage& image) {
    const qint64 width = image.width, height = image.height;
    image.fill(palette[0]);
    const auto index = [bitsPerPixel](int byte, qint64 i) {
        return bitsPerPixel == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0xF);
    };
    qint64 x = 0, y = 0;  // y counts rows from the bottom
    while (y < height) {
        if (!in.has(at, 2)) return false;
        const int count = in.u8(at), value = in.u8(at + 1);
        at += 2;
        Argb* row = image.row(int(height - 1 - y));
        if (count > 0) {
            for (qint64 i = 0; i < count && x + i < width; ++i)
                row[x + i] = palette[index(value, i)];
            x += count;
            continue;
        }
        switch (value) {
            case 0:  // end of row
                x = 0;
                ++y;
                break;
            case 1:  // end of picture
                return true;
            case 2:  // jump right and up
                if (!in.has(at, 2)) return false;
                x += in.u8(at);
                y += in.u8(at + 1);
                at += 2;
                break;
            default: {  // `value` indices as they are
                const qint64 bytes = bitsPerPixel == 8 ? value : (value + 1) / 2;
                if (!in.has(at, bytes)) return false;
                for (qint64 i = 0; i < value && x + i < width; ++i) {
                    const int byte = in.u8(at + (bitsPerPixel == 8 ? i : i / 2));
                    row[x + i] = palette[index(byte, i)];
                }
                x += value;
                at += (bytes + 1) / 2 * 2;
            }
        }
    }
    return true;
}

// The bitmap whose header starts at `place.header`: every size and offset checked against the
// bytes that are there.
BmpResult DecodeDib(const ByteReader& in, const DibPlace& place) {
    const qint64 h0 = place.header;
    if (!in.has(h0, 4)) return Fail("truncated header");
    const std::uint32_t headerBytes = in.u32(h0);
    if (headerBytes != CoreHeaderBytes &&
        (headerBytes < InfoHeaderBytes || headerBytes > LargestHeaderBytes))
        return Fail("unknown BMP header");
    if (!in.has(h0, headerBytes)) return Fail("truncated header");

    qint64 width = 0, height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = Rgb, coloursUsed = 0;
    qint64 paletteOffset = h0 + headerBytes;
    int paletteEntryBytes = 4;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
    if (headerBytes == CoreHeaderBytes) {
        width = in.u16(h0 + 4);
        height = in.u16(h0 + 6);
        bitsPerPixel = in.u16(h0 + 10);
        paletteEntryBytes = 3;
    } else {
        width = qint32(in.u32(h0 + 4));
        height = qint32(in.u32(h0 + 8));
        bitsPerPixel = in.u16(h0 + 14);
        compression = in.u32(h0 + 16);
        coloursUsed = in.u32(h0 + 32);
        if (compression == BitFields || compression == AlphaBitFields) {
            // A plain info header is followed by the masks; later headers hold them.
            const int maskCount = compression == AlphaBitFields ? 4 : 3;
            const qint64 maskOffset = headerBytes == InfoHeaderBytes ? h0 + headerBytes : h0 + 40;
            if (!in.has(maskOffset, 4 * maskCount)) return Fail("truncated colour masks");
            for (int i = 0; i < maskCount; ++i) masks[i] = in.u32(maskOffset + 4 * i);
            if (headerBytes >= 56 && compression == BitFields) masks[3] = in.u32(h0 + 52);
            if (headerBytes == InfoHeaderBytes) paletteOffset += 4 * maskCount;
        } else if (compression != Rgb && compression != RunLength8 && compression != RunLength4) {
            return Fail("unknown compression");
        }
    }

    const bool topDown = height < 0;
    if (topDown) height = -height;
    // An icon's height counts its colour rows and its mask rows.
    if (place.icon) height /= 2;
    if (width <= 0 || height <= 0) return Fail("empty picture");
    if (width > MaxBmpSide || height > MaxBmpSide) return Fail("picture too large");
    const bool fields = compression == BitFields || compression == AlphaBitFields;
    const bool runs = compression == RunLength8 || compression == RunLength4;
    if (compression == RunLength8 && bitsPerPixel != 8) return Fail("RLE8 needs 8 bits");
    if (compression == RunLength4 && bitsPerPixel != 4) return Fail("RLE4 needs 4 bits");
    if (runs && (topDown || place.icon)) return Fail("run-length pictures are stored bottom-up");
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
        case 24:
            if (fields) return Fail("bit fields need 16 or 32 bits");
            break;
        case 16:
        case 32:
            break;
        default:
            return Fail("unsupported bit depth");
    }
    if (bitsPerPixel == 16 && !fields) masks = {0x7C00, 0x03E0, 0x001F, 0};
    if (bitsPerPixel == 32 && !fields) masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};

    // The palette: only entries that are really in the file; other indices read as black.
    std::array<Argb, 256> palette{};
    int paletteSize = 0;
    const int full = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    const int wanted =
        coloursUsed == 0 || coloursUsed > std::uint32_t(full) ? full : int(coloursUsed);
    const qint64 paletteEnd = place.pixels ? *place.pixels : in.size();
    for (int i = 0; i < wanted; ++i) {
        const qint64 at = paletteOffset + qint64(i) * paletteEntryBytes;
        if (!in.has(at, 3) || at + 3 > paletteEnd) break;
        palette[i] = MakeRgb(in.u8(at + 2), in.u8(at + 1), in.u8(at));
        paletteSize = i + 1;
    }
    if (bitsPerPixel <= 8) {
        if (paletteSize == 0) return Fail("missing palette");
        for (int i = paletteSize; i < 256; ++i) palette[i] = MakeRgb(0, 0, 0);
    }
    const qint64 pixelOffset =
        place.pixels ? *place.pixels : paletteOffset + qint64(wanted) * paletteEntryBytes;
    if (pixelOffset < h0 + headerBytes || pixelOffset > in.size())
        return Fail("truncated pixel data");

    RgbaImage image(static_cast<int>(width), static_cast<int>(height));
    if (runs) {
        if (!DecodeRuns(in, pixelOffset, bitsPerPixel, palette, image))
            return Fail("truncated pixel data");
        BmpResult result;
        result.image = std::move(image);
        return result;
    }

    // Every row but the last must be there in full; the last may lack its padding.
    const qint64 rowBytes = (width * bitsPerPixel + 7) / 8;
    const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
    if (!in.has(pixelOffset, stride * (height - 1) + rowBytes)) return Fail("truncated pixel data");

    const ChannelMask red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    for (qint64 y = 0; y < height; ++y) {
        const std::uint8_t* src = in.at(pixelOffset + stride * y);
        Argb* out = image.row(int(topDown ? y : height - 1 - y));
        for (qint64 x = 0; x < width; ++x) {
            switch (bitsPerPixel) {
                case 1:
                    out[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
                    break;
                case 4:
                    out[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
                    break;
                case 8:
                    out[x] = palette[src[x]];
                    break;
                case 24:
                    out[x] = MakeRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                    break;
                default: {
                    const std::uint32_t p = bitsPerPixel == 16
                                                ? std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8))
                                                : std::uint32_t(src[4 * x]) |
                                                      (std::uint32_t(src[4 * x + 1]) << 8) |
                                                      (std::uint32_t(src[4 * x + 2]) << 16) |
                                                      (std::uint32_t(src[4 * x + 3]) << 24);
                    const int a = alpha.bits ? alpha.value(p) : 255;
                    out[x] = MakeArgb(a, red.value(p), green.value(p), blue.value(p));
                }
            }
        }
    }

    if (place.icon) {
        // A 32-bit icon carries its own alpha; any other is see-through where its mask is set.
        bool ownAlpha = false;
        if (bitsPerPixel == 32) {
            for (qint64 y = 0; y < height && !ownAlpha; ++y) {
                const std::uint8_t* src = in.at(pixelOffset + stride * y);
                for (qint64 x = 0; x < width && !ownAlpha; ++x) ownAlpha = src[4 * x + 3] != 0;
            }
            if (ownAlpha)
                for (qint64 y = 0; y < height; ++y) {
                    const std::uint8_t* src = in.at(pixelOffset + stride * y);
                    Argb* out = image.row(int(height - 1 - y));
                    for (qint64 x = 0; x < width; ++x)
                        out[x] = (out[x] & 0x00FFFFFFu) | (Argb(src[4 * x + 3]) << 24);
                }
        }
        const qint64 maskOffset = pixelOffset + stride * height;
        const qint64 maskStride = (width + 31) / 32 * 4;
        if (!ownAlpha && in.has(maskOffset, maskStride * height))
            for (qint64 y = 0; y < height; ++y) {
                const std::uint8_t* mask = in.at(maskOffset + maskStride * y);
                Argb* out = image.row(int(height - 1 - y));
                for (qint64 x = 0; x < width; ++x)
                    if ((mask[x >> 3] >> (7 - (x & 7))) & 1) out[x] &= 0x00FFFFFFu;
            }
    }
    BmpResult result;
    result.image = std::move(image);
    return result;
}

}  // namespace

BmpResult DecodeBmp(const QByteArray& bytes) {
    const ByteReader in(bytes);
    if (!in.has(0, FileHeaderBytes + 4) || in.u8(0) != 'B' || in.u8(1) != 'M')
        return Fail("not a BMP file");
    const qint64 pixelOffset = in.u32(10);
    if (pixelOffset > in.size()) return Fail("truncated pixel data");
    return DecodeDib(in, {FileHeaderBytes, pixelOffset, false});
}

BmpResult DecodeIco(const QByteArray& bytes) {
    const ByteReader in(bytes);
    if (!in.has(0, IconDirectoryBytes) || in.u16(0) != 0 || (in.u16(2) != 1 && in.u16(2) != 2))
        return Fail("not an icon file");
    const int count = in.u16(4);
    if (count == 0) return Fail("empty icon");
    // The largest picture of the icon; the first of equals.
    qint64 best = -1;
    int bestArea = -1;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = IconDirectoryBytes + IconEntryBytes * i;
        if (!in.has(entry, IconEntryBytes)) return Fail("truncated icon directory");
        const int w = in.u8(entry) == 0 ? 256 : in.u8(entry);
        const int h = in.u8(entry + 1) == 0 ? 256 : in.u8(entry + 1);
        if (w * h > bestArea) {
            bestArea = w * h;
            best = entry;
        }
    }
    const qint64 offset = in.u32(best + 12);
    if (!in.has(offset, 8)) return Fail("truncated icon picture");
    if (in.u8(offset) == 0x89 && in.u8(offset + 1) == 'P') return Fail("PNG icons are not read");
    return DecodeDib(in, {offset, std::nullopt, true});
}

BmpResult DecodePicture(const QByteArray& bytes) {
    return bytes.startsWith("BM") ? DecodeBmp(bytes) : DecodeIco(bytes);
}

BmpResult ReadBmpFile(const QString& path) {
    const FileReadResult file = ReadWholeFile(path, MaxBmpFileBytes);
    switch (file.status) {
        case FileReadStatus::Ok:
            return DecodePicture(file.bytes);
        case FileReadStatus::Missing:
            return Fail("file not found");
        case FileReadStatus::TooLarge:
            return Fail("file too large");
        case FileReadStatus::Failed:
            break;
    }
    return Fail("file cannot be read");
}

}  // namespace kizamo
