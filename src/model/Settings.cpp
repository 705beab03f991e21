// app.sys, color.tbl, Zairyo.dat and Language.txt: their contents, defaults and fallbacks.
#include "model/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/CatalogueRecord.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextFile.h"

namespace kizamo {
namespace {

const QString SettingsFileName = QStringLiteral("app.sys");
// app.sys holds its folder in CP932, which many paths do not fit in (an "é" in a user name); the
// exact path then lives in this UTF-8 file beside it.
const QString ExactFolderFileName = QStringLiteral("app.sys.utf8");
const QString ColorFileName = QStringLiteral("color.tbl");
const QString CatalogueFileName = QStringLiteral("Zairyo.dat");
const QString CaptionFileName = QStringLiteral("Language.txt");

constexpr int BuiltInColorRows = 21;
constexpr int StoredColorRows = 20;  // row 21 keeps its built-in colour for good
constexpr int CaptionEntries = 101;

constexpr ColorRow BuiltInColors[BuiltInColorRows] = {
    {239, 16777215},      {33023, 16777215},    {65535, 0},    {65280, 0},    {16776960, 0},
    {16711680, 16777215}, {16711935, 16777215}, {8421631, 0},  {8438015, 0},  {8454143, 0},
    {8454016, 0},         {16777088, 0},        {16744576, 0}, {16744703, 0}, {12632319, 0},
    {12640511, 0},        {12648447, 0},        {12648384, 0}, {16777152, 0}, {16761024, 0},
    {16761087, 0},
};

struct BuiltInMaterial {
    const char* name;
    double thickness, width, maxLength, unitPrice;
};
const BuiltInMaterial BuiltInCatalogue[] = {
    {"1×4", 19, 89, 1880, 0},  {"2×4", 39, 89, 1880, 0},  {"1×2", 19, 38, 1880, 0},
    {"2×6", 39, 129, 1880, 0}, {"1×6", 19, 129, 1880, 0}, {"2×2", 39, 39, 1880, 0},
};

// Rows past the built-in ones: hues spread round the wheel at the golden angle, so that
// neighbouring part numbers lie far apart in hue, in steps of saturation and brightness, so that
// hues that come round close again still differ. The wheel leaves out the hues near the pale
// yellow of offcuts and unselected 3D pieces (235, 221, 158: hue 49 degrees), which no part may
// look like. All are pale enough for black text.
ColorRow GeneratedColor(int row) {
    constexpr double GoldenFraction = 0.6180339887498949;
    constexpr double PaleYellowHue = 49, KeptAway = 30;
    constexpr double Saturations[] = {0.45, 0.35, 0.3};
    constexpr double Values[] = {1.0, 0.92};
    const int k = row - BuiltInColorRows - 1;
    const double turn = std::fmod(k * GoldenFraction, 1.0);
    const double degrees = std::fmod(PaleYellowHue + KeptAway + turn * (360 - 2 * KeptAway), 360.0);
    const double saturation = Saturations[k % 3];
    const double value = Values[k % 2];
    // Hue, saturation and value to a channel: n = 5 for red, 3 for green, 1 for blue.
    const auto channel = [&](double n) {
        const double h = std::fmod(n + degrees / 60, 6.0);
        const double c = value - value * saturation * std::clamp(std::min(h, 4 - h), 0.0, 1.0);
        return uint32_t(std::lround(c * 255));
    };
    const uint32_t r = channel(5), g = channel(3), b = channel(1);
    const uint32_t back = r | (g << 8) | (b << 16);
    // Black on these pale colours; the rule still holds should the constants above change.
    const bool dark = 299 * r + 587 * g + 114 * b < 128000;
    return {back, dark ? 0xFFFFFFu : 0u};
}

}  // namespace

QString CaptionTable::caption(int entry, const QString& builtIn) const {
    if (!gives(entry)) return builtIn;
    return Entries[static_cast<size_t>(entry)];
}

bool CaptionTable::gives(int entry) const {
    return replacesCaptions() && entry >= 0 && entry < static_cast<int>(Entries.size()) &&
           !Entries[static_cast<size_t>(entry)].isEmpty();
}

QString AppFilePath(const QString& appFolder, const QString& name) {
    if (appFolder.endsWith(QLatin1Char('/'))) return appFolder + name;
    return appFolder + QLatin1Char('/') + name;
}

void ReadSettings(const QString& appFolder, QString& drawingFolder) {
    const FileReadResult file =
        ReadWholeFile(AppFilePath(appFolder, SettingsFileName), SettingsFileLimit);
    if (file.status == FileReadStatus::Missing) {
        drawingFolder = AppFilePath(appFolder, QStringLiteral("DATA"));
        WriteSettings(appFolder, drawingFolder);
        return;
    }
    if (!file.ok()) return;
    RecordReader reader(file.bytes);
    const QString folder = reader.readString();
    if (!reader.ok()) return;
    drawingFolder = folder;

    // The exact path counts only while app.sys still names it, as far as CP932 can: a folder
    // chosen since by any other means wins.
    const FileReadResult exact =
        ReadWholeFile(AppFilePath(appFolder, ExactFolderFileName), SettingsFileLimit);
    if (!exact.ok()) return;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString exactFolder = utf8.decode(exact.bytes);
    if (exactFolder.endsWith(QLatin1Char('\n'))) exactFolder.chop(1);
    if (!utf8.hasError() && !exactFolder.isEmpty() && RecordWriter::readBack(exactFolder) == folder)
        drawingFolder = exactFolder;
}

bool WriteSettings(const QString& appFolder, const QString& drawingFolder) {
    RecordWriter w;
    w.string(drawingFolder);
    w.endRecord();
    const QString exactPath = AppFilePath(appFolder, ExactFolderFileName);
    if (!WriteWholeFile(AppFilePath(appFolder, SettingsFileName), w.bytes()).ok()) return false;
    if (RecordWriter::readBack(drawingFolder) == drawingFolder) {
        QFile::remove(exactPath);  // app.sys says it all; a stale copy would be ignored anyway
        return true;
    }
    return WriteWholeFile(exactPath, drawingFolder.toUtf8() + "\n").ok();
}

QString FallbackDrawingFolder(const QString& appFolder) {
    const QString data = AppFilePath(appFolder, QStringLiteral("DATA"));
    QDir().mkpath(data);
    return data;
}

QString MissingDrawingFolderMessage(const QString& missing, const QString& used) {
    return QStringLiteral("図面フォルダ「%1」が見つかりません。代わりに「%2」を使います。")
        .arg(QDir::toNativeSeparators(missing), QDir::toNativeSeparators(used));
}

void ReadDrawingFolder(const QString& appFolder, QString& drawingFolder, QString* vanished) {
    if (vanished) vanished->clear();
    ReadSettings(appFolder, drawingFolder);
    const QString data = AppFilePath(appFolder, QStringLiteral("DATA"));
    // A path from a Windows installation ("C:\…"), or one with a NUL, names nothing here.
    static const QRegularExpression windowsDrive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    QString folder = drawingFolder;
    if (folder.isEmpty() || folder.contains(QChar(u'\0')) || windowsDrive.match(folder).hasMatch())
        folder = data;
    if (QDir::isRelativePath(folder)) folder = QDir(appFolder).filePath(folder);
    folder = QDir::cleanPath(folder);
    // A folder that has gone (a drive not attached) stays in app.sys for the next run.
    if (!QFileInfo(folder).isDir()) {
        if (vanished && folder != data) *vanished = folder;
        folder = FallbackDrawingFolder(appFolder);
    }
    drawingFolder = folder;
}

void SetBuiltInColors(ColorTable& table) {
    for (int row = 1; row <= BuiltInColorRows; ++row)
        table[static_cast<size_t>(row)] = BuiltInColors[row - 1];
    for (int row = BuiltInColorRows + 1; row < ColorRowCount; ++row)
        table[static_cast<size_t>(row)] = GeneratedColor(row);
}

bool ReadColorTable(const QString& appFolder, ColorTable& table) {
    const FileReadResult file =
        ReadWholeFile(AppFilePath(appFolder, ColorFileName), SettingsFileLimit);
    if (file.status == FileReadStatus::Missing) {
        WriteColorTable(appFolder, table);
        return true;
    }
    if (!file.ok()) return false;
    // Colours are 32-bit values; older files may hold them as signed numbers.
    constexpr long long low = std::numeric_limits<int32_t>::min();
    constexpr long long high = std::numeric_limits<uint32_t>::max();
    RecordReader reader(file.bytes);
    for (int row = 1; row <= StoredColorRows; ++row) {
        const auto back = static_cast<uint32_t>(reader.readInteger(low, high));
        const auto text = static_cast<uint32_t>(reader.readInteger(low, high));
        if (!reader.ok()) return false;  // the rows read so far keep their new colours
        table[static_cast<size_t>(row)] = {back, text};
    }
    return true;
}

QString UnreadableColorTableMessage() {
    return QStringLiteral(
        "色の設定ファイル (color.tbl) を読めませんでした。読めなかった色は標準の色で表示します。");
}

QString UnreadableDefaultCatalogueMessage() {
    return QStringLiteral(
        "デフォルト材料のファイル (Zairyo.dat) を読めませんでした。標準の材料を使います。");
}

bool WriteColorTable(const QString& appFolder, const ColorTable& table) {
    RecordWriter w;
    for (int row = 1; row <= StoredColorRows; ++row) {
        const ColorRow& colors = table[static_cast<size_t>(row)];
        w.integer(colors.ColorBack).integer(colors.ColorText);
        w.endRecord();
    }
    return WriteWholeFile(AppFilePath(appFolder, ColorFileName), w.bytes()).ok();
}

void SetBuiltInCatalogue(CatalogueTable& catalogue, int& count) {
    int position = 0;
    for (const BuiltInMaterial& m : BuiltInCatalogue) {
        ZairyoRecord& entry = catalogue[static_cast<size_t>(position)];
        entry.Name = QString::fromUtf8(m.name);
        entry.Code = QString::number(position);
        entry.Thickness = m.thickness;
        entry.Width = m.width;
        entry.MaxLength = m.maxLength;
        entry.UnitPrice = m.unitPrice;
        ++position;
    }
    count = position;
}

bool LoadDefaultCatalogue(const QString& appFolder, CatalogueTable& catalogue, int& count) {
    const QString path = AppFilePath(appFolder, CatalogueFileName);
    const FileReadResult file = ReadWholeFile(path, SettingsFileLimit);
    if (file.status == FileReadStatus::Missing) {
        SetBuiltInCatalogue(catalogue, count);
        RecordWriter w;
        for (int position = 0; position < count; ++position)
            WriteCatalogueRecord(w, catalogue[static_cast<size_t>(position)], position);
        WriteWholeFile(path, w.bytes());
        return true;
    }
    if (!file.ok()) return false;

    // A broken file leaves the catalogue as it was, not half overwritten.
    CatalogueTable read = catalogue;
    int records = 0;
    RecordReader reader(file.bytes);
    while (records < CatalogueSlots && !reader.atEnd()) {
        ZairyoRecord& entry = read[static_cast<size_t>(records)];
        ReadCatalogueRecord(reader, entry);
        if (!reader.ok()) return false;
        ++records;
    }
    catalogue = read;
    count = records;
    return true;
}

bool WriteDefaultCatalogue(const QString& appFolder, const CatalogueTable& catalogue, int count) {
    RecordWriter w;
    const int last = qBound(0, count, CatalogueSlots);
    for (int position = 0; position < last; ++position) {
        const ZairyoRecord& entry = catalogue[static_cast<size_t>(position)];
        if (entry.Name != DeletedMaterialName) WriteCatalogueRecord(w, entry, position);
    }
    return WriteWholeFile(AppFilePath(appFolder, CatalogueFileName), w.bytes()).ok();
}

void ReadCaptionTable(const QString& appFolder, CaptionTable& table) {
    const FileReadResult file =
        ReadWholeFile(AppFilePath(appFolder, CaptionFileName), SettingsFileLimit);
    if (!file.ok()) return;
    RecordReader reader(file.bytes);
    for (int entry = 0; entry < CaptionEntries && !reader.atEnd(); ++entry) {
        QString text = reader.readString();
        if (!reader.ok()) return;  // the entries read so far stay
        table.Entries[static_cast<size_t>(entry)] = std::move(text);
        table.Loaded = true;
    }
}

}  // namespace kizamo
