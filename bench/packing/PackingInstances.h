// Generated cutting problems for measuring the fewest-bars plan: classes whose optimum is known by
// construction, and mixes whose optimum is not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/packing/CheapestPacking.h"
#include "output/packing/OptimalPacking.h"

namespace kizamo::bench {

enum class InstanceClass {
    PerfectCuts,  // stock bars of 1820 or 3650 cut at random into 2–9 pieces of 60 mm or more
    Triplets,     // bars of 1000 cut into three pieces of 250–499
    RandomMix,    // furniture-like: part lengths repeated a few times, some with half millimetres
    Uniform,      // 20–100 on a bar of 150, the classic uniform class
    Narrow,       // 150–200 on a bar of 1000: many near-equal pieces per bar
    KerfMix,      // the furniture-like mix with a 3.2 mm kerf and 10 mm trim
    // Look-alikes of the hardest published classes, made from their construction rules:
    UpperMiddle,  // 4/5 to all of the pieces asked, 200-600 on a bar of 1000, the draw of 20
                  // that first fit decreasing packs worst (Schoenfield's picked instances)
    Wide,         // 20000-35000 on a bar of 100000 (Scholl's "hard" set)
    CutExactly,   // bars of 20000-100000 cut into three pieces each between a quarter and a
                  // half, a fourth piece from one bar when the count asks: a plan of full bars
    NoFullPlan,   // as CutExactly with three pieces a bar, then one unit moved from a piece to a
                  // piece of another bar, so that no plan of full bars is left: one bar more
};

struct GeneratedInstance {
    PackingRequest request;  // lengths longest first, as the plan hands them over
    int optimum = 0;         // bars of the best plan when known by construction, else 0
};

GeneratedInstance MakeInstance(InstanceClass kind, int pieces, std::uint64_t seed);

// A furniture-like material for the cheapest plan: its own stock of 1820 and one to three more
// lengths of a home centre (2440, 3050, 3650), each at about the same price per metre give or take
// a tenth, and one to three leftovers on hand at no price; every third with a kerf and trim.
CheapestRequest MakeCheapestInstance(int pieces, std::uint64_t seed);
std::string ClassName(InstanceClass kind);
std::vector<InstanceClass> AllClasses();
// The classes above whose instances are hard for exact methods, and the pieces they are
// measured at.
std::vector<InstanceClass> HardClasses();
std::vector<int> HardClassPieces(InstanceClass kind);

}  // namespace kizamo::bench
