// Millimetres as whole numbers of the finest decimal place they are written with, so that fits,
// offsets and offcuts are added and compared exactly: 302 + 1.2 is 3032 tenths, never a binary
// fraction a hair off.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kizamo {

class DecimalUnits {
public:
    // Lengths beyond this are no length any stock gives; they take no part in choosing the unit.
    static constexpr double LargestMillimetres = 1e10;

    // Millimetres as they are: the unit for whole millimetres.
    DecimalUnits() = default;

    // The unit in which every value of `millimetres` is a whole number, taken from the shortest
    // decimal form of each (1.2 has one place, 1820.0 / 3 has thirteen), as long as up to
    // `summands` of the largest of them still add up inside 64 bits; past that the unit is
    // coarsened and values are rounded to it, which only lengths no drawing holds ever need.
    static DecimalUnits For(const std::vector<double>& millimetres, std::size_t summands);

    // The value in units, rounded halves away from zero where the unit is coarser than its
    // decimals; nothing when it is not a finite number or beyond LargestMillimetres either way.
    std::optional<std::int64_t> of(double millimetres) const;
    // The double nearest to `units` units: the shortest decimal form of an exact sum.
    double millimetres(std::int64_t units) const;

    int decimals() const { return decimals_; }

private:
    explicit DecimalUnits(int decimals) : decimals_(decimals) {}
    int decimals_ = 0;
};

}  // namespace kizamo
