// Catalogue lines with tab-separated fields followed by the piece list lines.
#include "model/DrawingListing.h"

#include "model/DrawingFile.h"
#include "model/NumberFormat.h"

namespace kizamo {

QString DrawingListing(const Document& doc) {
    QString text;
    const int count = qBound(0, doc.CatalogueCount, CatalogueSlots);
    for (int i = 0; i < count; ++i) {
        const ZairyoRecord& entry = doc.Catalogue[static_cast<size_t>(i)];
        const QStringList fields{QString::number(i),           entry.Name,
                                 PlainNumber(entry.Thickness), PlainNumber(entry.Width),
                                 PlainNumber(entry.MaxLength), PlainNumber(entry.UnitPrice)};
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    for (const QString& line : PieceListLines(doc)) text += line + QLatin1Char('\n');
    return text;
}

}  // namespace kizamo
