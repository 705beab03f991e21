// The bitmap reader: the BMP and icon kinds it reads with their pixels, and damaged, hostile or
// foreign data refused without reading or writing past the bytes that are there.
#include <gtest/gtest.h>

#include <QByteArray>
#include <climits>
#include <vector>

#include "model/BmpCodec.h"

using namespace kizamo;

namespace {

void Put16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void Put32(QByteArray& b, int at, qint64 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

struct BmpSpec {
    int headerBytes = 40;
    qint64 width = 1;
    qint64 height = 1;
    int bitsPerPixel = 24;
    int compression = 0;
    int coloursUsed = 0;
    QByteArray afterHeader;  // masks and palette
    QByteArray pixels;       // rows as stored, padded by the caller
};

// A BMP file with the pixel data right after the header and what follows it.
QByteArray MakeBmp(const BmpSpec& s) {
    const int offset = 14 + s.headerBytes + int(s.afterHeader.size());
    QByteArray b(offset, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, offset + s.pixels.size());
    Put32(b, 10, offset);
    Put32(b, 14, s.headerBytes);
    if (s.headerBytes == 12) {
        Put16(b, 18, int(s.width));
        Put16(b, 20, int(s.height));
        Put16(b, 22, 1);
        Put16(b, 24, s.bitsPerPixel);
    } else {
        Put32(b, 18, s.width);
        Put32(b, 22, s.height);
        Put16(b, 26, 1);
        Put16(b, 28, s.bitsPerPixel);
        Put32(b, 30, s.compression);
        Put32(b, 46, s.coloursUsed);
    }
    b.replace(14 + s.headerBytes, s.afterHeader.size(), s.afterHeader);
    return b + s.pixels;
}

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(v));
    return b;
}

struct Probe {
    int x, y;
    Argb colour;
};

struct ReadCase {
    const char* name;
    QByteArray file;
    int width, height;
    std::vector<Probe> probes;
};

