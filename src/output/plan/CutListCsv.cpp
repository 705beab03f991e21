// Cut list and bar list rows, and the CSV file they are written as.
#include "output/plan/CutListCsv.h"

#include "model/NumberFormat.h"
#include "output/plan/SheetText.h"

namespace kizamo {
namespace {

QString QuotedField(const QString& field) {
    const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
                       field.contains(u'\n');
    if (!quote) return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString MaterialName(const ZairyoRecord& material) {
    return SpreadsheetText(TrimmedName(material));
}

}  // namespace

QStringList CutListColumns() {
    return {QStringLiteral("部品番号"), QStringLiteral("材料"), QStringLiteral("厚み"),
            QStringLiteral("幅"),       QStringLiteral("長さ"), QStringLiteral("定尺材"),
            QStringLiteral("何本目"),   QStringLiteral("位置")};
}

QStringList BarListColumns() {
    return {QStringLiteral("定尺材"), QStringLiteral("材料"), QStringLiteral("定尺"),
            QStringLiteral("端材"), QStringLiteral("定尺超過")};
}

QString SpreadsheetText(const QString& text) {
    if (text.isEmpty()) return text;
    const QChar first = text.front();
    const bool formula = first == u'=' || first == u'+' || first == u'-' || first == u'@' ||
                         first == u'\t' || first == u'\r';
    return formula ? u'\'' + text : text;
}

QByteArray CsvFile(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& field : row) fields << QuotedField(field);
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray CutListCsv(const CuttingPlan& plan, const Document& doc) {
    QList<QStringList> rows{CutListColumns()};
    std::vector<int> barsOfGroup(plan.Groups.size(), 0);
    for (size_t n = 0; n < plan.Bars.size(); ++n) {
        const StockBar& bar = plan.Bars[n];
        const MaterialGroup& group = plan.Groups[size_t(bar.Group)];
        const int ofMaterial = ++barsOfGroup[size_t(bar.Group)];
        for (const PlacedCut& cut : bar.Cuts)
            rows << QStringList{QString::number(cut.PartNumber),
                                MaterialName(group.Material),
                                PlainNumber(group.Material.Thickness),
                                PlainNumber(group.Material.Width),
                                PlainNumber(cut.Length),
                                QString::number(n + 1),
                                QString::number(ofMaterial),
                                PlainNumber(cut.Offset)};
    }
    for (int piece : plan.Unplaced) {
        const WoodPiece* p = piece >= 1 && piece <= PiecesInTable(doc)
                                 ? &doc.Pieces[static_cast<size_t>(piece)]
                                 : nullptr;
        if (!p) continue;
        const ZairyoRecord& material = MaterialOf(doc, *p);
        const int part = size_t(piece) < plan.PartNumbers.size()
                             ? plan.PartNumbers[static_cast<size_t>(piece)]
                             : p->PartNumber;
        rows << QStringList{QString::number(part),
                            MaterialName(material),
                            PlainNumber(material.Thickness),
                            PlainNumber(material.Width),
                            PlainNumber(p->Length),
                            QString(),
                            QString(),
                            QString()};
    }
    return CsvFile(rows);
}

QByteArray BarListCsv(const CuttingPlan& plan) {
    QList<QStringList> rows{BarListColumns()};
    for (size_t n = 0; n < plan.Bars.size(); ++n) {
        const StockBar& bar = plan.Bars[n];
        const MaterialGroup& group = plan.Groups[size_t(bar.Group)];
        rows << QStringList{QString::number(n + 1), MaterialName(group.Material),
                            PlainNumber(bar.Stock), PlainNumber(bar.Offcut),
                            bar.TooLong ? QStringLiteral("1") : QStringLiteral("0")};
    }
    return CsvFile(rows);
}

}  // namespace kizamo
