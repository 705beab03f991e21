// "定尺と残材": the further stock lengths and the leftovers of stock.sys, per material, with add,
// change and delete; every change is written to stock.sys at once.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

#include "output/plan/StockOffers.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kizamo {

class Prompter;

class StockOffersDialog : public QDialog {
    Q_OBJECT
public:
    // `catalogueNames`: the drawing's materials, the only names an offer may carry.
    StockOffersDialog(const QString& appFolder, const QStringList& catalogueNames,
                      std::vector<StockOffer> offers, Prompter& prompter,
                      QWidget* parent = nullptr);

    const std::vector<StockOffer>& offers() const { return offers_; }
    // The offer of the highlighted line, or -1.
    int chosenOffer() const;

    void add();
    void change();
    void remove();

private:
    void fillTable(int chooseOffer);
    void fillBoxes(int offer);
    // The boxes checked; nothing, after telling why, when they cannot be stored.
    std::optional<StockOffer> typedOffer();
    // Writes stock.sys; on failure tells so and takes `previous` back.
    void store(std::vector<StockOffer> previous, int chooseOffer);

    QString appFolder_;
    QStringList catalogueNames_;
    std::vector<StockOffer> offers_;
    std::vector<int> rowOffer_;  // the offer of each table line
    Prompter& prompter_;

    QTableWidget* table_ = nullptr;
    QComboBox* material_ = nullptr;
    QLineEdit* length_ = nullptr;
    QLineEdit* price_ = nullptr;
    QLineEdit* count_ = nullptr;
};

}  // namespace kizamo