std::vector<ReadCase> ReadCases() {
    RgbaImage small(3, 2);
    small.setPixel(0, 0, MakeRgb(255, 0, 0));
    small.setPixel(2, 0, MakeRgb(0, 0, 255));
    small.setPixel(1, 1, MakeRgb(10, 200, 30));

    BmpSpec topDown32{40, 2, -2, 32};
    topDown32.pixels = Bytes({1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0});

    BmpSpec palette8{40, 2, 2, 8, 0, 2};
    palette8.afterHeader = Bytes({0, 0, 255, 0, 255, 0, 0, 0});  // red, blue
    palette8.pixels = Bytes({1, 9, 0, 0, 0, 1, 0, 0});           // bottom row first

    BmpSpec mono{40, 9, 1, 1};
    mono.afterHeader = Bytes({0, 0, 0, 0, 255, 255, 255, 0});
    mono.pixels = Bytes({0x81, 0x80, 0, 0});

    BmpSpec nibbles{40, 3, 1, 4, 0, 3};
    nibbles.afterHeader = Bytes({0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0});
    nibbles.pixels = Bytes({0x12, 0x00, 0, 0});

    BmpSpec rgb555{40, 2, 1, 16};
    rgb555.pixels = Bytes({0x00, 0x7C, 0x1F, 0x00});  // red, blue

    BmpSpec fields32{108, 1, 1, 32, 3};
    fields32.pixels = Bytes({0x11, 0x22, 0x33, 0x44});
    BmpSpec withMasks = fields32;
    QByteArray v4 = MakeBmp(withMasks);
    Put32(v4, 54, 0x000000FF);  // red in the low byte
    Put32(v4, 58, 0x0000FF00);
    Put32(v4, 62, 0x00FF0000);
    Put32(v4, 66, 0xFF000000);

    BmpSpec core{12, 1, 1, 24};
    core.pixels = Bytes({30, 20, 10, 0});

    // Bottom row first: four of green; blue, red, blue as they are, then one green; a jump of two
    // (left in palette entry 0, red) and two of blue.
    BmpSpec runs8{40, 4, 3, 8, 1, 3};
    runs8.afterHeader = Bytes({0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0});  // red, green, blue
    runs8.pixels = Bytes({4, 1, 0, 0,                                       // row 1
                          0, 3, 2, 0, 2, 0, 1, 1, 0, 0,  // row 2: three as they are, padded
                          0, 2, 2, 0, 2, 2, 0, 1});      // row 3, then the end
    // Two pixels a byte: a run of five alternates its two indices; three as they are.
    BmpSpec runs4{40, 5, 2, 4, 2, 2};
    runs4.afterHeader = Bytes({0, 0, 0, 0, 255, 255, 255, 0});  // black, white
    runs4.pixels = Bytes({5, 0x10, 0, 0, 0, 3, 0x01, 0x10, 0, 1});

    RgbaImage cursor(2, 2, MakeRgb(1, 2, 3));
    cursor.setPixel(1, 0, MakeArgb(0, 0, 0, 0));

    return {
        {"Written24BitRoundTrips",
         EncodeBmp24(small),
         3,
         2,
         {{0, 0, MakeRgb(255, 0, 0)},
          {2, 0, MakeRgb(0, 0, 255)},
          {1, 1, MakeRgb(10, 200, 30)},
          {0, 1, MakeRgb(0, 0, 0)}}},
        {"TopDown32Bit",
         MakeBmp(topDown32),
         2,
         2,
         {{0, 0, MakeRgb(3, 2, 1)}, {1, 0, MakeRgb(6, 5, 4)}, {0, 1, MakeRgb(9, 8, 7)}}},
        {"EightBitPaletteWithIndexPastIt",
         MakeBmp(palette8),
         2,
         2,
         {{0, 1, MakeRgb(0, 0, 255)},
          {1, 1, MakeRgb(0, 0, 0)},
          {1, 0, MakeRgb(0, 0, 255)},
          {0, 0, MakeRgb(255, 0, 0)}}},
        {"OneBitAcrossAByte",
         MakeBmp(mono),
         9,
         1,
         {{0, 0, MakeRgb(255, 255, 255)},
          {1, 0, MakeRgb(0, 0, 0)},
          {7, 0, MakeRgb(255, 255, 255)},
          {8, 0, MakeRgb(255, 255, 255)}}},
        {"FourBitNibbles",
         MakeBmp(nibbles),
         3,
         1,
         {{0, 0, MakeRgb(0, 255, 0)}, {1, 0, MakeRgb(0, 0, 255)}, {2, 0, MakeRgb(0, 0, 0)}}},
        {"SixteenBit555",
         MakeBmp(rgb555),
         2,
         1,
         {{0, 0, MakeRgb(255, 0, 0)}, {1, 0, MakeRgb(0, 0, 255)}}},
        {"BitFieldsInAV4Header", v4, 1, 1, {{0, 0, MakeArgb(0x44, 0x11, 0x22, 0x33)}}},
        {"CoreHeader", MakeBmp(core), 1, 1, {{0, 0, MakeRgb(10, 20, 30)}}},
        {"RunLength8",
         MakeBmp(runs8),
         4,
         3,
         {{0, 2, MakeRgb(0, 255, 0)},
          {3, 2, MakeRgb(0, 255, 0)},
          {0, 1, MakeRgb(0, 0, 255)},
          {1, 1, MakeRgb(255, 0, 0)},
          {2, 1, MakeRgb(0, 0, 255)},
          {3, 1, MakeRgb(0, 255, 0)},
          {1, 0, MakeRgb(255, 0, 0)},
          {2, 0, MakeRgb(0, 0, 255)},
          {3, 0, MakeRgb(0, 0, 255)}}},
        {"RunLength4",
         MakeBmp(runs4),
         5,
         2,
         {{0, 1, MakeRgb(255, 255, 255)},
          {1, 1, MakeRgb(0, 0, 0)},
          {4, 1, MakeRgb(255, 255, 255)},
          {0, 0, MakeRgb(0, 0, 0)},
          {1, 0, MakeRgb(255, 255, 255)},
          {2, 0, MakeRgb(255, 255, 255)},
          {3, 0, MakeRgb(0, 0, 0)}}},
        {"WrittenIconKeepsItsAlpha",
         EncodeIco32(cursor),
         2,
         2,
         {{0, 0, MakeRgb(1, 2, 3)}, {1, 0, MakeArgb(0, 0, 0, 0)}, {1, 1, MakeRgb(1, 2, 3)}}},
    };
}

