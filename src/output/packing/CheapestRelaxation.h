// The priced relaxation of the cheapest plan: bars of several stock lengths, each at its price,
// cut in fractions of a pattern; the bars of a limited stock no more than there are. Solved by
// column generation, one most valuable load per stock length as the pricing problem.
#pragma once

#include <cstdint>
#include <vector>

#include "output/packing/SizeClasses.h"
#include "output/packing/WorkBudget.h"

namespace kizamo {

// A stock length of the relaxation.
struct RelaxedStock {
    std::int64_t room = 0;  // units the pieces' sizes may fill
    double cost = 0;        // its price, with what ranks plans of one price folded in
    bool limited = false;
};

// A bar pattern on one stock length.
struct RelaxedColumn {
    int stock = 0;
    std::vector<Take> takes;  // classes ascending
};

struct RelaxedSolution {
    bool feasible = false;  // every piece covered by the patterns (no stand-in used)
    bool solved = false;    // no pattern of any stock could lower the value any more
    double value = 0;
    std::vector<std::pair<int, double>> uses;  // column index and how many bars cut it
    std::vector<double> classPrices;           // what one piece of each class is worth, >= 0
};

class CheapestRelaxation {
public:
    // `sizes` descending, one per class.
    CheapestRelaxation(std::vector<std::int64_t> sizes, std::vector<RelaxedStock> stocks);

    // Solves the relaxation for at least `demand` pieces per class (new patterns take no more
    // than that of a class), with at most `available[k]` bars of each limited stock (unlimited
    // ones are not looked at). Patterns found are kept for the next call.
    RelaxedSolution solve(const std::vector<int>& demand, const std::vector<int>& available,
                          WorkBudget& budget);

    const std::vector<RelaxedColumn>& columns() const { return columns_; }

private:
    int addColumn(RelaxedColumn column);

    std::vector<std::int64_t> sizes_;
    std::vector<RelaxedStock> stocks_;
    std::vector<RelaxedColumn> columns_;
};

}  // namespace kizamo
