// The small files in the application folder that outlive a drawing: app.sys, color.tbl,
// Zairyo.dat and Language.txt. None of these routines shows a message; their callers tell of an
// unusable file with the messages below.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "model/Document.h"

namespace kizamo {

// A colour as 0x00BBGGRR, red in the low byte.
struct ColorRow {
    uint32_t ColorBack = 0;
    uint32_t ColorText = 0;
    bool operator==(const ColorRow&) const = default;
};
constexpr int ColorRowCount = 101;  // rows 0..100; rows 1..21 have built-in colours
using ColorTable = std::array<ColorRow, ColorRowCount>;

// Entry 0 is a language code; "JP" keeps the built-in Japanese captions.
struct CaptionTable {
    std::array<QString, 101> Entries;
    bool Loaded = false;  // Language.txt was found and read

    bool replacesCaptions() const { return Loaded && Entries[0] != QStringLiteral("JP"); }
    // True when the table replaces captions and has a text for `entry`: a file that is short, or
    // broken part way, or leaves an entry empty, gives none for the rest, which keep their own.
    bool gives(int entry) const;
    // The caption for `entry`: the table's text when it gives one, else `builtIn`.
    QString caption(int entry, const QString& builtIn) const;
};

// "<application folder>/name".
QString AppFilePath(const QString& appFolder, const QString& name);

// app.sys: reads the drawing folder into `drawingFolder`; when the file is missing, creates it
// with "<application folder>/DATA" and sets that. On any other error `drawingFolder` keeps its
// value. A folder that CP932 cannot spell comes from the UTF-8 copy beside app.sys as long as
// app.sys still names it.
void ReadSettings(const QString& appFolder, QString& drawingFolder);
// Rewrites app.sys with `drawingFolder`, and the UTF-8 copy when CP932 cannot spell it; false
// when they could not be written.
bool WriteSettings(const QString& appFolder, const QString& drawingFolder);

// The drawing folder every part of the program uses: app.sys read as above, a relative path taken
// from the application folder, and <application folder>/DATA, created when missing, wherever
// that leaves no folder or one that does not exist.
// `vanished`, when given, is set to the folder app.sys names where that folder has gone, and
// cleared otherwise.
void ReadDrawingFolder(const QString& appFolder, QString& drawingFolder,
                       QString* vanished = nullptr);
// <application folder>/DATA, created when missing: where drawings go when their folder has gone.
QString FallbackDrawingFolder(const QString& appFolder);
// "図面フォルダ「…」が見つかりません。…「…」を使います。"
QString MissingDrawingFolderMessage(const QString& missing, const QString& used);

// Rows 1..21 get the built-in colours and rows 22..100 colours of their own, pale and each
// distinct, with black text; row 0 is left alone. Only rows 1..20 are ever stored.
void SetBuiltInColors(ColorTable& table);
// color.tbl over rows 1..20; a missing file is written from the table as it stands. False when
// the file is there but could not be read in full (the rows before the fault are taken).
bool ReadColorTable(const QString& appFolder, ColorTable& table);
// What the start menu and the batch modes say, once, when color.tbl or Zairyo.dat cannot be used.
QString UnreadableColorTableMessage();
QString UnreadableDefaultCatalogueMessage();
// Replaces color.tbl with rows 1..20; false when it could not be written (the old file stays).
bool WriteColorTable(const QString& appFolder, const ColorTable& table);

// The six built-in materials into slots 0..5; `count` becomes 6.
void SetBuiltInCatalogue(CatalogueTable& catalogue, int& count);
// Zairyo.dat into `catalogue` from slot 0; a missing file is created with the six built-in
// materials. On any other error `count` keeps its value and the answer is false: the file
// exists but could not be read.
bool LoadDefaultCatalogue(const QString& appFolder, CatalogueTable& catalogue, int& count);
// Rewrites Zairyo.dat from entries 0..count-1, leaving out entries named "******DEL"; false when
// it could not be written (the old file stays).
bool WriteDefaultCatalogue(const QString& appFolder, const CatalogueTable& catalogue, int count);

// Language.txt; a missing file leaves the table as it is (not Loaded).
void ReadCaptionTable(const QString& appFolder, CaptionTable& table);

}  // namespace kizamo
