// How a stock bar is measured: the room a piece takes and whether pieces fit, in whole decimal
// units of the request's lengths. First fit places by this measure, every other plan is checked
// against it before it is shown, and the plan's offsets and offcuts are counted in it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "output/packing/DecimalUnits.h"
#include "output/packing/OptimalPacking.h"

namespace kizamo {

// A kerf or trim as the plans count it: one that is not a usable number counts as none (a
// negative one would make room), one beyond the largest length as that length.
double Allowance(double millimetres);

struct BarMeasure {
    // Every piece takes its length plus one kerf, and a bar offers stock - trim plus one kerf: the
    // n - 1 cuts between n pieces then cost exactly (n - 1) kerfs. With kerf and trim 0 this is the
    // plain comparison of lengths with the stock length.
    double kerf = 0;  // mm, a usable allowance (none for anything else)
    double trim = 0;
    DecimalUnits units;  // fine enough that the stock, the allowances and every length are exact
    std::int64_t kerfUnits = 0;
    std::int64_t trimUnits = 0;
    std::int64_t emptyRoom = 0;  // in units; below zero when the stock gives nothing

    explicit BarMeasure(const PackingRequest& request);

    // The room a length takes, in units; nothing for a length that is not a finite number of a
    // sane size, which fits nowhere. One below zero takes no room rather than making room.
    std::optional<std::int64_t> need(double length) const;
    // The same for piece `piece` of the request, worked out once.
    const std::optional<std::int64_t>& needOf(int piece) const { return needs_[piece]; }
    bool fitsEmptyBar(int piece) const;

    // True when the request's pieces, placed from a fresh bar, each find room.
    bool fits(const std::vector<int>& pieces) const;

    // A length along the bar, in units: 0 for one that takes no room or has no usable size.
    std::int64_t lengthUnits(double length) const;

private:
    std::vector<std::optional<std::int64_t>> needs_;  // per piece of the request
};

}  // namespace kizamo
