// Packing one material's pieces into any mix of the stock lengths it can be had in (the shop's
// offers and the leftovers on hand), at the least total price.
#pragma once

#include <cstdint>
#include <vector>

namespace kizamo {

// A stock length the pieces can be cut from.
struct StockChoice {
    double length = 0;       // mm
    std::int64_t price = 0;  // whole yen per piece of stock
    int count = -1;          // pieces on hand (leftovers); below 0: as many as are needed
    bool limited() const { return count >= 0; }
};

struct CheapestRequest {
    std::vector<double> lengths;  // the material's pieces, in the plan's output order
    // choices[0] is the material's own stock and price, never limited; the others follow.
    std::vector<StockChoice> choices;
    double kerf = 0;  // per cut and per stock piece, as for the fewest-bars plan
    double trim = 0;
    double timeBudgetSeconds = 1;
};

struct CheapestBar {
    int choice = 0;           // index into the request's choices
    std::vector<int> pieces;  // indices into lengths, ascending (longest first)
    bool tooLong = false;     // a piece no choice can give: alone on the material's own stock
};

struct CheapestResult {
    std::vector<CheapestBar> bars;  // grouped by choice in the request's order
    std::int64_t price = 0;         // the sum of the bars' prices
    int limitedUsed = 0;            // bars cut from limited choices
    std::int64_t lowerBound = 0;    // no plan of these pieces costs less
    bool provenOptimal = false;     // price == lowerBound, or the search went through every plan
};

// The plan of the least price found within the budget; among plans of that price the fewest
// bars, then the fewest pieces of limited stock. A bar holds n pieces when their lengths and
// n - 1 kerfs fit in its stock less the trim, decided in exact decimal units. Never dearer than
// first fit on the material's own stock. The same request always gives the same plan (the work is
// counted in steps; only a computer far slower than expected lets the clock stop it first).
CheapestResult PackCheapest(const CheapestRequest& request);

}  // namespace kizamo
