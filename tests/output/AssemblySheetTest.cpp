// The assembly drawing through the recording canvas: the row texts, the window's table in columns
// without overlap, the photos, and the print with its photo squares and page breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "output/sheets/AssemblyPrint.h"
#include "output/sheets/AssemblySheet.h"
#include "output/PlanDrawing.h"
#include "support/RecordingCanvas.h"

using namespace kizamo;
using test::PlanDrawing;
using Kind = CanvasCall::Kind;

namespace {

constexpr double A4Width = 11906;
constexpr double A4Height = 16838;

const SheetHeader Header{"本棚", "本棚.dtf", " 2024/05/01 09:30"};

// `parts` parts of material "2×4", lengths 100, 110, ... so that each is its own part.
PlanDrawing Parts(int parts) {
    PlanDrawing d;
    d.material(0, "2×4", 1820);
    for (int i = 0; i < parts; ++i) d.piece(0, 100 + 10 * i);
    d.doc->FileName = "本棚.dtf";
    SortAndNumberParts(*d.doc);
    return d;
}

ColorTable Colours() {
    ColorTable colours{};
    SetBuiltInColors(colours);
    return colours;
}

RgbaImage Photo(Argb colour) {
    return RgbaImage(8, 6, colour);
}

std::optional<CanvasCall> FindText(const RecordingCanvas& page, const QString& text) {
    for (const CanvasCall& call : page.calls)
        if (call.kind == Kind::Text && call.text == text) return call;
    return std::nullopt;
}

bool Overlap(const SheetBox& a, const SheetBox& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

TEST(AssemblyRowText, PadsCutsAndAlignsTheFields) {
    const struct {
        const char* name;
        double length;
        int quantity;
        const char* row;
    } cases[] = {
        {"2×4", 600, 2, "2×4        600mm    2本 "},
        {"ABCDEFGHIJ", 1820, 12, "ABCDEFGH  1820mm   12本 "},
        // A number longer than its field keeps every digit.
        {"1×4", 12345, 1, "1×4       12345mm    1本 "},
        {"1×4", 600.5, 1, "1×4       600.5mm    1本 "},
    };
    for (const auto& c : cases) {
        PlanDrawing d;
        d.material(0, c.name, 1820);
        const PartsTableEntry entry{WoodPiece{.Length = c.length}, c.quantity};
        EXPECT_EQ(AssemblyRowText(*d.doc, entry), QString::fromUtf8(c.row)) << c.name;
    }
    EXPECT_EQ(AssemblyHeaderText(), "材料名      長さ     本数    ");
    EXPECT_EQ(AssemblyPrintHeaderText().size(), 33);
    EXPECT_EQ(PartNumberText(7), "  7");
}

// A length longer than its field widens the field of every row: the names, lengths and counts
// stay in their columns in the window and on paper, where each row is right-aligned as a whole.
TEST(AssemblySheet, KeepsTheColumnsWhenALengthIsLongerThanItsField) {
    PlanDrawing d;
    d.material(0, "2×4", 1820);
    for (double length : {12345.0, 1387.5, 1275.0, 80.0}) d.piece(0, length);
    SortAndNumberParts(*d.doc);
    const AssemblySheetLayout layout = LayOutAssemblySheet(*d.doc, Colours());
    ASSERT_EQ(layout.rows.size(), 4u);
    EXPECT_EQ(layout.rows[0].textCell.text, "2×4        12345mm    1本 ");
    EXPECT_EQ(layout.rows[3].textCell.text, "2×4           80mm    1本 ");
    RecordingCanvas page(A4Width, A4Height);
    ASSERT_TRUE(PrintAssemblySheet(*d.doc, Colours(), Header, SheetPhotos{}, page));
    for (const AssemblyRow& row : layout.rows) {
        SCOPED_TRACE(row.partNumber);
        EXPECT_EQ(row.textCell.text.indexOf("mm"), layout.rows[0].textCell.text.indexOf("mm"));
        const auto printed = FindText(page, WideRightField(row.textCell.text, 52));
        ASSERT_TRUE(printed);
        EXPECT_TRUE(printed->text.contains(QStringLiteral("２×４")));  // not cut at the left
    }
}

TEST(LayOutAssemblySheet, PutsElevenPartsInTheFirstColumnAndTwelveInEachOther) {
    const PlanDrawing d = Parts(30);
    const ColorTable colours = Colours();
    const AssemblySheetLayout layout = LayOutAssemblySheet(*d.doc, colours);
    ASSERT_EQ(layout.rows.size(), 30u);
    ASSERT_EQ(layout.headers.size(), 3u);
    EXPECT_EQ(layout.headers[1].box.left, 6405);
    EXPECT_EQ(layout.headers[1].box.top, 4080);
    EXPECT_EQ(layout.headers[1].text, AssemblyHeaderText());

    const struct {
        int part;
        double left;
        double top;
    } places[] = {
        {1, 1500, 4080 + 316},
        {11, 1500, 4080 + 11 * 316},  // the last row of the first column
        {12, 6405, 4080 + 316},       // the top of the second
        {23, 6405, 4080 + 12 * 316},
        {24, 1500, layout.headers[2].box.top + 316},  // a third column under the first
        {30, 1500, layout.headers[2].box.top + 7 * 316},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.part);
        const AssemblyRow& row = layout.rows[size_t(p.part - 1)];
        EXPECT_EQ(row.partNumber, p.part);
        EXPECT_EQ(row.textCell.box.left, p.left);
        EXPECT_EQ(row.textCell.box.top, p.top);
        EXPECT_EQ(row.colourCell.box.left, p.left - 315);
        EXPECT_EQ(row.colourCell.box.width, 315);
        EXPECT_EQ(row.colourCell.back, colours[size_t(p.part)].ColorBack);
        EXPECT_EQ(row.colourCell.fore, PartTextColour(colours[size_t(p.part)]));
        EXPECT_EQ(row.colourCell.text, QString::number(p.part));
        EXPECT_EQ(row.textCell.text, AssemblyRowText(*d.doc, d.doc->PartsTable[size_t(p.part)]));
    }

    // No cell covers another, and the sheet reaches below the last one.
    std::vector<SheetBox> cells;
    for (const AssemblyCell& header : layout.headers) cells.push_back(header.box);
    for (const AssemblyRow& row : layout.rows) {
        cells.push_back(row.colourCell.box);
        cells.push_back(row.textCell.box);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_LE(cells[i].right(), AssemblySheetWidth);
        EXPECT_LT(cells[i].bottom(), layout.height);
        for (size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(Overlap(cells[i], cells[j])) << i << " and " << j;
    }
}

TEST(DrawAssemblySheet, DrawsThePhotosOnlyWithTheFirstAndEveryRowInItsColours) {
    const PlanDrawing d = Parts(3);
    const ColorTable colours = Colours();
    const AssemblySheetLayout layout = LayOutAssemblySheet(*d.doc, colours);

    SheetPhotos photos;
    photos.images = {Photo(MakeRgb(255, 0, 0)), RgbaImage(), Photo(MakeRgb(0, 0, 255))};
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        photos.shown = shown;
        RecordingCanvas canvas(AssemblySheetWidth, layout.height);
        DrawAssemblySheet(layout, Header, photos, canvas);

        const auto pictures = canvas.ofKind(Kind::Picture);
        ASSERT_EQ(pictures.size(), shown ? 2u : 0u);
        if (shown) {
            // The 8 × 6 photos keep their shape: as wide as their boxes, centred down them.
            const double h0 = 2895 * 6 / 8.0, h2 = 3075 * 6 / 8.0;
            EXPECT_EQ(pictures[0].points[0], (CanvasPoint{1380, 1080 + (2655 - h0) / 2}));
            EXPECT_EQ(pictures[0].points[1], (CanvasPoint{1380 + 2895, 1080 + (2655 + h0) / 2}));
            EXPECT_EQ(pictures[1].points[0], (CanvasPoint{7560, 1080 + (2655 - h2) / 2}));
        }
        EXPECT_TRUE(FindText(canvas, "組み図"));
        EXPECT_TRUE(FindText(canvas, "本棚"));
        EXPECT_TRUE(FindText(canvas, "本棚.dtf"));
        EXPECT_TRUE(FindText(canvas, " 2024/05/01 09:30"));
        for (const AssemblyRow& row : layout.rows) {
            const auto number = FindText(canvas, row.colourCell.text);
            ASSERT_TRUE(number);
            EXPECT_EQ(number->colour, row.colourCell.fore);
            EXPECT_TRUE(FindText(canvas, row.textCell.text));
            const auto fills = canvas.ofKind(Kind::Rectangle);
            EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const CanvasCall& c) {
                return c.filled && c.colour == row.colourCell.back &&
                       c.points[0] == CanvasPoint{row.colourCell.box.left, row.colourCell.box.top};
            }));
        }
    }
}

