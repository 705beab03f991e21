// The cutting plan command, from the main window's button.
#include "output/sheets/CuttingPlanCommand.h"

#include "model/Prompter.h"
#include "output/sheets/MokuwariForm.h"
#include "model/PartsNumbering.h"
#include "output/plan/PlanSettings.h"

namespace kizamo {

bool RunCuttingPlanCommand(Document& doc, const ColorTable& colours, Prompter& prompter,
                           PrinterSetup& printers, const QString& appFolder, QWidget* parent,
                           const CuttingPlanRefresh& refresh) {
    if (PiecesInTable(doc) == 0) {
        prompter.message(QStringLiteral("印刷するものがありません。"));
        return false;
    }
    SortAndNumberParts(doc);
    if (refresh.piecesReordered) refresh.piecesReordered();
    {
        const PlanOptions remembered = ReadPlanOptions(appFolder);
        StockOffersRead stock = ReadStockOffers(appFolder);
        if (!stock.Messages.isEmpty()) prompter.message(stock.Messages.join(u'\n'));
        MokuwariForm form(doc, colours, prompter, printers, remembered, parent,
                          QDateTime::currentDateTime(), std::move(stock.Offers));
        form.useStockFile(appFolder);
        form.exec();
        // Only a preference: a folder that cannot be written just forgets it.
        if (form.options() != remembered) WritePlanOptions(appFolder, form.options());
    }
    if (refresh.sheetClosed) refresh.sheetClosed();
    return true;
}

}  // namespace kizamo
