// stock.sys in the application folder: further stock lengths a material can be bought in, and the
// leftover pieces on the shelf, one record per offer: "material name",length,price,count.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kizamo {

inline const QString StockOffersFileName = QStringLiteral("stock.sys");
// Longer than any stock a shop sells or a shelf holds: a typing slip.
constexpr double MaxOfferLength = 100000;
constexpr qint64 MaxOfferPrice = 99999999;
constexpr int MaxOfferCount = 9999;
// The count of an offer a shop sells as many of as are needed.
constexpr int UnlimitedCount = -1;

struct StockOffer {
    QString Material;  // matched against a catalogue Name, both without surrounding blanks
    double Length = 0;
    qint64 Price = 0;  // whole yen
    int Count = UnlimitedCount;  // how many are on hand; UnlimitedCount for a shop's offer
    bool unlimited() const { return Count < 0; }
    bool operator==(const StockOffer&) const = default;
};

struct StockOffersRead {
    std::vector<StockOffer> Offers;  // the records that could be read, in file order
    QStringList Messages;            // one per record skipped, and one for a file unreadable
};

// The offers of stock.sys; none when it is missing. A record that is not a name followed by a
// length above 0, a price and a count of 0 or more (or -1) is skipped with a message naming its
// line.
StockOffersRead ReadStockOffers(const QString& appFolder);
// The same from a file of any name.
StockOffersRead ReadStockOffersFile(const QString& path);
// Replaces stock.sys once the new one is complete; false when it could not be written.
bool WriteStockOffers(const QString& appFolder, const std::vector<StockOffer>& offers);

// The four boxes of the "定尺と残材" dialog as typed.
struct OfferBoxes {
    QString Material;  // "材料"
    QString Length;    // "長さ mm"
    QString Price;     // "単価 円"
    QString Count;     // "本数": empty for as many as are needed
};
struct OfferCheck {
    QString refusal;  // not empty: the first fault found, to be shown; nothing may be stored
    StockOffer offer;
    bool ok() const { return refusal.isEmpty(); }
};
// Refuses, in this order: no material; a material that is not in `catalogueNames` (names
// compared without surrounding blanks); a length, price or count that is not a plain number (a
// minus sign told apart); a length of 0 or above MaxOfferLength; a price or count that is not
// whole or too large. Otherwise gives the offer, with the trimmed name.
OfferCheck CheckOfferInput(const OfferBoxes& boxes, const QStringList& catalogueNames);
// The box texts for `offer`, numbers written plainly.
OfferBoxes BoxesOf(const StockOffer& offer);

// The offers of one material (by its catalogue Name), in file order.
std::vector<StockOffer> OffersOf(const std::vector<StockOffer>& offers, const QString& material);

}  // namespace kizamo
