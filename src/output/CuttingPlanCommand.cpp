// The cutting plan command, from the main window's button.
#include "output/CuttingPlanCommand.h"

#include "model/Prompter.h"
#include "output/MokuwariForm.h"
#include "output/PartsNumbering.h"

namespace kizamo {

bool RunCuttingPlanCommand(Document& doc, const ColorTable& colours, Prompter& prompter,
                           PrinterSetup& printers, QWidget* parent,
                           const CuttingPlanRefresh& refresh) {
    if (PiecesInTable(doc) == 0) {
        prompter.message(QStringLiteral("印刷するものがありません。"));
        return false;
    }
    SortAndNumberParts(doc);
    if (refresh.piecesReordered) refresh.piecesReordered();
    {
        MokuwariForm form(doc, colours, prompter, printers, parent);
        form.exec();
    }
    if (refresh.sheetClosed) refresh.sheetClosed();
    return true;
}

}  // namespace kizamo
