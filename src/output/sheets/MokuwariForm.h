// The cutting-plan window "材料取り": the header with the work's name, file and date, the sheet of
// bars to scale with the cost box, a scroll bar, the print button, and beside the title the
// choices of how the plan is made: the cheapest mix of stock lengths, the fewest stock pieces, the
// saw kerf and the end trim.
#pragma once

#include <QDateTime>
#include <QDialog>

#include "model/Settings.h"
#include "output/plan/CuttingPlan.h"
#include "output/sheets/CuttingPlanSheet.h"
#include "output/plan/SheetText.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kizamo {

class Prompter;
class PrinterSetup;

class MokuwariForm : public QDialog {
    Q_OBJECT
public:
    // Builds the plan of `doc`, whose pieces the parts numbering has just sorted, as `options`
    // ask, and lays out the sheet. While the window is open the pieces carry their material group
    // numbers, as the plan gives them; the caller renumbers when it closes. `opened` is the date
    // in the header. `offers` are the stock lengths and leftovers of stock.sys that the cheapest
    // plan may use besides each material's own stock.
    MokuwariForm(Document& doc, const ColorTable& colours, Prompter& prompter,
                 PrinterSetup& printers, const PlanOptions& options = {}, QWidget* parent = nullptr,
                 const QDateTime& opened = QDateTime::currentDateTime(),
                 std::vector<StockOffer> offers = {});

    // The choices as the user left them, for the next opening.
    const PlanOptions& options() const { return options_; }
    const CuttingPlan& plan() const { return plan_; }
    const ScreenSheetLayout& sheet() const { return layout_; }
    const SheetHeader& header() const { return header_; }
    QWidget* sheetCanvas() const { return Picture2; }
    QScrollBar* scrollBar() const { return VScroll1; }

    // "印刷": the printer selection, then the plan shown on paper or in a PDF file.
    void print();
    // "CSV保存": the plan shown, as a cut list (one row per piece) in the file the save dialog
    // names, and its bars beside it in the same name ending "_定尺材.csv".
    void saveCsv();
    QPushButton* csvButton() const { return saveCsv_; }

    // The stock lengths and leftovers come from, and go back to, stock.sys in `appFolder`: shows
    // the buttons "定尺と残材…" and "端材を残材に加える" under the sheet.
    void useStockFile(const QString& appFolder);
    // "定尺と残材…": the offers of stock.sys in their dialog; the plan follows what it leaves.
    void editStockOffers();
    // "端材を残材に加える": every offcut of the plan shown at least as long as the box says goes
    // into stock.sys as a leftover at price 0, once the user agrees to the list.
    void keepOffcuts();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildPlanChoices();
    // Builds the plan as the options ask and shows it.
    void showPlan();
    // The canvas as long as the sheet, and the scroll bar's range to its end.
    void fitCanvas();
    // The kerf or trim box's text, once typed: taken when it is a number in range, else the box
    // is marked and the plan stays.
    void takeAllowance(QLineEdit* box, double limit, double PlanOptions::*field);
    void fitScrollBar();
    void buildStockRow();

    Document& doc_;
    const ColorTable& colours_;
    Prompter& prompter_;
    PrinterSetup& printers_;
    PlanOptions options_;
    std::vector<StockOffer> offers_;
    QString stockFolder_;  // where stock.sys is kept; empty: the buttons are hidden
    CuttingPlan plan_;
    ScreenSheetLayout layout_;
    SheetHeader header_;

    QWidget* Picture2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* saveCsv_ = nullptr;   // "CSV保存"
    QCheckBox* fewestBars_ = nullptr;  // "本数を最少にする"
    QCheckBox* cheapest_ = nullptr;    // "いちばん安くする"
    QLineEdit* kerf_ = nullptr;        // "刃厚 mm"
    QLineEdit* trim_ = nullptr;        // "端落とし mm"
    QWidget* stockRow_ = nullptr;      // under the sheet: the stock file's buttons
    QLineEdit* offcutMinimum_ = nullptr;
};

}  // namespace kizamo
