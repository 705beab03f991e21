// Whole decimal units taken from the shortest decimal form of each length.
#include "output/packing/DecimalUnits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kizamo {

namespace {

constexpr int MaxDecimals = 18;
constexpr std::int64_t PowersOfTen[MaxDecimals + 1] = {1,
                                                       10,
                                                       100,
                                                       1'000,
                                                       10'000,
                                                       100'000,
                                                       1'000'000,
                                                       10'000'000,
                                                       100'000'000,
                                                       1'000'000'000,
                                                       10'000'000'000,
                                                       100'000'000'000,
                                                       1'000'000'000'000,
                                                       10'000'000'000'000,
                                                       100'000'000'000'000,
                                                       1'000'000'000'000'000,
                                                       10'000'000'000'000'000,
                                                       100'000'000'000'000'000,
                                                       1'000'000'000'000'000'000};
// Units stay below this, so that adding a few of them never nears the end of 64 bits.
constexpr double UnitCeiling = 4611686018427387904.0;  // 2^62

// |value| as its shortest decimal form, digits / 10^places; value is finite and at most
// LargestMillimetres, so the digits (17 significant at most) fit easily.
struct Decimal {
    std::int64_t digits = 0;
    int places = 0;
};

Decimal ShortestDecimal(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, std::fabs(value));
    Decimal decimal;
    if (error != std::errc()) return decimal;
    bool afterPoint = false;
    int exponent = 0;
    for (const char* p = text; p < end; ++p) {
        if (*p == '.') {
            afterPoint = true;
        } else if (*p == 'e') {
            const char* digits = p + 1;
            const bool negative = *digits == '-';
            if (*digits == '-' || *digits == '+') ++digits;
            std::from_chars(digits, end, exponent);
            if (negative) exponent = -exponent;
            break;
        } else {
            decimal.digits = decimal.digits * 10 + (*p - '0');
            if (afterPoint) ++decimal.places;
        }
    }
    decimal.places -= exponent;
    if (decimal.places < 0) {  // 1e+05: a whole number written short
        decimal.digits *= PowersOfTen[std::min(-decimal.places, MaxDecimals)];
        decimal.places = 0;
    }
    return decimal;
}

bool Usable(double millimetres) {
    return std::isfinite(millimetres) && std::fabs(millimetres) <= DecimalUnits::LargestMillimetres;
}

}  // namespace

DecimalUnits DecimalUnits::For(const std::vector<double>& millimetres, std::size_t summands) {
    int decimals = 0;
    double largest = 1;
    for (double value : millimetres) {
        if (!Usable(value)) continue;
        largest = std::max(largest, std::fabs(value));
        decimals = std::max(decimals, ShortestDecimal(value).places);
    }
    decimals = std::min(decimals, MaxDecimals);
    const double room = UnitCeiling / largest / double(std::max<std::size_t>(summands, 1));
    while (decimals > 0 && double(PowersOfTen[decimals]) > room) --decimals;
    return DecimalUnits(decimals);
}

std::optional<std::int64_t> DecimalUnits::of(double millimetres) const {
    if (!Usable(millimetres)) return std::nullopt;
    if (std::fabs(millimetres) * double(PowersOfTen[decimals_]) > UnitCeiling) return std::nullopt;
    const Decimal decimal = ShortestDecimal(millimetres);
    const int coarser = decimal.places - decimals_;
    std::int64_t units = 0;
    if (coarser <= 0) {
        units = decimal.digits * PowersOfTen[-coarser];
    } else if (coarser <= MaxDecimals) {
        const std::int64_t step = PowersOfTen[coarser];
        units = decimal.digits / step + (2 * (decimal.digits % step) >= step ? 1 : 0);
    }
    return millimetres < 0 ? -units : units;
}

double DecimalUnits::millimetres(std::int64_t units) const {
    return double(units) / double(PowersOfTen[decimals_]);
}

}  // namespace kizamo
