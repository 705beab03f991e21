// Text and JSON forms of a cutting plan.
#include "output/plan/CuttingPlanText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/NumberFormat.h"
#include "output/plan/SheetText.h"

namespace kizamo {

QString CuttingPlanText(const CuttingPlan& plan) {
    QString text;
    for (size_t n = 0; n < plan.Bars.size(); ++n) {
        const StockBar& bar = plan.Bars[n];
        const MaterialGroup& group = plan.Groups[size_t(bar.Group)];
        QStringList fields{QString::number(n + 1), TrimmedName(group.Material),
                           QStringLiteral("定尺 %1mm").arg(PlainNumber(bar.Stock))};
        if (bar.Leftover) fields << LeftoverLabel;
        for (const PlacedCut& cut : bar.Cuts) fields << CutLabel(cut.PartNumber, cut.Length);
        fields << (bar.TooLong ? TooLongLabel : QStringLiteral("端材 ") + PlainNumber(bar.Offcut));
        text += fields.join(QStringLiteral("  ")) + u'\n';
    }
    text += CostCaption() + u'\n';
    for (int g = 0; g < plan.ListedGroups; ++g)
        for (const QString& line : CostLines(plan.Groups[size_t(g)])) text += line + u'\n';
    text += ScreenRuleLine() + u'\n';
    text += ScreenTotalLine(plan.TotalCost) + u'\n';
    if (const QString note = UnplacedNote(plan); !note.isEmpty()) text += note + u'\n';
    for (const QString& note : PlanNotes(plan)) text += note + u'\n';
    return text;
}

QByteArray CuttingPlanJson(const CuttingPlan& plan, const QString& drawingTitle) {
    const bool cheapest = plan.Options.cheapest;
    const bool optimal = plan.Options.fewestBars && !cheapest;
    QJsonArray bars;
    for (size_t n = 0; n < plan.Bars.size(); ++n) {
        const StockBar& bar = plan.Bars[n];
        const MaterialGroup& group = plan.Groups[size_t(bar.Group)];
        QJsonArray cuts;
        for (const PlacedCut& cut : bar.Cuts)
            cuts.append(QJsonObject{{"piece", cut.Piece},
                                    {"part", cut.PartNumber},
                                    {"length", cut.Length},
                                    {"offset", cut.Offset}});
        QJsonObject item{{"number", int(n) + 1},
                         {"material", TrimmedName(group.Material)},
                         {"stock", bar.Stock},
                         {"cuts", cuts},
                         {"offcut", bar.Offcut},
                         {"too_long", bar.TooLong}};
        if (cheapest) {
            item.insert("price", bar.Price);
            item.insert("source", bar.Leftover ? "leftover" : "buy");
        }
        bars.append(item);
    }
    QJsonArray materials;
    for (int g = 0; g < plan.ListedGroups; ++g) {
        const MaterialGroup& group = plan.Groups[size_t(g)];
        QJsonObject material{{"material", TrimmedName(group.Material)},
                             {"stock", group.StockLength},
                             {"price", group.Price},
                             {"bars", group.BarCount},
                             {"cost", group.Cost}};
        if (optimal) material.insert("lower_bound", group.LowerBound);
        if (cheapest) {
            QJsonArray offers;
            for (const MaterialGroup::OfferCost& offer : group.OfferCosts)
                offers.append(QJsonObject{{"stock", offer.Stock},
                                          {"price", offer.Price},
                                          {"source", offer.Leftover ? "leftover" : "buy"},
                                          {"bars", offer.Bars},
                                          {"cost", offer.Cost}});
            material.insert("offers", offers);
            material.insert("lower_bound_cost", group.LowerBoundCost);
        }
        materials.append(material);
    }
    QJsonArray unplaced;
    for (int piece : plan.Unplaced) unplaced.append(piece);
    QJsonObject root{{"drawing", drawingTitle},
                     {"method", cheapest ? "cheapest" : optimal ? "optimal" : "first-fit"},
                     {"bars", bars},
                     {"materials", materials},
                     {"total", plan.TotalCost},
                     {"unplaced", unplaced}};
    if (optimal || cheapest) root.insert("proven_optimal", plan.ProvenOptimal);
    if (cheapest) {
        root.insert("lower_bound_cost", plan.LowerBoundCost);
        root.insert("saved", plan.CostSaved);
    }
    if (plan.Options.kerf > 0 || plan.Options.trim > 0) {
        root.insert("kerf", plan.Options.kerf);
        root.insert("trim", plan.Options.trim);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

}  // namespace kizamo
