// The room a piece takes on a stock bar and the check that a bar holds its pieces, in exact units.
#include "output/packing/BarMeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kizamo {

double Allowance(double millimetres) {
    return std::isfinite(millimetres) && millimetres > 0
               ? std::min(millimetres, DecimalUnits::LargestMillimetres)
               : 0;
}

BarMeasure::BarMeasure(const PackingRequest& request)
    : kerf(Allowance(request.kerf)), trim(Allowance(request.trim)) {
    std::vector<double> values = request.lengths;
    values.insert(values.end(), {request.stock, kerf, trim});
    // A bar's sum runs over its pieces and their kerfs, the trim and the stock.
    units = DecimalUnits::For(values, 2 * request.lengths.size() + 4);
    kerfUnits = units.of(kerf).value_or(0);
    trimUnits = units.of(trim).value_or(0);
    if (const std::optional<std::int64_t> stock = units.of(request.stock))
        emptyRoom = *stock - trimUnits + kerfUnits;
    else if (request.stock > 0)  // endless: any piece of a sane size fits
        emptyRoom = std::numeric_limits<std::int64_t>::max() / 4;
    else
        emptyRoom = -1;
    needs_.reserve(request.lengths.size());
    for (double length : request.lengths) needs_.push_back(need(length));
}

std::optional<std::int64_t> BarMeasure::need(double length) const {
    const std::optional<std::int64_t> inUnits = units.of(length);
    if (!inUnits) return std::nullopt;
    return std::max<std::int64_t>(*inUnits, 0) + kerfUnits;
}

bool BarMeasure::fitsEmptyBar(int piece) const {
    const std::optional<std::int64_t>& room = needOf(piece);
    return room && *room <= emptyRoom;
}

bool BarMeasure::fits(const std::vector<int>& pieces) const {
    std::int64_t free = emptyRoom;
    for (int piece : pieces) {
        const std::optional<std::int64_t>& room = needOf(piece);
        if (!room || *room > free) return false;
        free -= *room;
    }
    return true;
}

std::int64_t BarMeasure::lengthUnits(double length) const {
    return std::max<std::int64_t>(units.of(length).value_or(0), 0);
}

}  // namespace kizamo
