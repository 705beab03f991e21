// The further stock lengths the batch modes' cheapest plan may use.
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "output/plan/StockOffers.h"

namespace kizamo {

// With --cheapest among `options`, the offers of --stock FILE or else of the application folder's
// stock.sys (none when that is missing); broken records are told about on standard error.
// Nothing, with `message` saying why, when --stock names no file.
std::optional<std::vector<StockOffer>> BatchOffers(const QHash<QString, QString>& options,
                                                   const QString& appFolder, QString& message);

}  // namespace kizamo
