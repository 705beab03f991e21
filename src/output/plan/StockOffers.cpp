// stock.sys: one record per line, each read on its own so that a broken line costs only itself.
#include "output/plan/StockOffers.h"

#include <cmath>
#include <optional>

#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/Settings.h"
#include "model/TextFile.h"

namespace kizamo {
namespace {

std::optional<StockOffer> ReadOfferLine(const QByteArray& line) {
    RecordReader reader(line);
    StockOffer offer;
    offer.Material = reader.readString().trimmed();
    offer.Length = reader.readNumber();
    offer.Price = reader.readInteger(0, MaxOfferPrice);
    offer.Count = static_cast<int>(reader.readInteger(UnlimitedCount, MaxOfferCount));
    const bool lengthOk =
        std::isfinite(offer.Length) && offer.Length > 0 && offer.Length <= MaxOfferLength;
    if (!reader.ok() || !reader.atEnd() || offer.Material.isEmpty() || !lengthOk)
        return std::nullopt;
    return offer;
}

}  // namespace

StockOffersRead ReadStockOffers(const QString& appFolder) {
    return ReadStockOffersFile(AppFilePath(appFolder, StockOffersFileName));
}

StockOffersRead ReadStockOffersFile(const QString& path) {
    StockOffersRead read;
    const FileReadResult file = ReadWholeFile(path, SettingsFileLimit);
    if (file.status == FileReadStatus::Missing) return read;
    if (!file.ok()) {
        read.Messages << QStringLiteral("%1 を読めません。定尺と残材は材料の登録のものだけを使います。")
                             .arg(StockOffersFileName);
        return read;
    }
    const QList<QByteArray> lines = file.bytes.split('\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QByteArray line = lines[k];
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (std::optional<StockOffer> offer = ReadOfferLine(line))
            read.Offers.push_back(std::move(*offer));
        else
            read.Messages << QStringLiteral("%1 の %2 行目を読めません。この行は使いません。")
                                 .arg(StockOffersFileName)
                                 .arg(k + 1);
    }
    return read;
}

bool WriteStockOffers(const QString& appFolder, const std::vector<StockOffer>& offers) {
    RecordWriter w;
    for (const StockOffer& offer : offers) {
        w.string(offer.Material).number(offer.Length).integer(offer.Price).integer(offer.Count);
        w.endRecord();
    }
    return WriteWholeFile(AppFilePath(appFolder, StockOffersFileName), w.bytes()).ok();
}

std::vector<StockOffer> OffersOf(const std::vector<StockOffer>& offers, const QString& material) {
    std::vector<StockOffer> mine;
    const QString name = material.trimmed();
    for (const StockOffer& offer : offers)
        if (offer.Material == name) mine.push_back(offer);
    return mine;
}

}  // namespace kizamo
