// The cutting problems the fewest-bars plan is measured on.
#include "packing/PackingInstances.h"
#include "output/packing/SplitMix.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kizamo::bench {

namespace {

// A small generator of our own, so that the instances are the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() { return SplitMix64(state_); }
    int between(int low, int high) {  // inclusive
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t state_;
};

GeneratedInstance PerfectCuts(int pieces, Random& random) {
    GeneratedInstance instance;
    instance.request.stock = random.between(0, 1) ? 3650 : 1820;
    const int stock = static_cast<int>(instance.request.stock);
    while (static_cast<int>(instance.request.lengths.size()) < pieces) {
        const int left = pieces - static_cast<int>(instance.request.lengths.size());
        int cuts = std::min(random.between(2, 9), left);
        if (left - cuts == 1) cuts = cuts < 9 ? cuts + 1 : cuts - 1;
        std::vector<int> points{0, stock - 60 * cuts};
        for (int i = 1; i < cuts; ++i) points.push_back(random.between(0, stock - 60 * cuts));
        std::sort(points.begin(), points.end());
        for (int i = 0; i < cuts; ++i)
            instance.request.lengths.push_back(points[i + 1] - points[i] + 60);
        ++instance.optimum;
    }
    return instance;
}

GeneratedInstance Triplets(int pieces, Random& random) {
    GeneratedInstance instance;
    instance.request.stock = 1000;
    instance.optimum = std::max(1, static_cast<int>(std::lround(pieces / 3.0)));
    for (int bar = 0; bar < instance.optimum; ++bar) {
        const int a = random.between(250, 499);
        const int b = random.between(std::max(250, 501 - a), std::min(499, 750 - a));
        for (int length : {a, b, 1000 - a - b}) instance.request.lengths.push_back(length);
    }
    return instance;
}

GeneratedInstance FurnitureMix(int pieces, Random& random) {
    GeneratedInstance instance;
    const double stocks[] = {1820, 2440, 3650, 4000};
    instance.request.stock = stocks[random.between(0, 3)];
    const double longest = 0.9 * instance.request.stock;
    while (static_cast<int>(instance.request.lengths.size()) < pieces) {
        double length = std::round(60 + (longest - 60) * std::pow(random.unit(), 1.5));
        if (random.between(0, 9) == 0) length += 0.5;
        int copies = 1;
        while (copies < 8 && random.between(0, 1)) ++copies;
        for (int i = 0; i < copies && static_cast<int>(instance.request.lengths.size()) < pieces;
             ++i)
            instance.request.lengths.push_back(length);
    }
    return instance;
}

GeneratedInstance UniformRange(int pieces, Random& random, double stock, int low, int high) {
    GeneratedInstance instance;
    instance.request.stock = stock;
    for (int i = 0; i < pieces; ++i) instance.request.lengths.push_back(random.between(low, high));
    return instance;
}

}  // namespace

GeneratedInstance MakeInstance(InstanceClass kind, int pieces, std::uint64_t seed) {
    Random random(seed * 8 + static_cast<std::uint64_t>(kind));
    GeneratedInstance instance;
    switch (kind) {
        case InstanceClass::PerfectCuts:
            instance = PerfectCuts(pieces, random);
            break;
        case InstanceClass::Triplets:
            instance = Triplets(pieces, random);
            break;
        case InstanceClass::RandomMix:
            instance = FurnitureMix(pieces, random);
            break;
        case InstanceClass::Uniform:
            instance = UniformRange(pieces, random, 150, 20, 100);
            break;
        case InstanceClass::Narrow:
            instance = UniformRange(pieces, random, 1000, 150, 200);
            break;
        case InstanceClass::KerfMix:
            instance = FurnitureMix(pieces, random);
            instance.request.kerf = 3.2;
            instance.request.trim = 10;
            break;
    }
    std::vector<double>& lengths = instance.request.lengths;
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return instance;
}

CheapestRequest MakeCheapestInstance(int pieces, std::uint64_t seed) {
    Random random(seed * 8 + 7);
    CheapestRequest request;
    const auto priced = [&](double length) {
        return static_cast<std::int64_t>(std::lround(length * 0.22 * (0.9 + 0.2 * random.unit())));
    };
    request.choices.push_back({1820, priced(1820), -1});
    const double shop[] = {2440, 3050, 3650};
    const int offers = random.between(1, 3);
    for (int o = 0; o < offers; ++o) request.choices.push_back({shop[o], priced(shop[o]), -1});
    const int leftovers = random.between(1, 3);
    for (int l = 0; l < leftovers; ++l)
        request.choices.push_back({double(random.between(300, 1500)), 0, random.between(1, 2)});
    while (static_cast<int>(request.lengths.size()) < pieces) {
        double length = std::round(60 + (1640 - 60) * std::pow(random.unit(), 1.5));
        if (random.between(0, 9) == 0) length += 0.5;
        int copies = 1;
        while (copies < 8 && random.between(0, 1)) ++copies;
        for (int i = 0; i < copies && static_cast<int>(request.lengths.size()) < pieces; ++i)
            request.lengths.push_back(length);
    }
    std::sort(request.lengths.begin(), request.lengths.end(), std::greater<>());
    if (seed % 3 == 0) {
        request.kerf = 3.2;
        request.trim = 10;
    }
    return request;
}

std::string ClassName(InstanceClass kind) {
    switch (kind) {
        case InstanceClass::PerfectCuts:
            return "perfect cuts";
        case InstanceClass::Triplets:
            return "triplets";
        case InstanceClass::RandomMix:
            return "random mix";
        case InstanceClass::Uniform:
            return "uniform 20-100/150";
        case InstanceClass::Narrow:
            return "narrow 150-200/1000";
        case InstanceClass::KerfMix:
            return "mix, kerf 3.2 trim 10";
    }
    return "";
}

std::vector<InstanceClass> AllClasses() {
    return {InstanceClass::PerfectCuts, InstanceClass::Triplets, InstanceClass::RandomMix,
            InstanceClass::Uniform,     InstanceClass::Narrow,   InstanceClass::KerfMix};
}

}  // namespace kizamo::bench
