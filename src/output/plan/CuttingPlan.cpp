// The pieces of each material packed into stock lengths, and the bars, counts and costs of a plan.
#include "output/plan/CuttingPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/Rounding.h"
#include "output/packing/BarMeasure.h"
#include "output/packing/CheapestPacking.h"
#include "output/packing/OptimalPacking.h"

namespace kizamo {
namespace {

constexpr double Int32Limit = std::numeric_limits<qint32>::max();

// One material's packing, as the bins of its pieces.
struct GroupPacking {
    std::vector<PackedBin> bins;
    int lowerBound = 0;
    bool proven = false;
    int firstFitBars = 0;  // what first fit needs, when the packing is not first fit
    qint64 lowerBoundCost = 0;
    qint64 firstFitCost = 0;
    qint64 cost = 0;
};

PackingRequest RequestFor(const Document& doc, const MaterialGroup& group,
                          const PlanOptions& options, double seconds) {
    PackingRequest request;
    for (int m = 0; m < group.MemberCount; ++m)
        request.lengths.push_back(doc.Pieces[group.FirstPiece + m].Length);
    request.stock = group.StockLength;
    request.kerf = options.kerf;
    request.trim = options.trim;
    request.timeBudgetSeconds = seconds;
    return request;
}

std::vector<PackedBin> BinsOf(const PackingResult& result, const MaterialGroup& group) {
    std::vector<PackedBin> bins;
    for (const PackedBar& bar : result.bars) {
        PackedBin bin;
        bin.TooLong = bar.tooLong;
        for (int member : bar.pieces) bin.Pieces.push_back(group.FirstPiece + member);
        bins.push_back(std::move(bin));
    }
    return bins;
}

// The cheapest mix of the material's own stock and its offers.
GroupPacking PackGroupCheapest(const MaterialGroup& group,
                               const PackingRequest& request, const PackingResult& firstFit,
                               const std::vector<StockOffer>& offers) {
    CheapestRequest cheap{request.lengths,
                          {{double(group.StockLength), group.Price, -1}},
                          request.kerf,
                          request.trim,
                          request.timeBudgetSeconds};
    const std::vector<StockOffer> mine = OffersOf(offers, group.Material.Name);
    for (const StockOffer& offer : mine)
        cheap.choices.push_back({offer.Length, offer.Price, offer.Count});
    const CheapestResult result = PackCheapest(cheap);
    GroupPacking packing;
    for (const CheapestBar& bar : result.bars) {
        PackedBin bin;
        bin.TooLong = bar.tooLong;
        for (int member : bar.pieces) bin.Pieces.push_back(group.FirstPiece + member);
        bin.Stock = cheap.choices[size_t(bar.choice)].length;
        bin.Price = cheap.choices[size_t(bar.choice)].price;
        bin.Leftover = bar.choice > 0 && !mine[size_t(bar.choice) - 1].unlimited();
        packing.bins.push_back(std::move(bin));
    }
    packing.proven = result.provenOptimal;
    packing.lowerBoundCost = result.lowerBound;
    packing.cost = result.price;
    packing.firstFitCost = qint64(firstFit.bars.size()) * group.Price;
    return packing;
}

GroupPacking PackGroup(const Document& doc, const MaterialGroup& group, const PlanOptions& options,
                       double seconds, const std::vector<StockOffer>& offers) {
    const PackingRequest request = RequestFor(doc, group, options, seconds);
    const PackingResult firstFit = PackFirstFit(request);
    if (options.cheapest) return PackGroupCheapest(group, request, firstFit, offers);
    if (!options.fewestBars) return {.bins = BinsOf(firstFit, group)};
    const PackingResult fewest = PackFewestBars(request);
    return {.bins = BinsOf(fewest, group),
            .lowerBound = fewest.lowerBound,
            .proven = fewest.provenOptimal,
            .firstFitBars = int(firstFit.bars.size())};
}

}  // namespace

CuttingPlan PlanFrame(const Document& doc, const PlanOptions& options) {
    CuttingPlan plan;
    plan.Options = {options.fewestBars, Allowance(options.kerf), Allowance(options.trim),
                    options.cheapest};
    const int n = PiecesInTable(doc);
    plan.PartNumbers.assign(static_cast<size_t>(n) + 1, 0);
    double scale = 0;
    for (int k = 1; k <= n; ++k) {
        const WoodPiece& piece = doc.Pieces[k];
        const WoodPiece& previous = doc.Pieces[k - 1];
        const bool newPart = k == 1 || piece.MaterialIndex != previous.MaterialIndex ||
                             piece.Length != previous.Length;
        plan.PartNumbers[k] = newPart ? plan.PartNumbers[k - 1] + 1 : plan.PartNumbers[k - 1];

        if (k == 1 || piece.MaterialIndex != previous.MaterialIndex) {
            const ZairyoRecord& material = MaterialOf(doc, piece);
            plan.Groups.push_back({.FirstPiece = k,
                                   .StockLength = RoundHalfEven(material.MaxLength, Int32Limit),
                                   .MaterialIndex = piece.MaterialIndex,
                                   .Price = RoundHalfEven(material.UnitPrice, Int32Limit),
                                   .Material = material});
            if (std::isfinite(material.MaxLength)) scale = std::max(scale, material.MaxLength);
        }
        ++plan.Groups.back().MemberCount;
    }
    plan.ScaleLength = scale > 0 ? scale : DefaultScaleLength;
    return plan;
}

void LayOutBars(CuttingPlan& plan, const Document& doc,
                const std::vector<std::vector<PackedBin>>& binsPerGroup) {
    const int n = PiecesInTable(doc);
    std::vector<bool> onABar(static_cast<size_t>(n) + 1, false);
    plan.Bars.clear();
    bool full = false;
    for (size_t g = 0; g < plan.Groups.size() && g < binsPerGroup.size() && !full; ++g) {
        MaterialGroup& group = plan.Groups[g];
        group.BarCount = 0;
        group.OfferCosts.clear();
        for (const PackedBin& bin : binsPerGroup[g]) {
            PackingRequest request = RequestFor(doc, group, plan.Options, 0);
            if (bin.Stock >= 0) request.stock = bin.Stock;
            const BarMeasure measure(request);
            const std::int64_t stock = measure.units.of(request.stock).value_or(0);
            if (plan.Bars.size() == MaxStockBars) {
                full = true;
                break;
            }
            StockBar bar;
            bar.Group = int(g);
            bar.FirstOfGroup = group.BarCount == 0;
            bar.TooLong = bin.TooLong;
            bar.Stock = request.stock;
            bar.Price = bin.Stock >= 0 ? bin.Price : group.Price;
            bar.Leftover = bin.Leftover;
            if (bin.Stock >= 0 && std::isfinite(bin.Stock))
                plan.ScaleLength = std::max(plan.ScaleLength, bin.Stock);
            // The trim comes off the left end; every piece is followed by a cut, the last one
            // freeing it from the offcut. Counted in the units the packing measured the bar in.
            std::int64_t offset = measure.trimUnits;
            for (int piece : bin.Pieces) {
                if (piece < 1 || piece > n) continue;
                const double length = doc.Pieces[piece].Length;
                const double offsetMillimetres = measure.units.millimetres(offset);
                bar.Cuts.push_back({piece, plan.PartNumbers[piece], length, offsetMillimetres});
                onABar[piece] = true;
                if (bin.TooLong && std::isfinite(length))
                    plan.ScaleLength = std::max(plan.ScaleLength, offsetMillimetres + length);
                offset += measure.lengthUnits(length) + measure.kerfUnits;
            }
            // Past the last piece's end, the last cut takes its kerf out of what is left.
            const std::int64_t left = stock - (offset - measure.kerfUnits);
            bar.Offcut = bin.TooLong || left <= measure.kerfUnits
                             ? 0
                             : measure.units.millimetres(left - measure.kerfUnits);
            if (plan.Options.cheapest) {
                auto same = std::find_if(
                    group.OfferCosts.begin(), group.OfferCosts.end(), [&](const auto& offer) {
                        return offer.Stock == bar.Stock && offer.Price == bar.Price &&
                               offer.Leftover == bar.Leftover;
                    });
                if (same == group.OfferCosts.end())
                    same = group.OfferCosts.insert(group.OfferCosts.end(),
                                                   {bar.Stock, bar.Price, bar.Leftover, 0, 0});
                ++same->Bars;
                same->Cost += bar.Price;
            }
            plan.Bars.push_back(std::move(bar));
            ++group.BarCount;
        }
    }

    plan.Unplaced.clear();
    for (int k = 1; k <= n; ++k)
        if (!onABar[k]) plan.Unplaced.push_back(k);

    // When the bars ran out, the groups up to the one with the first piece left out are listed.
    plan.ListedGroups = int(plan.Groups.size());
    if (!plan.Unplaced.empty())
        for (size_t g = 0; g < plan.Groups.size(); ++g) {
            const MaterialGroup& group = plan.Groups[g];
            if (plan.Unplaced.front() < group.FirstPiece + group.MemberCount) {
                plan.ListedGroups = int(g) + 1;
                break;
            }
        }
    plan.TotalCost = 0;
    for (int g = 0; g < int(plan.Groups.size()); ++g) {
        MaterialGroup& group = plan.Groups[g];
        qint64 cost = group.BarCount * group.Price;
        if (plan.Options.cheapest) {
            cost = 0;
            for (const auto& offer : group.OfferCosts) cost += offer.Cost;
        }
        group.Cost = g < plan.ListedGroups ? cost : 0;
        plan.TotalCost += double(group.Cost);
    }
}

CuttingPlan BuildCuttingPlan(const Document& doc, const PlanOptions& options,
                             const std::vector<StockOffer>& offers) {
    CuttingPlan plan = PlanFrame(doc, options);
    const int pieces = std::max(1, PiecesInTable(doc));
    std::vector<std::vector<PackedBin>> bins;
    plan.ProvenOptimal = plan.Options.fewestBars || plan.Options.cheapest;
    for (MaterialGroup& group : plan.Groups) {
        // Each material searches for its share of the time, in proportion to its pieces.
        const double seconds = PlanTimeBudgetSeconds * group.MemberCount / pieces;
        GroupPacking packing = PackGroup(doc, group, plan.Options, seconds, offers);
        group.LowerBound = packing.lowerBound;
        group.LowerBoundCost = packing.lowerBoundCost;
        plan.ProvenOptimal = plan.ProvenOptimal && packing.proven;
        if (plan.Options.cheapest) {
            plan.LowerBoundCost += double(packing.lowerBoundCost);
            plan.CostSaved += double(packing.firstFitCost - packing.cost);
        } else if (plan.Options.fewestBars) {
            const int saved = packing.firstFitBars - int(packing.bins.size());
            plan.BarsSaved += saved;
            plan.CostSaved += double(saved) * double(group.Price);
        }
        bins.push_back(std::move(packing.bins));
    }
    LayOutBars(plan, doc, bins);
    return plan;
}

void MarkMaterialGroups(Document& doc, const CuttingPlan& plan) {
    for (size_t g = 0; g < plan.Groups.size(); ++g) {
        const MaterialGroup& group = plan.Groups[g];
        for (int m = 0; m < group.MemberCount; ++m)
            if (WoodPiece* piece = PieceAt(doc, group.FirstPiece + m))
                piece->PartNumber = int(g) + 1;
    }
}

}  // namespace kizamo
