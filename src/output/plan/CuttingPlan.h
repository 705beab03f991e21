// The cutting plan: the pieces of each material packed into stock lengths, with the count of
// stock pieces and the material cost.
#pragma once

#include <QtGlobal>
#include <vector>

#include "model/Document.h"
#include "output/plan/StockOffers.h"

namespace kizamo {

constexpr int MaxStockBars = 200;
// Drawn to scale when no material of the design has a stock length.
constexpr double DefaultScaleLength = 2000;
// The longest the fewest-bars plan may search, shared by all the materials of a plan.
constexpr double PlanTimeBudgetSeconds = 1;

// How the pieces are packed into stock lengths. All off, the plan is the plain first fit.
struct PlanOptions {
    bool fewestBars = false;  // the plan with the fewest stock pieces instead of first fit
    double kerf = 0;          // mm each saw cut takes
    double trim = 0;          // mm cut off each stock piece before its first piece
    // The least price over every stock length of the material (its own and those of stock.sys,
    // leftovers included); comes before fewestBars.
    bool cheapest = false;
    bool operator==(const PlanOptions&) const = default;
};

// A run of consecutive pieces (in output order) of one material; since the pieces are sorted,
// each material used forms exactly one group.
struct MaterialGroup {
    int FirstPiece = 0;   // the piece index of the group's first member
    int MemberCount = 0;  // its pieces are FirstPiece .. FirstPiece + MemberCount - 1
    int StockLength = 0;  // MaxLength rounded to whole millimetres, halves to even
    int MaterialIndex = 0;
    qint64 Price = 0;       // UnitPrice rounded to whole yen, halves to even
    int BarCount = 0;       // stock pieces the plan uses
    qint64 Cost = 0;        // BarCount × Price
    ZairyoRecord Material;  // the catalogue entry, as it was when the plan was made
    int LowerBound = 0;     // fewest-bars plan: no packing of the group needs fewer bars
    qint64 LowerBoundCost = 0;  // cheapest plan: no packing of the group costs less
    // Cheapest plan: the bars and their cost per stock length used, in the order of the bars.
    struct OfferCost {
        double Stock = 0;
        qint64 Price = 0;
        bool Leftover = false;
        int Bars = 0;
        qint64 Cost = 0;
    };
    std::vector<OfferCost> OfferCosts{};
};

// One piece cut from a stock bar.
struct PlacedCut {
    int Piece = 0;  // its index in the sorted pieces
    int PartNumber = 0;
    double Length = 0;
    // From the bar's left end: the trim, the lengths placed before it and a kerf after each.
    double Offset = 0;
};

// One stock piece of the plan, one row of the sheet.
struct StockBar {
    int Group = 0;  // index into CuttingPlan::Groups
    bool FirstOfGroup = false;
    // The piece is longer than the stock: it has the bar to itself, drawn to its real length.
    bool TooLong = false;
    std::vector<PlacedCut> Cuts;  // in placement order
    // What is left at the bar's right end once the last piece is cut free (StockLength less
    // the trim, the placed lengths and their kerfs); 0 on a bar that is too long.
    double Offcut = 0;
    double Stock = 0;       // the length of stock it is cut from
    qint64 Price = 0;       // what that piece of stock costs
    bool Leftover = false;  // a leftover on hand rather than one to buy
};

struct CuttingPlan {
    std::vector<MaterialGroup> Groups;  // in output order
    int ListedGroups = 0;               // Groups[0 .. ListedGroups-1] have a cost line
    std::vector<StockBar> Bars;         // at most MaxStockBars; bar n is Bars[n-1]
    // Every bar is drawn to the scale that makes this length fill the drawing width.
    double ScaleLength = DefaultScaleLength;
    double TotalCost = 0;
    std::vector<int> PartNumbers;  // [piece], 1..PieceCount; [0] unused
    std::vector<int> Unplaced;     // pieces left out because the bars ran out
    PlanOptions Options;           // as packed; a kerf or trim that is no usable number is 0
    // The fewest-bars plan: every material's count is proven the least possible, and the bars
    // and yen it saves against first fit with the same allowances (before the bar limit).
    bool ProvenOptimal = false;
    int BarsSaved = 0;
    double CostSaved = 0;
    // The cheapest plan: no plan of the pieces costs less than this (ProvenOptimal: the price is
    // the least), and CostSaved is against first fit on each material's own stock.
    double LowerBoundCost = 0;
};

// The pieces of one stock bar, in placement order, as a packing hands them over.
struct PackedBin {
    std::vector<int> Pieces;  // piece indices
    bool TooLong = false;
    // The stock it is cut from; below 0 the group's own stock and price.
    double Stock = -1;
    qint64 Price = 0;
    bool Leftover = false;
};

// The plan of the sorted pieces. By default first fit over the output order: each bar takes the
// longest unplaced piece of its material, then every following piece that still fits. A bar holds
// n pieces when their lengths and n - 1 kerfs fit in its stock less the trim. With `fewestBars`
// each material gets the packing with the fewest bars found within its share of
// PlanTimeBudgetSeconds. With `cheapest` each material is cut from any mix of its own stock and
// its `offers` at the least price. A piece longer than every stock length gets a bar of its own.
// Needs SortAndNumberParts since the last change.
CuttingPlan BuildCuttingPlan(const Document& doc, const PlanOptions& options = {},
                             const std::vector<StockOffer>& offers = {});

// The parts of a plan every packing shares: part numbers, groups, the materials' scale and the
// options. No bars.
CuttingPlan PlanFrame(const Document& doc, const PlanOptions& options = {});

// Lays the bins out as bars, group after group (binsPerGroup[g] belongs to plan.Groups[g]; its
// member m is piece FirstPiece + m), up to MaxStockBars, and sets offsets and offcuts (counting the
// plan's kerf and trim), bar counts, costs, the total and the pieces left out.
// Groups after the one the bars ran out in get no cost line. The scale grows to the longest piece
// that is too long for its stock, so that it stays on the sheet.
void LayOutBars(CuttingPlan& plan, const Document& doc,
                const std::vector<std::vector<PackedBin>>& binsPerGroup);

// Writes each piece's group number (counted from 1) into its PartNumber, as the plan window does
// while it is open; the next parts numbering writes part numbers again.
void MarkMaterialGroups(Document& doc, const CuttingPlan& plan);

}  // namespace kizamo
