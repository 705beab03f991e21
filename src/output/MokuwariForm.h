// The cutting-plan window "材料取り": the header with the work's name, file and date, the sheet of
// bars to scale with the cost box, a scroll bar, and the print button.
#pragma once

#include <QDateTime>
#include <QDialog>

#include "model/Settings.h"
#include "output/CuttingPlan.h"
#include "output/CuttingPlanSheet.h"
#include "output/SheetText.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace kizamo {

class Prompter;
class PrinterSetup;

class MokuwariForm : public QDialog {
    Q_OBJECT
public:
    // Builds the plan of `doc`, whose pieces the parts numbering has just sorted, and lays out
    // the sheet. While the window is open the pieces carry their material group numbers, as the
    // plan gives them; the caller renumbers when it closes. `opened` is the date in the header.
    MokuwariForm(Document& doc, const ColorTable& colours, Prompter& prompter,
                 PrinterSetup& printers, QWidget* parent = nullptr,
                 const QDateTime& opened = QDateTime::currentDateTime());

    const CuttingPlan& plan() const { return plan_; }
    const ScreenSheetLayout& sheet() const { return layout_; }
    const SheetHeader& header() const { return header_; }
    QWidget* sheetCanvas() const { return Picture2; }
    QScrollBar* scrollBar() const { return VScroll1; }

    // "印刷": the printer selection, then the plan on paper or in a PDF file.
    void print();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void fitScrollBar();

    Document& doc_;
    const ColorTable& colours_;
    Prompter& prompter_;
    PrinterSetup& printers_;
    CuttingPlan plan_;
    ScreenSheetLayout layout_;
    SheetHeader header_;

    QWidget* Picture2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace kizamo
