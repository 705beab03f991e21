// Catalogue lines with tab-separated fields followed by the piece list lines.
#include "model/DrawingListing.h"

#include <QFileInfo>
#include <memory>

#include "model/DrawingFile.h"
#include "model/NumberFormat.h"
#include "model/Settings.h"
#include "model/WholeMillimetres.h"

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

ListingResult ListDrawingFile(const QString& path, const QString& appFolder) {
    auto doc = std::make_unique<Document>();
    const DrawingReadResult read = ReadDrawingFile(path, *doc);
    if (!read.ok) return {1, {}, read.message + QLatin1Char('\n')};

    QStringList repairs = read.repairs;
    QString warnings;
    if (doc->CatalogueCount == 0) {
        if (!appFolder.isEmpty() &&
            !LoadDefaultCatalogue(appFolder, doc->Catalogue, doc->CatalogueCount))
            warnings += UnreadableDefaultCatalogueMessage() + QLatin1Char('\n');
        if (doc->CatalogueCount == 0) SetBuiltInCatalogue(doc->Catalogue, doc->CatalogueCount);
        repairs += RepairPieceReferences(*doc);
    }
    RoundPiecesToWholeMillimetres(*doc);
    ListingResult result{0, DrawingListing(*doc), warnings};
    if (!repairs.isEmpty())
        result.err += RepairMessage(repairs, QFileInfo(path).fileName()) + QLatin1Char('\n');
    return result;
}

}  // namespace kizamo
