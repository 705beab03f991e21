// Prints how well and how fast the fewest-bars plan does per class of generated instances:
// optimum found, proven, bars saved against first fit, and the median and 95th percentile of the
// processor time per plan (processor time, so that other programs on the machine do not count).
// Usage: kizamo_packing_report [instances per row, default 100] [time budget s, default 1]
//                              [classes: all (default), easy, hard or cheapest]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "packing/PackingInstances.h"

using namespace kizamo;
using namespace kizamo::bench;

int main(int argc, char** argv) {
    const int perRow = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const double budget = argc > 2 ? std::atof(argv[2]) : 1.0;
    const char* which = argc > 3 ? argv[3] : "all";
    std::vector<std::pair<InstanceClass, int>> rows;
    const bool cheapestOnly = std::strcmp(which, "cheapest") == 0;
    if (std::strcmp(which, "hard") != 0 && !cheapestOnly)
        for (InstanceClass kind : AllClasses())
            for (int pieces : {50, 150, 300}) rows.emplace_back(kind, pieces);
    if (std::strcmp(which, "easy") != 0 && !cheapestOnly)
        for (InstanceClass kind : HardClasses())
            for (int pieces : HardClassPieces(kind)) rows.emplace_back(kind, pieces);
    std::printf("%-24s %6s %6s %8s %8s %10s %9s %9s %9s\n", "class", "pieces", "runs", "optimum",
                "proven", "saved bars", "p50 ms", "p95 ms", "max ms");
    for (const auto& [kind, pieces] : rows) {
        std::vector<double> times;
        int found = 0, known = 0, proven = 0, saved = 0;
        for (int seed = 1; seed <= perRow; ++seed) {
            GeneratedInstance instance = MakeInstance(kind, pieces, seed);
            instance.request.timeBudgetSeconds = budget;
            const std::clock_t start = std::clock();
            const PackingResult plan = PackFewestBars(instance.request);
            times.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            const int bars = static_cast<int>(plan.bars.size());
            if (instance.optimum > 0) {
                ++known;
                found += bars == instance.optimum;
            }
            proven += plan.provenOptimal;
            saved += static_cast<int>(PackFirstFit(instance.request).bars.size()) - bars;
        }
        std::sort(times.begin(), times.end());
        const auto at = [&](double q) {
            return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
        };
        const std::string optimum =
            known ? std::to_string(found) + "/" + std::to_string(known) : "-";
        std::printf("%-24s %6d %6d %8s %8d %10d %9.2f %9.2f %9.2f\n", ClassName(kind).c_str(),
                    pieces, perRow, optimum.c_str(), proven, saved, at(0.5), at(0.95),
                    times.back());
        std::fflush(stdout);
    }

    if (!cheapestOnly && std::strcmp(which, "all") != 0) return 0;
    // The cheapest plan over several stock lengths and leftovers: how often the price is proven
    // least, how often it would be dearer than first fit on the material's own stock (never), and
    // whether on the own stock alone it needs as many bars as the fewest-bars plan.
    std::printf("\n%-24s %6s %6s %8s %8s %10s %9s %9s %9s\n", "cheapest", "pieces", "runs",
                "proven", "dearer", "one offer", "p50 ms", "p95 ms", "max ms");
    for (int pieces : {50, 150, 300}) {
        std::vector<double> times;
        int proven = 0, dearer = 0, sameCount = 0;
        for (int seed = 1; seed <= perRow; ++seed) {
            CheapestRequest request = MakeCheapestInstance(pieces, seed);
            request.timeBudgetSeconds = budget;
            const std::clock_t start = std::clock();
            const CheapestResult plan = PackCheapest(request);
            times.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            proven += plan.provenOptimal;
            if (std::getenv("KIZAMO_REPORT_GAPS"))
                std::printf("  seed %d: price %lld bound %lld\n", seed,
                            static_cast<long long>(plan.price),
                            static_cast<long long>(plan.lowerBound));
            const PackingRequest own{request.lengths, request.choices[0].length, request.kerf,
                                     request.trim, budget};
            const auto firstFit = static_cast<std::int64_t>(PackFirstFit(own).bars.size());
            dearer += plan.price > firstFit * request.choices[0].price;
            CheapestRequest alone = request;
            alone.choices.resize(1);
            sameCount += PackCheapest(alone).bars.size() == PackFewestBars(own).bars.size();
        }
        std::sort(times.begin(), times.end());
        const auto at = [&](double q) {
            return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
        };
        std::printf("%-24s %6d %6d %8d %8d %10d %9.2f %9.2f %9.2f\n", "furniture, 2-4 offers",
                    pieces, perRow, proven, dearer, sameCount, at(0.5), at(0.95), times.back());
        std::fflush(stdout);
    }
}
