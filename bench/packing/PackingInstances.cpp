// The cutting problems the fewest-bars plan is measured on.
#include "packing/PackingInstances.h"
#include "output/packing/SplitMix.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <unordered_set>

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

// Of several uniform draws, the one first fit decreasing packs worst against the continuous bound:
// the hard ones are those picked out of many.
GeneratedInstance UpperMiddle(int pieces, Random& random) {
    GeneratedInstance hardest;
    double worst = -1;
    for (int draw = 0; draw < 20; ++draw) {
        GeneratedInstance instance =
            UniformRange(random.between(pieces * 4 / 5, pieces), random, 1000, 200, 600);
        std::sort(instance.request.lengths.begin(), instance.request.lengths.end(),
                  std::greater<>());
        const double total =
            std::accumulate(instance.request.lengths.begin(), instance.request.lengths.end(), 0.0);
        const double gap = static_cast<double>(PackFirstFit(instance.request).bars.size()) -
                           std::ceil(total / instance.request.stock);
        if (gap > worst) {
            worst = gap;
            hardest = std::move(instance);
        }
    }
    return hardest;
}

// Three pieces that fill a bar of `stock` exactly, each more than a quarter of it, so that no bar
// holds four of them.
std::vector<int> CutIntoThree(int stock, Random& random) {
    const int low = stock / 4 + 1, high = (stock - 1) / 2;
    for (;;) {
        const int a = random.between(low, high);
        const int bLow = std::max(low, stock - a - high), bHigh = std::min(high, stock - a - low);
        if (bLow > bHigh) continue;
        const int b = random.between(bLow, bHigh);
        return {a, b, stock - a - b};
    }
}

// Whether `piece` and two others of `pieces` (taken from anywhere but `self`) fill a bar exactly.
bool InFullTriple(const std::vector<int>& pieces, std::size_t self, int stock) {
    std::unordered_multiset<int> seen;
    const int rest = stock - pieces[self];
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == self) continue;
        if (seen.count(rest - pieces[i])) return true;
        seen.insert(pieces[i]);
    }
    return false;
}

GeneratedInstance CutExactly(int pieces, Random& random) {
    GeneratedInstance instance;
    const int stock = random.between(20000, 100000);
    instance.request.stock = stock;
    std::vector<double>& lengths = instance.request.lengths;
    // A count one above a multiple of three takes one bar in four pieces, two above in two.
    const int odd = pieces % 3;
    for (int bar = 0; bar < pieces / 3 - (odd == 1 ? 1 : 0); ++bar)
        for (int length : CutIntoThree(stock, random)) lengths.push_back(length);
    if (odd == 1) {
        std::vector<int> points{0, stock};
        for (int i = 0; i < 3; ++i) points.push_back(random.between(stock / 10, stock * 9 / 10));
        std::sort(points.begin(), points.end());
        for (int i = 0; i < 4; ++i) lengths.push_back(std::max(1, points[i + 1] - points[i]));
        lengths.back() = stock - (std::accumulate(lengths.end() - 4, lengths.end() - 1, 0.0));
    } else if (odd == 2) {
        const int a = random.between(stock / 4, stock / 2);
        lengths.insert(lengths.end(), {static_cast<double>(a), static_cast<double>(stock - a)});
    }
    instance.optimum = pieces / 3 + (odd == 2 ? 1 : 0);
    return instance;
}

// Full bars of three pieces each more than a quarter of the bar: a plan of as many bars as the
// pieces fill must have three pieces on every bar and every bar full. Moving one unit from a
// piece of one bar to a piece of another keeps the total, and once the smaller piece completes no
// bar with any two others, no such plan is left: the optimum is one bar more (the grown piece's
// bar gives up one piece to a bar of its own).
GeneratedInstance NoFullPlan(int pieces, Random& random) {
    for (;;) {
        const int stock = random.between(20000, 100000);
        const int bars = std::max(2, pieces / 3);
        std::vector<int> cut;
        for (int bar = 0; bar < bars; ++bar)
            for (int length : CutIntoThree(stock, random)) cut.push_back(length);
        const std::size_t shrunk = static_cast<std::size_t>(random.between(0, 2));
        const std::size_t grown = static_cast<std::size_t>(random.between(3, bars * 3 - 1));
        if (cut[shrunk] - 1 <= stock / 4 || 2 * (cut[grown] + 1) >= stock) continue;
        --cut[shrunk];
        ++cut[grown];
        if (InFullTriple(cut, shrunk, stock)) continue;
        GeneratedInstance instance;
        instance.request.stock = stock;
        instance.request.lengths.assign(cut.begin(), cut.end());
        instance.optimum = bars + 1;
        return instance;
    }
}

}  // namespace

GeneratedInstance MakeInstance(InstanceClass kind, int pieces, std::uint64_t seed) {
    // Neighbouring seeds of the first classes share most of their numbers, shifted by eight
    // draws; the later classes start their streams far apart.
    std::uint64_t stream = seed * 8 + static_cast<std::uint64_t>(kind);
    if (kind >= InstanceClass::UpperMiddle) stream = SplitMix64(stream);
    Random random(stream);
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
        case InstanceClass::UpperMiddle:
            instance = UpperMiddle(pieces, random);
            break;
        case InstanceClass::Wide:
            instance = UniformRange(pieces, random, 100000, 20000, 35000);
            break;
        case InstanceClass::CutExactly:
            instance = CutExactly(pieces, random);
            break;
        case InstanceClass::NoFullPlan:
            instance = NoFullPlan(pieces, random);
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
        case InstanceClass::UpperMiddle:
            return "200-600/1000, picked";
        case InstanceClass::Wide:
            return "20000-35000/100000";
        case InstanceClass::CutExactly:
            return "cut exactly, 1/4-1/2";
        case InstanceClass::NoFullPlan:
            return "no full plan, 1/4-1/2";
    }
    return "";
}

std::vector<InstanceClass> AllClasses() {
    return {InstanceClass::PerfectCuts, InstanceClass::Triplets, InstanceClass::RandomMix,
            InstanceClass::Uniform,     InstanceClass::Narrow,   InstanceClass::KerfMix};
}

std::vector<InstanceClass> HardClasses() {
    return {InstanceClass::UpperMiddle, InstanceClass::Wide, InstanceClass::CutExactly,
            InstanceClass::NoFullPlan};
}

std::vector<int> HardClassPieces(InstanceClass kind) {
    switch (kind) {
        case InstanceClass::CutExactly:
            return {201, 202};  // three pieces on every bar, and one bar of four
        case InstanceClass::NoFullPlan:
            return {201};
        default:
            return {200};
    }
}

}  // namespace kizamo::bench
