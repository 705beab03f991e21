// stock.sys: one record per line, each read on its own so that a broken line costs only itself.
#include "output/plan/StockOffers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QRegularExpression>

#include "model/NumberFormat.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/Settings.h"
#include "model/TextFile.h"
#include "output/plan/PlanSettings.h"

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

// The whole text as a number: digits with at most one point, no sign, no unit, no exponent;
// full-width digits as an input method types them.
std::optional<double> PlainValue(const QString& text) {
    const QString plain = HalfWidthNumber(text);
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9}\\.?\\d*|\\.\\d+)$"));
    if (!pattern.match(plain).hasMatch()) return std::nullopt;
    return plain.toDouble();
}

QString NumberRefusal(const QString& text, const QString& label) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'-') || trimmed.startsWith(u'－'))
        return QStringLiteral("「%1」にマイナスの数は使えません。").arg(label);
    return QStringLiteral("「%1」には数字だけを入れてください。").arg(label);
}

}  // namespace

OfferCheck CheckOfferInput(const OfferBoxes& boxes, const QStringList& catalogueNames) {
    const QString name = boxes.Material.trimmed();
    if (name.isEmpty()) return {QStringLiteral("材料を選びましょう。"), {}};
    const bool known = std::any_of(catalogueNames.begin(), catalogueNames.end(),
                                   [&](const QString& entry) { return entry.trimmed() == name; });
    if (!known)
        return {QStringLiteral("「%1」は材料の登録にありません。先に「材料の登録・変更」で登録しましょう。")
                    .arg(name),
                {}};
    OfferCheck check;
    check.offer.Material = name;
    const std::optional<double> length = PlainValue(boxes.Length);
    if (!length) return {NumberRefusal(boxes.Length, QStringLiteral("長さ")), {}};
    if (*length <= 0) return {QStringLiteral("定尺や残材の長さを入れましょう。(2440など)"), {}};
    if (*length > MaxOfferLength)
        return {QStringLiteral("長さは%1mmまでです。").arg(MaxOfferLength), {}};
    check.offer.Length = *length;
    const std::optional<double> price = PlainValue(boxes.Price);
    if (!price) return {NumberRefusal(boxes.Price, QStringLiteral("単価")), {}};
    if (*price != std::floor(*price) || *price > double(MaxOfferPrice))
        return {QStringLiteral("「単価」は%1円までの整数で入れてください。").arg(MaxOfferPrice), {}};
    check.offer.Price = qint64(*price);
    if (boxes.Count.trimmed().isEmpty()) {
        check.offer.Count = UnlimitedCount;
        return check;
    }
    const std::optional<double> count = PlainValue(boxes.Count);
    if (!count) return {NumberRefusal(boxes.Count, QStringLiteral("本数")), {}};
    if (*count != std::floor(*count) || *count > MaxOfferCount)
        return {QStringLiteral("「本数」は%1本までの整数で入れてください（空欄は何本でも）。")
                    .arg(MaxOfferCount),
                {}};
    check.offer.Count = int(*count);
    return check;
}

OfferBoxes BoxesOf(const StockOffer& offer) {
    return {offer.Material, PlainNumber(offer.Length), QString::number(offer.Price),
            offer.unlimited() ? QString() : QString::number(offer.Count)};
}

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
