// The offers of stock.sys or of the file --stock names.
#include "app/BatchOffers.h"

#include <QFileInfo>
#include <cstdio>

#include "model/Settings.h"

namespace kizamo {

std::optional<std::vector<StockOffer>> BatchOffers(const QHash<QString, QString>& options,
                                                   const QString& appFolder, QString& message) {
    if (!options.contains(QStringLiteral("cheapest"))) return std::vector<StockOffer>{};
    const bool named = options.contains(QStringLiteral("stock"));
    const QString path = named ? options.value(QStringLiteral("stock"))
                               : AppFilePath(appFolder, StockOffersFileName);
    if (named && !QFileInfo(path).isFile()) {
        message = QStringLiteral("定尺と残材のファイルを読めません: %1").arg(path);
        return std::nullopt;
    }
    StockOffersRead read = ReadStockOffersFile(path);
    for (const QString& text : read.Messages) {
        const QByteArray bytes = (text + u'\n').toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    }
    return std::move(read.Offers);
}

}  // namespace kizamo
