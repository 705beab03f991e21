// The printed title, header row and the header line of following pages, shared by the sheets.
#include "output/sheets/PrintedHeader.h"

#include <algorithm>

#include "canvas/Lettering.h"
#include "output/sheets/CuttingPlanSheet.h"

namespace kizamo {
namespace {

constexpr double TitleTop = 200;
constexpr double TitleBottom = 515;
constexpr double HeaderTop = 560;
constexpr double TextInset = 10;  // between a box's frame and its text
constexpr double LineTop = 450;   // the header line of a following page
const CanvasFont TitleFont{ProportionalGothic, 15};
const CanvasFont HeaderFont{ProportionalGothic, 9};

// The widths of the work name's, the file name's and the date's boxes in `room`: each as wide as
// its text where the page allows, the spare room shared out, and the names narrowed (the date
// last) where it does not.
struct HeaderWidths {
    double work, file, date;
};
HeaderWidths ShareHeaderRow(double room, double work, double file, double date) {
    HeaderWidths w{work, file, std::min(date, room / 3)};
    const double rest = room - w.date;
    if (work + file <= rest) {
        const double spare = rest - work - file;
        w.work += spare * 0.6;
        w.file += spare * 0.4;
    } else if (file <= rest / 2) {
        w.work = rest - file;
    } else if (work <= rest / 2) {
        w.file = rest - work;
    } else {
        w.work = w.file = rest / 2;
    }
    return w;
}

}  // namespace

QString PageNumberText(int pageNumber, int pageCount) {
    return QStringLiteral("%1 / %2").arg(pageNumber).arg(pageCount);
}

void PrintTitleAndHeader(Canvas& page, const QString& title, const SheetHeader& header,
                         int pageCount) {
    const double W = page.widthTwips();
    const double right = std::max(PrintedLeft + 1, W - PrintedRightMargin);
    page.rectangle({PrintedLeft, TitleTop}, {right, TitleBottom}, SheetYellow, true);
    page.text({W / 2 - page.textWidth(title, TitleFont) / 2, TitleTop + 10}, title, TitleFont,
              CanvasBlack);
    if (pageCount > 1) {
        const QString count = PageNumberText(1, pageCount);
        const double y = (TitleTop + TitleBottom - page.textHeight(HeaderFont)) / 2;
        page.text({right - 60 - page.textWidth(count, HeaderFont), y}, count, HeaderFont,
                  CanvasBlack);
    }
    page.rectangle({PrintedLeft, TitleTop}, {right, TitleBottom}, CanvasBlack, false);

    const QString texts[] = {QStringLiteral("作品名 ") + header.WorkName,
                             QStringLiteral("ﾌｧｲﾙ名 ") + header.FileName,
                             QStringLiteral("作成日 ") + header.Date};
    double natural[3];
    for (int i = 0; i < 3; ++i) natural[i] = page.textWidth(texts[i], HeaderFont) + 2 * TextInset;
    const HeaderWidths widths =
        ShareHeaderRow(right - PrintedLeft, natural[0], natural[1], natural[2]);
    const double boxWidths[] = {widths.work, widths.file, widths.date};
    double left = PrintedLeft;
    for (int i = 0; i < 3; ++i) {
        // The last box ends at the title box's right edge, whatever rounding left over.
        const double boxRight = i == 2 ? right : left + boxWidths[i];
        page.text({left + TextInset, HeaderTop + 1},
                  Elided(page, texts[i], HeaderFont, boxRight - left - 2 * TextInset), HeaderFont,
                  CanvasBlack);
        page.rectangle({left, HeaderTop}, {boxRight, PrintedHeaderBottom}, CanvasBlack, false);
        left = boxRight;
    }
}

void PrintPageHeaderLine(Canvas& page, const QString& title, const SheetHeader& header,
                         int pageNumber, int pageCount) {
    const double W = page.widthTwips();
    const double right = std::max(PrintedLeft + 1, W - PrintedRightMargin);
    const QString count = PageNumberText(pageNumber, pageCount);
    const double countWidth = page.textWidth(count, HeaderFont);
    const QString left = title + QStringLiteral("　") + header.WorkName;
    page.text({PrintedLeft, LineTop},
              Elided(page, left, HeaderFont, right - PrintedLeft - countWidth - 200), HeaderFont,
              CanvasBlack);
    page.text({right - countWidth, LineTop}, count, HeaderFont, CanvasBlack);
    const double rule = LineTop + page.textHeight(HeaderFont) + 40;
    page.line({PrintedLeft, rule}, {right, rule}, CanvasBlack);
}

}  // namespace kizamo
