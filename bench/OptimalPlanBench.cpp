// Speed of the fewest-bars plan on generated instances: perfect cuts, triplets and random mixes at
// 50, 150 and 300 pieces. Each iteration plans the next of twenty instances of its row.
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
