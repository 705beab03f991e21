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

// The offers of one material (by its catalogue Name), in file order.
std::vector<StockOffer> OffersOf(const std::vector<StockOffer>& offers, const QString& material);

}  // namespace kizamo
