// The "定尺と残材" dialog: a table of the offers by material and length, the four boxes below it.
#include "output/sheets/StockOffersDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "model/NumberFormat.h"
#include "model/Prompter.h"

namespace kizamo {

StockOffersDialog::StockOffersDialog(const QString& appFolder, const QStringList& catalogueNames,
                                     std::vector<StockOffer> offers, Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent),
      appFolder_(appFolder),
      catalogueNames_(catalogueNames),
      offers_(std::move(offers)),
      prompter_(prompter) {
    setObjectName(QStringLiteral("StockOffersDialog"));
    setWindowTitle(QStringLiteral("定尺と残材"));

    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("「いちばん安くする」で使う定尺と残材です。材料の登録の定尺と単価は"
                       "いつも使います。本数が空欄のものは何本でも買える定尺、"
                       "数のあるものは手元の残材です。"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("Offers"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("材料"), QStringLiteral("長さ mm"), QStringLiteral("単価 円"),
         QStringLiteral("本数")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setMinimumSize(460, 220);
    layout->addWidget(table_);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        if (const int offer = chosenOffer(); offer >= 0) fillBoxes(offer);
    });

    auto* boxes = new QGridLayout;
    const auto caption = [&](const QString& text, int column) {
        boxes->addWidget(new QLabel(text, this), 0, column);
    };
    caption(QStringLiteral("材料"), 0);
    caption(QStringLiteral("長さ mm"), 1);
    caption(QStringLiteral("単価 円"), 2);
    caption(QStringLiteral("本数 (空欄は何本でも)"), 3);
    material_ = new QComboBox(this);
    material_->setObjectName(QStringLiteral("Material"));
    material_->setEditable(true);
    for (const QString& name : catalogueNames_)
        if (material_->findText(name.trimmed()) < 0) material_->addItem(name.trimmed());
    boxes->addWidget(material_, 1, 0);
    const auto box = [&](const char* name, int column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(16);
        boxes->addWidget(edit, 1, column);
        return edit;
    };
    length_ = box("Length", 1);
    price_ = box("Price", 2);
    count_ = box("Count", 3);
    layout->addLayout(boxes);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& text, const char* name, void (StockOffersDialog::*act)()) {
        auto* push = new QPushButton(text, this);
        push->setObjectName(QString::fromLatin1(name));
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, [this, act] { (this->*act)(); });
        buttons->addWidget(push);
        return push;
    };
    button(QStringLiteral("追加"), "Add", &StockOffersDialog::add);
    button(QStringLiteral("変更"), "Change", &StockOffersDialog::change);
    button(QStringLiteral("削除"), "Delete", &StockOffersDialog::remove);
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("終了"), this);
    close->setObjectName(QStringLiteral("Close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    fillTable(offers_.empty() ? -1 : 0);
}

int StockOffersDialog::chosenOffer() const {
    const int row = table_->currentRow();
    const QList<QTableWidgetItem*> chosen = table_->selectedItems();
    if (row < 0 || chosen.isEmpty() || row >= int(rowOffer_.size())) return -1;
    return rowOffer_[size_t(row)];
}

// The lines by material in catalogue order, then by length, longest first.
void StockOffersDialog::fillTable(int chooseOffer) {
    const auto rank = [this](const StockOffer& offer) {
        for (int k = 0; k < catalogueNames_.size(); ++k)
            if (catalogueNames_[k].trimmed() == offer.Material) return k;
        return int(catalogueNames_.size());
    };
    rowOffer_.resize(offers_.size());
    std::iota(rowOffer_.begin(), rowOffer_.end(), 0);
    std::stable_sort(rowOffer_.begin(), rowOffer_.end(), [&](int a, int b) {
        const StockOffer& x = offers_[size_t(a)];
        const StockOffer& y = offers_[size_t(b)];
        if (rank(x) != rank(y)) return rank(x) < rank(y);
        return x.Length > y.Length;
    });
    table_->blockSignals(true);
    table_->clearSelection();
    table_->setRowCount(int(rowOffer_.size()));
    int chosenRow = -1;
    for (int row = 0; row < int(rowOffer_.size()); ++row) {
        const OfferBoxes texts = BoxesOf(offers_[size_t(rowOffer_[size_t(row)])]);
        const QString cells[] = {texts.Material, texts.Length, texts.Price, texts.Count};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
        if (rowOffer_[size_t(row)] == chooseOffer) chosenRow = row;
    }
    table_->blockSignals(false);
    if (chosenRow >= 0) table_->selectRow(chosenRow);
}

void StockOffersDialog::fillBoxes(int offer) {
    const OfferBoxes texts = BoxesOf(offers_[size_t(offer)]);
    material_->setCurrentText(texts.Material);
    length_->setText(texts.Length);
    price_->setText(texts.Price);
    count_->setText(texts.Count);
}

std::optional<StockOffer> StockOffersDialog::typedOffer() {
    const OfferCheck check = CheckOfferInput(
        {material_->currentText(), length_->text(), price_->text(), count_->text()},
        catalogueNames_);
    if (!check.ok()) {
        prompter_.message(check.refusal);
        return std::nullopt;
    }
    return check.offer;
}

void StockOffersDialog::store(std::vector<StockOffer> previous, int chooseOffer) {
    if (!WriteStockOffers(appFolder_, offers_)) {
        prompter_.message(QStringLiteral("%1 に書き込めませんでした。変更は取り消します。")
                              .arg(StockOffersFileName));
        offers_ = std::move(previous);
        chooseOffer = -1;
    }
    fillTable(chooseOffer);
}

void StockOffersDialog::add() {
    const std::optional<StockOffer> offer = typedOffer();
    if (!offer) return;
    std::vector<StockOffer> previous = offers_;
    offers_.push_back(*offer);
    store(std::move(previous), int(offers_.size()) - 1);
}

void StockOffersDialog::change() {
    const int chosen = chosenOffer();
    if (chosen < 0) return;
    const std::optional<StockOffer> offer = typedOffer();
    if (!offer) return;
    std::vector<StockOffer> previous = offers_;
    offers_[size_t(chosen)] = *offer;
    store(std::move(previous), chosen);
}

void StockOffersDialog::remove() {
    const int chosen = chosenOffer();
    if (chosen < 0) return;
    if (prompter_.message(QStringLiteral("削除しますか？"), Prompter::Buttons::YesNo) !=
        Prompter::Answer::Yes)
        return;
    std::vector<StockOffer> previous = offers_;
    offers_.erase(offers_.begin() + chosen);
    store(std::move(previous), -1);
}

}  // namespace kizamo