TEST(BmpDecode, ReadsEveryKindItKnows) {
    for (const ReadCase& c : ReadCases()) {
        const BmpResult r = DecodePicture(c.file);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error.toStdString();
        EXPECT_EQ(r.image.width, c.width) << c.name;
        EXPECT_EQ(r.image.height, c.height) << c.name;
        for (const Probe& p : c.probes)
            EXPECT_EQ(r.image.pixel(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(BmpDecode, RefusesDamagedAndForeignData) {
    const QByteArray good = MakeBmp({40, 4, 4, 24, 0, 0, {}, QByteArray(4 * 12, '\x7F')});
    auto changed = [&](int at, qint64 value) {
        QByteArray b = good;
        Put32(b, at, value);
        return b;
    };
    const QByteArray noPalette = MakeBmp({40, 2, 2, 8, 0, 0, {}, QByteArray(8, '\0')});
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not a bitmap", QByteArray("GIF89a, not a bitmap at all")},
        {"header cut", good.left(30)},
        {"unknown header size", changed(14, 7)},
        {"header larger than the file", changed(14, 1000)},
        {"zero width", changed(18, 0)},
        {"too wide", changed(18, 100000)},
        {"height of the most negative number", changed(22, qint64(INT_MIN) & 0xFFFFFFFF)},
        {"run-length compressed", changed(30, 1)},
        {"seven bits a pixel",
         [&] {
             QByteArray b = good;
             Put16(b, 28, 7);
             return b;
         }()},
        {"palette missing", noPalette},
        {"pixels cut short", good.left(good.size() - 14)},
        {"pixels start past the end", changed(10, good.size() + 100)},
        {"pixels start inside the header", changed(10, 20)},
        {"runs cut in the middle of a pair",
         MakeBmp({40, 4, 1, 8, 1, 1, Bytes({0, 0, 0, 0}), Bytes({4})})},
        {"fewer indices than the escape names",
         MakeBmp({40, 4, 1, 8, 1, 1, Bytes({0, 0, 0, 0}), Bytes({0, 9, 0, 0})})},
        {"a jump cut short", MakeBmp({40, 4, 1, 8, 1, 1, Bytes({0, 0, 0, 0}), Bytes({0, 2, 1})})},
        {"runs top-down", MakeBmp({40, 4, -1, 8, 1, 1, Bytes({0, 0, 0, 0}), Bytes({4, 0, 0, 1})})},
        {"RLE4 at eight bits",
         MakeBmp({40, 4, 1, 8, 2, 1, Bytes({0, 0, 0, 0}), Bytes({4, 0, 0, 1})})},
        {"an icon of no pictures", Bytes({0, 0, 1, 0, 0, 0})},
        {"an icon whose picture lies past the end",
         Bytes({0, 0, 1, 0, 1, 0, 2, 2, 0, 0, 1, 0, 32, 0, 40, 0, 0, 0, 200, 0, 0, 0})},
    };
    for (const auto& [name, bytes] : cases) {
        const BmpResult r = DecodePicture(bytes);
        EXPECT_FALSE(r.ok()) << name;
        EXPECT_FALSE(r.error.isEmpty()) << name;
    }
}

// Runs longer than their row, jumps past the top and past the right edge, and more rows than the
// picture has: all are cut off at the picture's edge (the sanitizer build catches any write past
// it), and what lies inside is drawn.
TEST(BmpDecode, RunsThatOverreachThePictureStopAtItsEdge) {
    const QByteArray hostile =
        MakeBmp({40, 3, 2, 8, 1, 2, Bytes({0, 0, 0, 0, 255, 255, 255, 0}),
                 Bytes({255, 1, 0,   0,          // a run far past the row's end
                        0,   2, 250, 0,   3, 1,  // a jump past the right edge, a run there
                        0,   3, 1,   1,   1, 0,  // indices as they are, there too
                        0,   2, 0,   250, 4, 1, 0, 1})});  // a jump past the top ends it
    const BmpResult r = DecodeBmp(hostile);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.image.width, 3);
    EXPECT_EQ(r.image.height, 2);
    EXPECT_EQ(r.image.pixel(2, 1), MakeRgb(255, 255, 255));  // the first run, cut at the edge
    for (int x = 0; x < 3; ++x) EXPECT_EQ(r.image.pixel(x, 0), MakeRgb(0, 0, 0)) << x;
}

// Every cut of a real texture file is either refused or read within its bytes (the sanitizer
// build catches any read past them).
TEST(BmpDecode, EveryTruncationIsRefusedOrReadSafely) {
    RgbaImage picture(5, 3, MakeRgb(200, 150, 100));
    const QByteArray file = EncodeBmp24(picture);
    for (int length = 0; length < file.size(); ++length) {
        const QByteArray cut(file.constData(), length);  // a copy of exactly `length` bytes
        const BmpResult r = DecodeBmp(cut);
        // Only the missing padding of the last row may be absent.
        if (r.ok()) EXPECT_GE(length, file.size() - 3) << length;
    }
    EXPECT_TRUE(DecodeBmp(file).ok());

    for (const ReadCase& c : ReadCases())
        for (int length = 0; length < c.file.size(); ++length) {
            const BmpResult cut = DecodePicture(QByteArray(c.file.constData(), length));
            EXPECT_TRUE(!cut.ok() || (cut.image.width == c.width && cut.image.height == c.height))
                << c.name << " cut to " << length;
        }
}

}  // namespace
