// Speed of the fewest-bars plan on generated instances (perfect cuts, triplets and random mixes)
// and of the cheapest plan, at 50, 150 and 300 pieces. Each iteration plans the next of twenty instances of its row.
#include <benchmark/benchmark.h>

#include "packing/PackingInstances.h"

using namespace kizamo;
using namespace kizamo::bench;

static void BM_OptimalPlan(benchmark::State& state) {
    const auto kind = static_cast<InstanceClass>(state.range(0));
    const int pieces = static_cast<int>(state.range(1));
    std::vector<GeneratedInstance> instances;
    for (int seed = 1; seed <= 20; ++seed) instances.push_back(MakeInstance(kind, pieces, seed));
    std::size_t next = 0;
    int optimal = 0, planned = 0;
    for (auto _ : state) {
        const GeneratedInstance& instance = instances[next++ % instances.size()];
        const PackingResult plan = PackFewestBars(instance.request);
        benchmark::DoNotOptimize(plan.bars.data());
        ++planned;
        optimal += plan.provenOptimal;
    }
    state.SetLabel(ClassName(kind));
    state.counters["proven"] = benchmark::Counter(optimal / static_cast<double>(planned));
}
BENCHMARK(BM_OptimalPlan)
    ->ArgsProduct({{static_cast<int>(InstanceClass::PerfectCuts),
                    static_cast<int>(InstanceClass::Triplets),
                    static_cast<int>(InstanceClass::RandomMix)},
                   {50, 150, 300}})
    ->Unit(benchmark::kMillisecond);

// Speed of the cheapest plan on furniture-like materials with two to four stock lengths and a few
// leftovers, at 50, 150 and 300 pieces; "proven" is the share whose price is shown least.
static void BM_CheapestPlan(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    std::vector<CheapestRequest> instances;
    for (int seed = 1; seed <= 20; ++seed) instances.push_back(MakeCheapestInstance(pieces, seed));
    std::size_t next = 0;
    int proven = 0, planned = 0;
    for (auto _ : state) {
        const CheapestResult plan = PackCheapest(instances[next++ % instances.size()]);
        benchmark::DoNotOptimize(plan.bars.data());
        ++planned;
        proven += plan.provenOptimal;
    }
    state.counters["proven"] = benchmark::Counter(proven / static_cast<double>(planned));
}
BENCHMARK(BM_CheapestPlan)->Arg(50)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
