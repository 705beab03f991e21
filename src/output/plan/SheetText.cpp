// Full-width fields, sheet number formats, header values and cost lines.
#include "output/plan/SheetText.h"

#include <cmath>

#include "model/NumberFormat.h"

namespace kizamo {
namespace {

// Full-width forms of the half-width katakana U+FF61..U+FF9F, in order.
constexpr char16_t WideKatakana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    u"マミムメモヤユヨラリルレロワン゛゜";
static_assert(std::size(WideKatakana) - 1 == 0xFF9F - 0xFF61 + 1);

// A full-width kana followed by a half-width sound mark becomes one composed kana where there is
// one (ｶﾞ → ガ, ﾊﾟ → パ), as the system's width conversion gives it.
bool Compose(QString& wide, char16_t mark) {
    if (wide.isEmpty()) return false;
    const char16_t combining = mark == 0xFF9E ? 0x3099 : 0x309A;
    const QString composed =
        (QString(wide.back()) + QChar(combining)).normalized(QString::NormalizationForm_C);
    if (composed.size() != 1) return false;
    wide.back() = composed.front();
    return true;
}

QString ToFullWidth(QStringView text) {
    QString wide;
    wide.reserve(text.size());
    char16_t previous = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ') {
            wide.append(QChar(0x3000));
        } else if (u >= 0x21 && u <= 0x7E) {
            wide.append(QChar(char16_t(u - 0x21 + 0xFF01)));
        } else if (u >= 0xFF61 && u <= 0xFF9F) {
            const bool soundMark = u == 0xFF9E || u == 0xFF9F;
            const bool afterKana = previous >= 0xFF66 && previous <= 0xFF9D;
            if (!(soundMark && afterKana && Compose(wide, u)))
                wide.append(QChar(WideKatakana[u - 0xFF61]));
        } else {
            wide.append(c);
        }
        previous = u;
    }
    return wide;
}

}  // namespace

QString WideRightField(QStringView text, int columns) {
    columns = std::max(0, columns);
    const QString wide = ToFullWidth(QString(columns, u' ') + text.toString());
    const qsizetype keep = static_cast<qsizetype>(std::nearbyint(columns / 2.0));
    QString field = wide.right(keep);
    // Never start with the second half of a character outside the basic plane.
    if (!field.isEmpty() && field.front().isLowSurrogate()) field.front() = QChar(0x3000);
    return field;
}

QString SheetDigits(double value, QStringView pattern) {
    return FormatDigits(value, pattern, HalfRounding::AwayFromZero);
}

QString SizeText(const ZairyoRecord& material) {
    return SheetDigits(material.Thickness, u"###0") + QStringLiteral("mm×") +
           SheetDigits(material.Width, u"###0") + QStringLiteral("mm");
}

QString TrimmedName(const ZairyoRecord& material) {
    return material.Name.trimmed();
}

QString CutLabel(int partNumber, double length) {
    return QStringLiteral("(") + SheetDigits(partNumber, u"##0") + QStringLiteral(") ") +
           PlainNumber(length);
}

QString StockLengthText(double stockLength) {
    return QStringLiteral("定尺 ") + PlainNumber(stockLength);
}

QString OffcutText(double offcut) {
    if (!(offcut > 0)) return {};
    return QStringLiteral("端材 ") + PlainNumber(offcut);
}

SheetHeader MakeSheetHeader(const Document& doc, const QDateTime& when) {
    return {.WorkName = doc.Title(),
            .FileName = doc.FileName.isEmpty() ? QStringLiteral("None") : doc.FileName,
            .Date = when.toString(QStringLiteral(" yyyy/MM/dd")) +
                    when.toString(QStringLiteral(" HH:mm"))};
}

QString CostCaption() {
    return QStringLiteral(" 材料代　(材料マスターの単価を元に算出しています。)");
}

namespace {

QString CostLineOf(const QString& name, qint64 price, int bars, qint64 cost) {
    return QStringLiteral("[") + WideRightField(name, 26) + QStringLiteral("]") +
           WideRightField(SheetDigits(double(price), u"##,##0"), 10) + QStringLiteral(" * ") +
           WideRightField(SheetDigits(bars, u"##,##0"), 7) + QStringLiteral(" = ") +
           WideRightField(SheetDigits(double(cost), u"#,###,##0"), 11);
}

}  // namespace

QString CostLine(const MaterialGroup& group) {
    return CostLineOf(group.Material.Name, group.Price, group.BarCount, group.Cost);
}

QStringList CostLines(const MaterialGroup& group) {
    if (group.OfferCosts.empty()) return {CostLine(group)};
    QStringList lines;
    for (const MaterialGroup::OfferCost& offer : group.OfferCosts) {
        const QString stock = (offer.Leftover ? LeftoverLabel + u' ' : QString()) +
                              PlainNumber(offer.Stock);
        lines << CostLineOf(TrimmedName(group.Material) + u' ' + stock, offer.Price, offer.Bars,
                            offer.Cost);
    }
    return lines;
}

QString ScreenRuleLine() {
    return QString(65, u'-');
}

QString PrintRuleLine() {
    return WideRightField(QString(65, u'-'), 66);
}

QString ScreenTotalLine(double totalCost) {
    return WideRightField(QStringLiteral("材料代合計 ") + SheetDigits(totalCost, u"#,###,##0"), 64);
}

QString PrintTotalLine(double totalCost) {
    return WideRightField(QStringLiteral("材料代合計 ￥") + SheetDigits(totalCost, u"#,###,##0"),
                          64);
}

QString UnplacedNote(const CuttingPlan& plan) {
    if (plan.Unplaced.empty()) return {};
    return QStringLiteral("※ 材料が%1本を超えるため、木材%2本は載せていません。")
        .arg(MaxStockBars)
        .arg(plan.Unplaced.size());
}

QStringList PlanNotes(const CuttingPlan& plan) {
    QStringList notes;
    const PlanOptions& options = plan.Options;
    if (options.cheapest) {
        const QString saved =
            plan.CostSaved > 0 ? QStringLiteral("通常の取り方より%1円安い")
                                     .arg(SheetDigits(plan.CostSaved, u"#,###,##0"))
                               : QStringLiteral("通常の取り方と同じ値段");
        const QString proof = plan.ProvenOptimal
                                  ? QStringLiteral("最安（証明済み）")
                                  : QStringLiteral("制限時間内の最安（未証明）、下限 %1円")
                                        .arg(SheetDigits(plan.LowerBoundCost, u"#,###,##0"));
        notes << QStringLiteral("いちばん安く: ") + saved + QStringLiteral("　") + proof;
    } else if (options.fewestBars) {
        const QString saved = plan.BarsSaved > 0
                                  ? QStringLiteral("通常の取り方より%1本・%2円少ない")
                                        .arg(plan.BarsSaved)
                                        .arg(SheetDigits(plan.CostSaved, u"#,###,##0"))
                                  : QStringLiteral("通常の取り方と同じ本数");
        const QString proof = plan.ProvenOptimal ? QStringLiteral("最適（証明済み）")
                                                 : QStringLiteral("制限時間内の最良（未証明）");
        notes << QStringLiteral("本数最少: ") + saved + QStringLiteral("　") + proof;
    }
    if (options.kerf > 0 || options.trim > 0)
        notes << QStringLiteral("刃厚 %1mm・端落とし %2mm を見込んでいます")
                     .arg(PlainNumber(options.kerf), PlainNumber(options.trim));
    return notes;
}

}  // namespace kizamo