// The rows of a print: each part's number and text call, in drawing order.
struct PrintedRow {
    CanvasCall number;
    CanvasCall text;
};
std::vector<PrintedRow> PrintedRows(const RecordingCanvas& page, const Document& doc) {
    std::vector<PrintedRow> rows;
    for (int i = 1; i <= doc.PartsCount; ++i) {
        const auto text =
            FindText(page, WideRightField(AssemblyRowText(doc, doc.PartsTable[i]), 52));
        const auto number = FindText(page, WideRightField(PartNumberText(i), 4));
        if (!text || !number) {
            ADD_FAILURE() << "part " << i << " was not printed";
            return rows;
        }
        rows.push_back({*number, *text});
    }
    return rows;
}

TEST(PrintAssemblySheet, PrintsEveryPartUnderTheTitleAndThePhotos) {
    const PlanDrawing d = Parts(30);
    const ColorTable colours = Colours();
    SheetPhotos photos;
    photos.shown = true;
    photos.images = {Photo(MakeRgb(255, 0, 0)), RgbaImage(), Photo(MakeRgb(0, 0, 255))};
    RecordingCanvas page(A4Width, A4Height);
    ASSERT_TRUE(PrintAssemblySheet(*d.doc, colours, Header, photos, page));
    EXPECT_EQ(page.pageCount(), 1);
    EXPECT_EQ(page.calls.back().kind, Kind::EndDocument);

    const auto title = FindText(page, "組み図");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->points[0].y, 210);
    EXPECT_TRUE(FindText(page, "作品名 本棚"));
    EXPECT_TRUE(FindText(page, "ﾌｧｲﾙ名 本棚.dtf"));

    // Photos 1 and 3 in framed a × a squares, a = (W - 1400) / 3, as wide as the square and
    // centred down it, so that they keep their shape; photo 2 is missing: an empty frame.
    const double a = (A4Width - 1400) / 3;
    const auto pictures = page.ofKind(Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].points[0], (CanvasPoint{720, 975 + a / 8}));
    EXPECT_EQ(pictures[0].points[1], (CanvasPoint{720 + a, 975 + a - a / 8}));
    EXPECT_EQ(pictures[1].points[0], (CanvasPoint{720 + 2 * a + 100, 975 + a / 8}));
    const auto rectangles = page.ofKind(Kind::Rectangle);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(std::any_of(rectangles.begin(), rectangles.end(), [&](const CanvasCall& c) {
            return !c.filled && c.points[0] == CanvasPoint{720 + k * (a + 50), 975} &&
                   c.points[1] == CanvasPoint{720 + k * (a + 50) + a, 975 + a};
        })) << k;

    // Every row a line further down, the number in the part's text colour (readable over its
    // colour box) over that box.
    const double lh = 9 * 20, y0 = a + 1180, c1 = 2 * 12 * 20;
    const std::vector<PrintedRow> rows = PrintedRows(page, *d.doc);
    ASSERT_EQ(rows.size(), 30u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double y = y0 + double(i + 1) * lh;
        const ColorRow& colour = colours[i + 1];
        EXPECT_EQ(rows[i].number.points[0], (CanvasPoint{625, y}));
        EXPECT_EQ(rows[i].number.colour, PartTextColour(colour));
        EXPECT_EQ(rows[i].text.points[0], (CanvasPoint{625 + c1, y}));
        EXPECT_TRUE(std::any_of(rectangles.begin(), rectangles.end(),
                                [&](const CanvasCall& c) {
                                    return c.filled && c.colour == colour.ColorBack &&
                                           c.points[0] == CanvasPoint{620, y};
                                }))
            << "colour box of part " << i + 1;
    }
}

