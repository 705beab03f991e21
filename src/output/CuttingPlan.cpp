// First fit of the pieces into stock lengths, and the bars, counts and costs of a plan.
#include "output/CuttingPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kizamo {
namespace {

// Halves to even, as whole millimetres and whole yen are rounded; values no material can have are
// held to what the field can carry.
qint64 RoundHalfEven(double value, double limit) {
    if (!std::isfinite(value)) return 0;
    return static_cast<qint64>(std::nearbyint(std::clamp(value, -limit, limit)));
}

constexpr double Int32Limit = std::numeric_limits<qint32>::max();

}  // namespace

CuttingPlan PlanFrame(const Document& doc) {
    CuttingPlan plan;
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
            plan.Groups.push_back(
                {.FirstPiece = k,
                 .StockLength = int(RoundHalfEven(material.MaxLength, Int32Limit)),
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

std::vector<PackedBin> PackGroupFirstFit(const Document& doc, const MaterialGroup& group) {
    std::vector<PackedBin> bins;
    std::vector<bool> placed(static_cast<size_t>(group.MemberCount), false);
    const double stock = group.StockLength;
    int left = group.MemberCount;
    int first = 0;  // the first member not yet placed
    while (left > 0) {
        while (placed[first]) ++first;
        PackedBin bin;
        // The longest piece left opens the bar; when even an empty bar cannot hold it, it is too
        // long for its stock and has the bar to itself instead of opening empty bars for ever.
        const double opening = doc.Pieces[group.FirstPiece + first].Length;
        if (!(opening <= stock)) {
            bin.Pieces.push_back(group.FirstPiece + first);
            bin.TooLong = true;
            placed[first] = true;
            --left;
        } else {
            double free = stock;
            for (int m = first; m < group.MemberCount && left > 0; ++m) {
                const double length = doc.Pieces[group.FirstPiece + m].Length;
                if (placed[m] || !(length <= free)) continue;
                bin.Pieces.push_back(group.FirstPiece + m);
                placed[m] = true;
                free -= length;
                --left;
            }
        }
        bins.push_back(std::move(bin));
    }
    return bins;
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
        for (const PackedBin& bin : binsPerGroup[g]) {
            if (plan.Bars.size() == MaxStockBars) {
                full = true;
                break;
            }
            StockBar bar;
            bar.Group = int(g);
            bar.FirstOfGroup = group.BarCount == 0;
            bar.TooLong = bin.TooLong;
            double offset = 0;
            for (int piece : bin.Pieces) {
                if (piece < 1 || piece > n) continue;
                const double length = doc.Pieces[piece].Length;
                bar.Cuts.push_back({piece, plan.PartNumbers[piece], length, offset});
                onABar[piece] = true;
                offset += length;
                if (bin.TooLong && std::isfinite(length))
                    plan.ScaleLength = std::max(plan.ScaleLength, length);
            }
            bar.Offcut = bin.TooLong ? 0 : group.StockLength - offset;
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
        group.Cost = g < plan.ListedGroups ? group.BarCount * group.Price : 0;
        plan.TotalCost += double(group.Cost);
    }
}

CuttingPlan BuildCuttingPlan(const Document& doc) {
    CuttingPlan plan = PlanFrame(doc);
    std::vector<std::vector<PackedBin>> bins;
    for (const MaterialGroup& group : plan.Groups) bins.push_back(PackGroupFirstFit(doc, group));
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
