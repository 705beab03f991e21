// A small dense revised simplex over the patterns found so far: one row per class still wanted
// and one per limited stock still on hand. Patterns already found are priced first; only when
// none of them lowers the value is one most valuable load per stock length searched for.
#include "output/packing/CheapestRelaxation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "output/packing/BarKnapsack.h"

namespace kizamo {

namespace {

constexpr double Tolerance = 1e-9;
// A pattern must lower the value by this much (relative to its price) to be taken.
constexpr double Entering = 1e-7;
constexpr std::int64_t PricingSteps = 20'000;
// Pivots after which the values of the basis are worked out afresh from the inverse.
constexpr int ValuesAfresh = 32;
constexpr double Perturbation = 1e-6;

}  // namespace

CheapestRelaxation::CheapestRelaxation(std::vector<std::int64_t> sizes,
                                       std::vector<RelaxedStock> stocks)
    : sizes_(std::move(sizes)), stocks_(std::move(stocks)) {}

int CheapestRelaxation::addColumn(RelaxedColumn column) {
    for (int j = 0; j < static_cast<int>(columns_.size()); ++j) {
        const RelaxedColumn& known = columns_[size_t(j)];
        if (known.stock == column.stock && known.takes.size() == column.takes.size() &&
            std::equal(known.takes.begin(), known.takes.end(), column.takes.begin(),
                       [](const Take& a, const Take& b) {
                           return a.sizeClass == b.sizeClass && a.copies == b.copies;
                       }))
            return j;
    }
    columns_.push_back(std::move(column));
    return static_cast<int>(columns_.size()) - 1;
}

RelaxedSolution CheapestRelaxation::solve(const std::vector<int>& demand,
                                          const std::vector<int>& available, WorkBudget& budget) {
    const int classes = static_cast<int>(sizes_.size());
    const int stocks = static_cast<int>(stocks_.size());
    std::vector<int> rowOfClass(size_t(classes), -1), rowOfStock(size_t(stocks), -1);
    std::vector<double> rhs;
    for (int d = 0; d < classes; ++d)
        if (demand[size_t(d)] > 0) {
            rowOfClass[size_t(d)] = static_cast<int>(rhs.size());
            rhs.push_back(demand[size_t(d)]);
        }
    const int classRows = static_cast<int>(rhs.size());
    for (int k = 0; k < stocks; ++k)
        if (stocks_[size_t(k)].limited && available[size_t(k)] > 0) {
            rowOfStock[size_t(k)] = static_cast<int>(rhs.size());
            rhs.push_back(available[size_t(k)]);
        }
    const int rows = static_cast<int>(rhs.size());
    // Cutting patterns make many ties among the rows that leave; each row's wants raised by a
    // different tiny amount keep the simplex from going round in circles among them.
    for (int i = 0; i < rows; ++i) rhs[size_t(i)] += Perturbation * (1 + (i * 37 % 101) / 101.0);
    RelaxedSolution solution;
    solution.classPrices.assign(size_t(classes), 0);
    if (classRows == 0) {
        solution.feasible = solution.solved = true;
        return solution;
    }
    const auto usable = [&](int k) {
        return !stocks_[size_t(k)].limited || rowOfStock[size_t(k)] >= 0;
    };

    double dearest = 1;
    for (const RelaxedStock& stock : stocks_) dearest = std::max(dearest, stock.cost);
    // A stand-in for a class no stock on hand takes alone: dearer than any plan can be.
    const double standIn = dearest * (static_cast<double>(rows) + 1) * 1e4;

    // The basis: a pattern of one class on the cheapest stock to be had in any number per length,
    // a stand-in where there is none, and the limited stocks left unused.
    // A column, or -1 - row for the stand-in of a class's row or the unused bars of a stock's.
    std::vector<int> basis(size_t(rows), -1);
    std::vector<double> basisCost(size_t(rows), 0);
    std::vector<double> inverse(size_t(rows) * size_t(rows), 0.0);
    const auto at = [&](int i, int j) -> double& { return inverse[size_t(i) * size_t(rows) + size_t(j)]; };
    for (int d = 0; d < classes; ++d) {
        const int row = rowOfClass[size_t(d)];
        if (row < 0) continue;
        int chosen = -1;
        for (int k = 0; k < stocks; ++k) {
            const RelaxedStock& stock = stocks_[size_t(k)];
            if (stock.limited || stock.room < sizes_[size_t(d)]) continue;
            if (chosen < 0 || stock.cost * static_cast<double>(stocks_[size_t(chosen)].room) <
                                  stocks_[size_t(chosen)].cost * static_cast<double>(stock.room))
                chosen = k;
        }
        if (chosen < 0) {
            at(row, row) = 1;
            basis[size_t(row)] = -1 - row;
            basisCost[size_t(row)] = standIn;
            continue;
        }
        // As many as the bar holds, more than wanted if need be: the row is covered, not met
        // exactly, and so a piece's first price is its share of a full bar.
        const int copies = static_cast<int>(std::min<std::int64_t>(
            std::numeric_limits<int>::max(), stocks_[size_t(chosen)].room / sizes_[size_t(d)]));
        basis[size_t(row)] = addColumn({chosen, {{d, copies}}});
        basisCost[size_t(row)] = stocks_[size_t(chosen)].cost;
        at(row, row) = 1.0 / copies;
    }
    for (int row = classRows; row < rows; ++row) {
        at(row, row) = 1;
        basis[size_t(row)] = -1 - row;
    }

    const auto width = static_cast<std::size_t>(rows);
    std::vector<double> values(width), duals(width), u(width);
    const auto refreshValues = [&] {
        for (int i = 0; i < rows; ++i) {
            double v = 0;
            for (int j = 0; j < rows; ++j) v += at(i, j) * rhs[size_t(j)];
            values[size_t(i)] = std::max(v, 0.0);
        }
    };
    refreshValues();
    // The column of a pattern as (row, entry) pairs; empty when it does not fit what is wanted.
    std::vector<std::pair<int, double>> entries;
    const auto entriesOf = [&](const RelaxedColumn& column) {
        entries.clear();
        if (!usable(column.stock)) return false;
        for (const Take& take : column.takes)
            if (rowOfClass[size_t(take.sizeClass)] >= 0)
                entries.emplace_back(rowOfClass[size_t(take.sizeClass)], take.copies);
        if (rowOfStock[size_t(column.stock)] >= 0)
            entries.emplace_back(rowOfStock[size_t(column.stock)], 1.0);
        return true;
    };

    std::vector<double> classValues(size_t(classes), 0);
    bool solved = false;
    const int pivotLimit = 40 * rows + 400;
    for (int pivots = 0; pivots < pivotLimit; ++pivots) {
        if (!budget.spend(static_cast<std::int64_t>(rows) * rows / 8 + 1)) break;
        for (int j = 0; j < rows; ++j) {
            double y = 0;
            for (int i = 0; i < rows; ++i) y += basisCost[size_t(i)] * at(i, j);
            duals[size_t(j)] = y;
        }
        // The entering column: a known pattern, a limited stock left unused again, or a new
        // pattern.
        int entering = -2;  // -2 none, -1 - row: an unused stock's slack
        double bestReduced = 0;
        for (int j = 0; j < static_cast<int>(columns_.size()); ++j) {
            const RelaxedColumn& column = columns_[size_t(j)];
            if (!entriesOf(column)) continue;
            double reduced = stocks_[size_t(column.stock)].cost;
            for (const auto& [row, entry] : entries) reduced -= duals[size_t(row)] * entry;
            if (reduced < bestReduced - Entering * (1 + stocks_[size_t(column.stock)].cost)) {
                bestReduced = reduced;
                entering = j;
            }
        }
        budget.spend(static_cast<std::int64_t>(columns_.size()) * 4);
        // A class's surplus (-1 in its row) or a limited stock's bars left unused (+1).
        for (int row = 0; row < rows; ++row)
            if ((row < classRows ? duals[size_t(row)] : -duals[size_t(row)]) < bestReduced - Entering) {
                bestReduced = row < classRows ? duals[size_t(row)] : -duals[size_t(row)];
                entering = -1 - row;
            }
        if (entering == -2) {
            bool finished = true;
            for (int d = 0; d < classes; ++d)
                classValues[size_t(d)] =
                    rowOfClass[size_t(d)] >= 0 ? duals[size_t(rowOfClass[size_t(d)])] : 0;
            RelaxedColumn found;
            for (int k = 0; k < stocks; ++k) {
                if (!usable(k)) continue;
                const RelaxedStock& stock = stocks_[size_t(k)];
                std::int64_t steps = 0;
                const BestLoad<double> load = MostValuableLoad(sizes_, demand, classValues,
                                                               stock.room, PricingSteps, steps);
                budget.spend(steps);
                finished = finished && load.finished;
                const double slack = rowOfStock[size_t(k)] >= 0 ? duals[size_t(rowOfStock[size_t(k)])] : 0;
                const double reduced = stock.cost - load.value - slack;
                if (!load.takes.empty() && reduced < bestReduced - Entering * (1 + stock.cost)) {
                    bestReduced = reduced;
                    std::vector<Take> takes = load.takes;
                    std::sort(takes.begin(), takes.end(),
                              [](const Take& a, const Take& b) { return a.sizeClass < b.sizeClass; });
                    found = {k, std::move(takes)};
                    entering = 0;
                }
            }
            if (entering == -2) {
                solved = finished;
                break;
            }
            entering = addColumn(std::move(found));
        }

        // The column entering, through the inverse, and the row it replaces.
        entries.clear();
        if (entering >= 0) {
            entriesOf(columns_[size_t(entering)]);
        } else {
            entries.emplace_back(-1 - entering, -1 - entering < classRows ? -1.0 : 1.0);
        }
        for (int i = 0; i < rows; ++i) {
            double v = 0;
            for (const auto& [row, entry] : entries) v += at(i, row) * entry;
            u[size_t(i)] = v;
        }
        int leaving = -1;
        double bestRatio = 0;
        for (int i = 0; i < rows; ++i) {
            if (u[size_t(i)] <= Tolerance) continue;
            const double ratio = values[size_t(i)] / u[size_t(i)];
            if (leaving < 0 || ratio < bestRatio - 1e-12 ||
                (ratio <= bestRatio + 1e-12 && u[size_t(i)] > u[size_t(leaving)])) {
                leaving = i;
                bestRatio = ratio;
            }
        }
        if (leaving < 0) break;  // cannot happen with prices of no less than zero
        const double pivot = u[size_t(leaving)];
        for (int j = 0; j < rows; ++j) at(leaving, j) /= pivot;
        values[size_t(leaving)] /= pivot;
        for (int i = 0; i < rows; ++i) {
            if (i == leaving || u[size_t(i)] == 0) continue;
            const double factor = u[size_t(i)];
            for (int j = 0; j < rows; ++j) at(i, j) -= factor * at(leaving, j);
            values[size_t(i)] = std::max(0.0, values[size_t(i)] - factor * values[size_t(leaving)]);
        }
        basis[size_t(leaving)] = entering;
        basisCost[size_t(leaving)] =
            entering >= 0 ? stocks_[size_t(columns_[size_t(entering)].stock)].cost : 0;
        if (pivots % ValuesAfresh == ValuesAfresh - 1) refreshValues();
    }
    refreshValues();

    solution.solved = solved;
    solution.feasible = true;
    for (int i = 0; i < rows; ++i) {
        const double v = values[size_t(i)];
        solution.value += basisCost[size_t(i)] * v;
        if (basis[size_t(i)] >= 0 && v > Tolerance) solution.uses.emplace_back(basis[size_t(i)], v);
        if (basis[size_t(i)] < 0 && basisCost[size_t(i)] > 0 && v > 1e-7)
            solution.feasible = false;
    }
    std::sort(solution.uses.begin(), solution.uses.end());
    for (int d = 0; d < classes; ++d)
        if (rowOfClass[size_t(d)] >= 0)
            solution.classPrices[size_t(d)] = std::max(0.0, duals[size_t(rowOfClass[size_t(d)])]);
    return solution;
}

}  // namespace kizamo