// Parts past the colour table's first 21 rows have colours of their own, and their numbers stay
// readable on them, in the window and on paper; so do those of a row the user made one colour.
TEST(AssemblySheet, ShowsEveryPartNumberReadablyInItsOwnColour) {
    const PlanDrawing d = Parts(23);
    ColorTable colours = Colours();
    colours[5] = {0x808080, 0x808080};
    const AssemblySheetLayout layout = LayOutAssemblySheet(*d.doc, colours);
    for (const AssemblyRow& row : layout.rows) {
        EXPECT_NE(row.colourCell.fore, row.colourCell.back) << row.partNumber;
        for (const AssemblyRow& other : layout.rows)
            if (other.partNumber < row.partNumber)
                EXPECT_NE(other.colourCell.back, row.colourCell.back)
                    << row.partNumber << " " << other.partNumber;
    }

    RecordingCanvas page(A4Width, A4Height);
    ASSERT_TRUE(PrintAssemblySheet(*d.doc, colours, Header, SheetPhotos{}, page));
    for (const char* number : {"　５", "２１", "２２", "２３"}) {
        const auto text = FindText(page, QString::fromUtf8(number));
        ASSERT_TRUE(text) << number;
        const auto cell = std::find_if(page.calls.begin(), page.calls.end(), [&](auto& c) {
            return c.kind == Kind::Rectangle && c.filled && c.points[0].y == text->points[0].y;
        });
        ASSERT_NE(cell, page.calls.end()) << number;
        EXPECT_NE(text->colour, cell->colour) << number;
    }
}

