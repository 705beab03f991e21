// The assembly sheet's texts, its table layout and its drawing on screen.
#include "output/sheets/AssemblySheet.h"

#include <algorithm>

#include "canvas/FittedPicture.h"
#include "model/NumberFormat.h"
#include "model/PartsNumbering.h"

namespace kizamo {
namespace {

constexpr double TitleLeft = 1200;
constexpr double TitleTop = 60;
constexpr double TitleWidth = 9615;
constexpr double TitleHeight = 375;

constexpr double HeaderLeft = 1500;
constexpr double HeaderTop = 4080;
constexpr double CellWidth = 4275;
constexpr double CellHeight = 315;
constexpr double RowPitch = CellHeight + 1;
constexpr double ColourCellWidth = 315;
// The second column starts two colour cells right of the first one's end (x = 6405).
constexpr double ColumnPitch = CellWidth + 2 * ColourCellWidth;
constexpr int PartsPerColumn = 12;
// A pair of columns: the header, twelve rows and a gap before the next pair.
constexpr double PairPitch = (PartsPerColumn + 1) * RowPitch + CellHeight;
constexpr double BottomMargin = 360;

constexpr CanvasColour HeaderGrey = CanvasRgb(220, 220, 220);
constexpr CanvasColour RowGrey = CanvasRgb(250, 250, 250);

const CanvasFont TableFont{FixedGothic, 11.25};
const CanvasFont NumberFont{FixedGothic, 9};
const CanvasFont CaptionFont{ProportionalGothic, 9};
const CanvasFont ValueFont{ProportionalGothic, 9.75};
const CanvasFont TitleFont{ProportionalGothic, 18};

// Right-aligned in `width` characters; a longer text keeps all of its characters.
QString RightAligned(const QString& text, int width) {
    return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

// Padded or cut to `width` characters, never between the halves of one character.
QString LeftField(const QString& text, int width) {
    QString field = (text + QString(width, u' ')).left(width);
    if (field.back().isHighSurrogate()) field.back() = u' ';
    return field;
}

// Column c of the table: its left edge and its header's top.
SheetBox ColumnHeader(int column) {
    return {HeaderLeft + (column % 2) * ColumnPitch, HeaderTop + (column / 2) * PairPitch,
            CellWidth, CellHeight};
}

void DrawBox(Canvas& canvas, const SheetBox& box, CanvasColour fill) {
    canvas.rectangle({box.left, box.top}, {box.right(), box.bottom()}, fill, true);
    canvas.rectangle({box.left, box.top}, {box.right(), box.bottom()}, CanvasBlack, false);
}

void DrawTableCell(Canvas& canvas, const AssemblyCell& cell) {
    DrawBox(canvas, cell.box, cell.back);
    const double y = cell.box.top + (cell.box.height - canvas.textHeight(TableFont)) / 2;
    canvas.text({cell.box.left + 30, y}, cell.text, TableFont, cell.fore);
}

// The colour cell shows its number centred, in a size that fits three digits.
void DrawColourCell(Canvas& canvas, const AssemblyCell& cell) {
    DrawBox(canvas, cell.box, cell.back);
    const double x = cell.box.left + (cell.box.width - canvas.textWidth(cell.text, NumberFont)) / 2;
    const double y = cell.box.top + (cell.box.height - canvas.textHeight(NumberFont)) / 2;
    canvas.text({x, y}, cell.text, NumberFont, cell.fore);
}

void DrawTitle(Canvas& canvas) {
    const QString title = QStringLiteral("組み図");
    canvas.rectangle({TitleLeft, TitleTop}, {TitleLeft + TitleWidth, TitleTop + TitleHeight},
                     SheetYellow, true);
    canvas.text({TitleLeft + (TitleWidth - canvas.textWidth(title, TitleFont)) / 2,
                 TitleTop + (TitleHeight - canvas.textHeight(TitleFont)) / 2},
                title, TitleFont, CanvasBlack);
}

void DrawHeader(Canvas& canvas, const SheetHeader& header) {
    const struct {
        const char* caption;
        SheetBox box;
        SheetBox value;
        const QString& text;
    } fields[] = {
        {"作品名", {1200, 480, 4395, 495}, {1320, 720, 4215, 255}, header.WorkName},
        {"ファイル名", {5580, 480, 3015, 495}, {5760, 720, 2775, 255}, header.FileName},
        {"作成日", {8580, 480, 2235, 495}, {8700, 720, 2055, 255}, header.Date},
    };
    for (const auto& f : fields) {
        canvas.rectangle({f.box.left, f.box.top}, {f.box.right(), f.box.bottom()}, CanvasBlack,
                         false);
        canvas.text({f.box.left + 30, f.box.top + 15}, QString::fromUtf8(f.caption), CaptionFont,
                    CanvasBlack);
        canvas.text({f.value.left, f.value.top}, f.text, ValueFont, CanvasBlack);
    }
}

void DrawPhotos(Canvas& canvas, const SheetPhotos& photos) {
    canvas.rectangle({1200, 1020}, {1200 + 9615, 1020 + 2895}, CanvasBlack, false);
    if (!photos.shown) return;
    const SheetBox boxes[] = {
        {1380, 1080, 2895, 2655}, {4440, 1080, 2955, 2655}, {7560, 1080, 3075, 2655}};
    for (size_t k = 0; k < 3; ++k) {
        if (photos.images[k].isNull()) continue;
        DrawFittedPicture(canvas, {boxes[k].left, boxes[k].top},
                          {boxes[k].right(), boxes[k].bottom()}, photos.images[k]);
    }
}

}  // namespace

QString AssemblyHeaderText() {
    return QStringLiteral("材料名") + QString(6, u' ') + QStringLiteral("長さ") + QString(5, u' ') +
           QStringLiteral("本数") + QString(4, u' ');
}

QString AssemblyPrintHeaderText() {
    return QString(10, u' ') + QStringLiteral("材料名") + QString(7, u' ') +
           QStringLiteral("　長さ") + QString(6, u' ') + QStringLiteral("　本数 ");
}

QString PartNumberText(int partNumber) {
    return RightAligned(QString::number(partNumber), 3);
}

QString AssemblyRowText(const Document& doc, const PartsTableEntry& entry) {
    // As wide as the longest length of the table needs (600.5, 12345), so that the columns of all
    // rows line up, on paper too, where each row is right-aligned as a whole.
    int lengthWidth = 4;
    for (int i = 1; i <= std::clamp(doc.PartsCount, 0, MaxPieces); ++i)
        lengthWidth =
            std::max(lengthWidth, int(PlainNumber(doc.PartsTable[size_t(i)].Sample.Length).size()));
    return LeftField(MaterialOf(doc, entry.Sample).Name, 8) + QStringLiteral("  ") +
           RightAligned(PlainNumber(entry.Sample.Length), lengthWidth) + QStringLiteral("mm ") +
           RightAligned(PlainNumber(entry.Quantity), 4) + QStringLiteral("本 ");
}

AssemblySheetLayout LayOutAssemblySheet(const Document& doc, const ColorTable& colours) {
    AssemblySheetLayout layout;
    const int parts = std::clamp(doc.PartsCount, 0, MaxPieces);
    const int columns = parts / PartsPerColumn + 1;
    for (int c = 0; c < columns; ++c)
        layout.headers.push_back({ColumnHeader(c), AssemblyHeaderText(), HeaderGrey, CanvasBlack});

    double bottom = HeaderTop + CellHeight;
    for (int i = 1; i <= parts; ++i) {
        const int column = i / PartsPerColumn;
        const int line = column == 0 ? i : i - column * PartsPerColumn + 1;
        const SheetBox header = ColumnHeader(column);
        const double y = header.top + line * RowPitch;
        const ColorRow& colour = colours[size_t(PartColourRow(i))];
        AssemblyRow row;
        row.partNumber = i;
        row.colourCell = {{header.left - ColourCellWidth, y, ColourCellWidth, CellHeight},
                          QString::number(i),
                          colour.ColorBack,
                          PartTextColour(colour)};
        row.textCell = {{header.left, y, CellWidth, CellHeight},
                        AssemblyRowText(doc, doc.PartsTable[size_t(i)]),
                        RowGrey,
                        CanvasBlack};
        bottom = std::max(bottom, y + CellHeight);
        layout.rows.push_back(std::move(row));
    }
    layout.height = bottom + BottomMargin;
    return layout;
}

void DrawAssemblySheet(const AssemblySheetLayout& layout, const SheetHeader& header,
                       const SheetPhotos& photos, Canvas& canvas) {
    DrawTitle(canvas);
    DrawHeader(canvas, header);
    DrawPhotos(canvas, photos);
    for (const AssemblyCell& cell : layout.headers) DrawTableCell(canvas, cell);
    for (const AssemblyRow& row : layout.rows) {
        DrawColourCell(canvas, row.colourCell);
        DrawTableCell(canvas, row.textCell);
    }
}

}  // namespace kizamo
