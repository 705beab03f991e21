// The assembly drawing on paper, in twips of the page.
#include "output/sheets/AssemblyPrint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/FittedPicture.h"
#include "canvas/Lettering.h"
#include "model/PartsNumbering.h"
#include "output/sheets/AssemblySheet.h"
#include "output/sheets/PrintedHeader.h"

namespace kizamo {
namespace {

const QString Title = QStringLiteral("組み図");

constexpr double PhotosTop = 975;
constexpr double PhotoGap = 50;
constexpr double RowsLeft = PrintedLeft;
constexpr double TextInset = 5;
constexpr int RowColumns = 52;  // the row field: 26 full-width characters

const CanvasFont MeasureFont{FixedGothic, 12};
const CanvasFont RowFont{FixedGothic, 9};

// Where one part's row is printed.
struct RowPlace {
    int part = 0;
    int page = 1;
    double y = 0;
};

// The part number in two full-width characters; from 100 on, three plain digits take their room.
QString NumberField(int part) {
    return part < 100 ? WideRightField(PartNumberText(part), 4) : QString::number(part);
}

// The row field keeps its 52 columns unless a long length needs more, which it then gets whole.
QString RowField(const QString& text) {
    return WideRightField(text, std::max(RowColumns, int(2 * text.size())));
}

}  // namespace

bool PrintAssemblySheet(const Document& doc, const ColorTable& colours, const SheetHeader& header,
                        const SheetPhotos& photos, Canvas& page) {
    page.setScale(page.widthTwips(), page.heightTwips());
    page.setLineWidth(1);
    const double W = page.widthTwips();
    const double H = page.heightTwips();
    const double right = std::max(PrintedLeft + 1, W - PrintedRightMargin);
    const int parts = std::clamp(doc.PartsCount, 0, MaxPieces);
    QStringList rows;
    for (int i = 1; i <= parts; ++i)
        rows << RowField(AssemblyRowText(doc, doc.PartsTable[size_t(i)]));

    // The table as wide as its widest row needs, in a smaller size where the page is narrower.
    const QString headerRow = WideRightField(AssemblyPrintHeaderText(), RowColumns);
    QString widest = headerRow;
    for (const QString& row : rows)
        if (row.size() > widest.size()) widest = row;
    const double c1 = page.textWidth(WideRightField(PartNumberText(1), 4), MeasureFont);
    const CanvasFont rowFont =
        FontToFit(page, widest, RowFont, right - RowsLeft - c1 - 2 * TextInset);
    const double c2 =
        std::max(page.textWidth(WideRightField(QString(RowColumns, u' '), RowColumns), MeasureFont),
                 page.textWidth(widest, rowFont) + 2 * TextInset);
    const double tableRight = std::min(RowsLeft + c1 + c2, right);

    // Three square photos across the page; halves round to even.
    const double a = std::max(0.0, std::nearbyint((W - 1400) / 3));
    const double y0 = a + 1180;
    const double lh = page.textHeight(rowFont);
    std::vector<RowPlace> places;
    int pageCount = 1;
    double y = y0 + lh;
    for (int i = 1; i <= parts; ++i) {
        if (y + lh > H - PrintedBottomMargin && y > LaterPageTop) {
            ++pageCount;
            y = LaterPageTop;
        }
        places.push_back({i, pageCount, y});
        y += lh;
    }

    PrintTitleAndHeader(page, Title, header, pageCount);
    page.rectangle({RowsLeft, PrintedHeaderBottom}, {right, a + 1100}, CanvasBlack, false);
    if (photos.shown) {
        for (size_t k = 0; k < 3; ++k) {
            const CanvasPoint corner{720 + double(k) * (a + PhotoGap), PhotosTop};
            const CanvasPoint opposite{corner.x + a, corner.y + a};
            // Each photo as large as its square allows, with its own proportions; a missing
            // one leaves its square empty.
            if (!photos.images[k].isNull())
                DrawFittedPicture(page, corner, opposite, photos.images[k]);
            page.rectangle(corner, opposite, CanvasBlack, false);
        }
    }

    page.rectangle({RowsLeft, y0}, {RowsLeft + c1, y0 + lh}, CanvasBlack, false);
    page.rectangle({RowsLeft + c1, y0}, {tableRight, y0 + lh}, CanvasBlack, false);
    page.text({RowsLeft + TextInset, y0}, WideRightField(QStringLiteral("   "), 4), rowFont,
              CanvasBlack);
    page.text({RowsLeft + c1 + TextInset, y0}, headerRow, rowFont, CanvasBlack);

    // Each page's boxes go down before its texts, so no box covers a text.
    for (auto first = places.begin(); first != places.end();) {
        const auto end = std::find_if(first, places.end(),
                                      [&](const RowPlace& p) { return p.page != first->page; });
        if (first->page > 1) {
            page.newPage();
            PrintPageHeaderLine(page, Title, header, first->page, pageCount);
        }
        for (auto p = first; p != end; ++p) {
            const ColorRow& colour = colours[size_t(PartColourRow(p->part))];
            page.rectangle({RowsLeft, p->y}, {RowsLeft + c1, p->y + lh}, colour.ColorBack, true);
            page.rectangle({RowsLeft, p->y}, {RowsLeft + c1, p->y + lh}, CanvasBlack, false);
            page.rectangle({RowsLeft + c1, p->y}, {tableRight, p->y + lh}, CanvasBlack, false);
        }
        for (auto p = first; p != end; ++p) {
            const ColorRow& colour = colours[size_t(PartColourRow(p->part))];
            page.text({RowsLeft + TextInset, p->y}, NumberField(p->part), rowFont,
                      PartTextColour(colour));
            page.text({RowsLeft + c1 + TextInset, p->y}, rows[p->part - 1], rowFont, CanvasBlack);
        }
        first = end;
    }
    return page.endDocument();
}

}  // namespace kizamo