TEST(PrintAssemblySheet, PrintsNoPhotosWithoutTheFirst) {
    const PlanDrawing d = Parts(2);
    SheetPhotos photos;  // photo 0 missing: photos 1 and 2 are not printed either
    photos.images = {RgbaImage(), Photo(MakeRgb(0, 255, 0)), Photo(MakeRgb(0, 0, 255))};
    RecordingCanvas page(A4Width, A4Height);
    ASSERT_TRUE(PrintAssemblySheet(*d.doc, Colours(), Header, photos, page));
    EXPECT_TRUE(page.ofKind(Kind::Picture).empty());
    for (const CanvasCall& c : page.ofKind(Kind::Rectangle)) EXPECT_NE(c.points[0].y, 975);
}

TEST(PrintAssemblySheet, ContinuesRowsAtTheTopOfANewPageWithTheirBoxes) {
    // On a page 8000 high the rows start at y0 + lh = 4862; row 12 would end at 7022, past
    // 8000 - 1000, and goes to the top of page 2.
    const struct {
        int parts;
        int pages;
    } cases[] = {{11, 1}, {12, 2}, {40, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        const PlanDrawing d = Parts(c.parts);
        const ColorTable colours = Colours();
        RecordingCanvas page(A4Width, 8000);
        ASSERT_TRUE(PrintAssemblySheet(*d.doc, colours, Header, SheetPhotos{}, page));
        EXPECT_EQ(page.pageCount(), c.pages);
        const std::vector<PrintedRow> rows = PrintedRows(page, *d.doc);
        ASSERT_EQ(rows.size(), size_t(c.parts));
        EXPECT_EQ(rows[10].text.page, 1);
        EXPECT_EQ(rows[10].text.points[0].y, 4862 + 10 * 180);
        if (c.parts < 12) {
            EXPECT_FALSE(FindText(page, "1 / 1"));
            continue;
        }
        EXPECT_EQ(rows[11].text.page, 2);
        EXPECT_EQ(rows[11].text.points[0].y, 1000);
        EXPECT_EQ(rows.back().text.points[0].y, 1000 + (c.parts - 12) * 180);
        // Page 1 has the title, page 2 a header line with the page number; its rows keep their
        // colour boxes.
        EXPECT_EQ(FindText(page, "組み図")->page, 1);
        EXPECT_EQ(FindText(page, "1 / 2")->page, 1);
        EXPECT_EQ(FindText(page, "組み図　本棚")->page, 2);
        EXPECT_EQ(FindText(page, "2 / 2")->page, 2);
        const auto rectangles = page.ofKind(Kind::Rectangle);
        EXPECT_TRUE(std::any_of(rectangles.begin(), rectangles.end(), [&](const CanvasCall& r) {
            return r.page == 2 && r.filled && r.colour == colours[12].ColorBack &&
                   r.points[0] == CanvasPoint{620, 1000};
        }));
        // Nothing is drawn below the page's last row line.
        for (const CanvasCall& call : page.calls)
            if (!call.points.empty()) EXPECT_LE(call.points[0].y, 8000 - 1000);
    }
}

}  // namespace
