// Layout and commands of the material dialog; the catalogues change through CatalogueEdits.
#include "dialogs/MaterialDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/MaterialInput.h"
#include "model/CatalogueEdits.h"
#include "model/Prompter.h"
#include "model/Settings.h"
#include "views/PanelParts.h"

namespace kizamo {
namespace {

const QString MaterialDeleteQuestion = QStringLiteral("削除しますか？");
const QString UnreadableDefaultsMessage = QStringLiteral(
    "デフォルト材料のファイル(Zairyo.dat)が読めませんでした。デフォルト材料の一覧は空で表示します。"
    "ここでデフォルト材料を登録すると、Zairyo.dat はその内容で置き換えられます。");
const QString DefaultsNotSavedMessage = QStringLiteral(
    "デフォルト材料をZairyo.datに保存できませんでした。新しい図面にはこの変更が反映されません。");

enum Box { NameBox, MaxLengthBox, ThicknessBox, WidthBox, UnitPriceBox };

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setMinimumHeight(28);
    return button;
}

}  // namespace

MaterialDialog::MaterialDialog(Document& doc, CatalogueTable& defaults, int& defaultCount,
                               const QString& appFolder, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      doc_(doc),
      defaults_(defaults),
      defaultCount_(defaultCount),
      appFolder_(appFolder),
      prompter_(prompter) {
    setObjectName(QStringLiteral("Zairyo_form"));
    setWindowTitle(QStringLiteral("材料登録"));

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    tabs_->addTab(QStringLiteral("使用中の材料"));
    tabs_->addTab(QStringLiteral("新規作成時のﾃﾞﾌｫﾙﾄ材料"));
    tabs_->setTabData(0, QStringLiteral("Z"));
    tabs_->setTabData(1, QStringLiteral("M"));
    tabs_->setDrawBase(false);
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list2_ = new QListWidget(this);
    list2_->setObjectName(QStringLiteral("List2"));
    QPalette paleYellow = list2_->palette();
    paleYellow.setColor(QPalette::Base, QColor(255, 255, 204));
    list2_->setPalette(paleYellow);
    // The list is as wide as both tab captions, so neither is cut.
    const int listWidth = std::max(250, tabs_->sizeHint().width());
    for (QListWidget* list : {list1_, list2_}) {
        list->setFixedSize(listWidth, 220);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // Highlighting a line fills the boxes, also when the program highlights it; a click on the
    // line already highlighted fills them again.
    for (auto [list, catalogue] : {std::pair{list1_, &doc_.Catalogue}, {list2_, &defaults_}}) {
        connect(list, &QListWidget::currentRowChanged, this, [this, catalogue](int row) {
            if (row >= 0 && row < CatalogueSlots) fillBoxes((*catalogue)[static_cast<size_t>(row)]);
        });
        connect(list, &QListWidget::itemClicked, this, [this, list, catalogue] {
            const int row = list->currentRow();
            if (row >= 0 && row < CatalogueSlots) fillBoxes((*catalogue)[static_cast<size_t>(row)]);
        });
    }

    auto* spec = new QGroupBox(QStringLiteral("木材の仕様"), this);
    auto* specGrid = new QGridLayout(spec);
    specGrid->setHorizontalSpacing(8);
    specGrid->setVerticalSpacing(8);
    const struct {
        const char* label;
        const char* unit;
        int width;
    } fields[] = {{"名前", "", 160},
                  {"最大長", "mm", 80},
                  {"厚み", "mm", 80},
                  {"幅", "mm", 80},
                  {"単価", "円", 80}};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromUtf8(fields[i].label), spec);
        auto* edit = new QLineEdit(spec);
        edit->setObjectName(ArrayName("Text1", i));
        edit->setFixedWidth(fields[i].width);
        if (i != NameBox) edit->setAlignment(Qt::AlignRight);
        label->setBuddy(edit);
        boxes_[static_cast<size_t>(i)] = edit;
        specGrid->addWidget(label, i, 0);
        // The name is wider than the numbers; each unit stands right after its number.
        if (i == NameBox) {
            specGrid->addWidget(edit, i, 1, 1, 2, Qt::AlignLeft);
        } else {
            specGrid->addWidget(edit, i, 1, Qt::AlignLeft);
            specGrid->addWidget(new QLabel(QString::fromUtf8(fields[i].unit), spec), i, 2);
        }
    }
    specGrid->setColumnStretch(3, 1);

    auto* add = makeButton(this, "Command1", QStringLiteral("追加"));
    auto* change = makeButton(this, "Command4", QStringLiteral("変更"));
    auto* remove = makeButton(this, "Command2", QStringLiteral("削除"));
    storeInDefaults_ = makeButton(this, "Command6", QStringLiteral("↓ﾃﾞﾌｫﾙﾄへ保管"));
    addToDrawing_ = makeButton(this, "Command5", QStringLiteral("↓材料リストへ追加"));
    auto* close = makeButton(this, "Command3", QStringLiteral("終了"));
    connect(add, &QPushButton::clicked, this, &MaterialDialog::addMaterial);
    connect(change, &QPushButton::clicked, this, &MaterialDialog::changeMaterial);
    connect(remove, &QPushButton::clicked, this, &MaterialDialog::deleteMaterial);
    connect(storeInDefaults_, &QPushButton::clicked, this, &MaterialDialog::storeInDefaults);
    connect(addToDrawing_, &QPushButton::clicked, this, &MaterialDialog::addToDrawing);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* b : {add, change, remove}) b->setFixedWidth(72);
    close->setFixedWidth(96);

    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(0);
    listColumn->addWidget(tabs_);
    listColumn->addWidget(list1_);
    listColumn->addWidget(list2_);
    listColumn->addSpacing(6);
    listColumn->addWidget(storeInDefaults_);
    listColumn->addWidget(addToDrawing_);
    listColumn->addStretch(1);

    auto* editButtons = new QHBoxLayout;
    editButtons->addStretch(1);
    editButtons->addWidget(add);
    editButtons->addWidget(change);
    editButtons->addWidget(remove);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close);

    auto* specColumn = new QVBoxLayout;
    specColumn->addSpacing(tabs_->sizeHint().height());
    specColumn->addWidget(spec);
    specColumn->addLayout(editButtons);
    specColumn->addStretch(1);
    specColumn->addLayout(closeRow);

    auto* main = new QHBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setContentsMargins(14, 12, 14, 12);
    main->setSpacing(16);
    main->addLayout(listColumn);
    main->addLayout(specColumn);

    connect(tabs_, &QTabBar::currentChanged, this, &MaterialDialog::showTab);
    showTab(0);

    defaultCount_ = 0;
    defaultsUnreadable_ = !LoadDefaultCatalogue(appFolder_, defaults_, defaultCount_);
    refill(list2_, defaults_, defaultCount_);
    if (list2_->count() > 0) list2_->setCurrentRow(0);
    if (doc_.CatalogueCount != 0) {
        refill(list1_, doc_.Catalogue, doc_.CatalogueCount);
        if (list1_->count() > 0) list1_->setCurrentRow(0);
    }
}

MaterialDialog::Tab MaterialDialog::shownTab() const {
    return tabs_->currentIndex() == 1 ? Tab::Defaults : Tab::InUse;
}

void MaterialDialog::showTab(int index) {
    const bool inUse = index != 1;
    list1_->setVisible(inUse);
    storeInDefaults_->setVisible(inUse);
    list2_->setVisible(!inUse);
    addToDrawing_->setVisible(!inUse);
}

MaterialDialog::ShownCatalogue MaterialDialog::shownCatalogue() {
    if (shownTab() == Tab::Defaults) return {true, defaults_, defaultCount_, list2_};
    return {false, doc_.Catalogue, doc_.CatalogueCount, list1_};
}

void MaterialDialog::catalogueEdited(const ShownCatalogue& shown) {
    if (shown.defaults)
        writeDefaults();
    else
        drawingChanged_ = true;
    refill(shown.list, shown.table, shown.count);
}

void MaterialDialog::fillBoxes(const ZairyoRecord& entry) {
    const MaterialBoxes texts = BoxesOf(entry);
    boxes_[NameBox]->setText(texts.Name);
    boxes_[MaxLengthBox]->setText(texts.MaxLength);
    boxes_[ThicknessBox]->setText(texts.Thickness);
    boxes_[WidthBox]->setText(texts.Width);
    boxes_[UnitPriceBox]->setText(texts.UnitPrice);
}

MaterialBoxes MaterialDialog::boxTexts() const {
    return {boxes_[NameBox]->text(), boxes_[MaxLengthBox]->text(), boxes_[ThicknessBox]->text(),
            boxes_[WidthBox]->text(), boxes_[UnitPriceBox]->text()};
}

void MaterialDialog::refill(QListWidget* list, const CatalogueTable& catalogue, int count) {
    list->clear();
    for (int i = 0; i < EntriesInTable(count); ++i)
        list->addItem(catalogue[static_cast<size_t>(i)].Name);
}

bool MaterialDialog::writeDefaults() {
    if (WriteDefaultCatalogue(appFolder_, defaults_, defaultCount_)) return true;
    prompter_.message(DefaultsNotSavedMessage);
    return false;
}

void MaterialDialog::addMaterial() {
    const MaterialCheck check = CheckMaterialInput(boxTexts());
    if (!check.ok()) {
        prompter_.message(check.refusal);
        return;
    }
    const ShownCatalogue shown = shownCatalogue();
    if (!AppendMaterial(shown.table, shown.count, check.entry)) {
        prompter_.message(CatalogueFullMessage);
        return;
    }
    catalogueEdited(shown);
    shown.list->setCurrentRow(shown.list->count() - 1);
}

void MaterialDialog::changeMaterial() {
    const ShownCatalogue shown = shownCatalogue();
    const int row = shown.list->currentRow();
    if (row < 0) return;
    const MaterialCheck check = CheckMaterialInput(boxTexts());
    if (!check.ok()) {
        prompter_.message(check.refusal);
        return;
    }
    if (!ReplaceMaterial(shown.table, shown.count, row, check.entry)) return;
    catalogueEdited(shown);
    shown.list->setCurrentRow(shown.list->count() - 1);
}

void MaterialDialog::deleteMaterial() {
    const ShownCatalogue shown = shownCatalogue();
    const int row = shown.list->currentRow();
    if (row < 0) return;
    if (!shown.defaults && MaterialInUse(doc_, row)) {
        prompter_.message(MaterialInUseMessage);
        return;
    }
    if (prompter_.message(MaterialDeleteQuestion, Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    const bool removed = shown.defaults
                             ? RemoveMaterial(defaults_, defaultCount_, row)
                             : RemoveDrawingMaterial(doc_, row) == MaterialRemoval::Removed;
    if (!removed) return;
    catalogueEdited(shown);
    shown.list->setCurrentRow(row - 1);  // the first line removed leaves none highlighted
}

void MaterialDialog::storeInDefaults() {
    const int row = list1_->currentRow();
    if (row < 0 || row >= EntriesInTable(doc_.CatalogueCount)) return;
    if (!AppendMaterial(defaults_, defaultCount_, doc_.Catalogue[static_cast<size_t>(row)])) {
        prompter_.message(CatalogueFullMessage);
        return;
    }
    writeDefaults();
    list2_->addItem(defaults_[static_cast<size_t>(defaultCount_ - 1)].Name);
}

void MaterialDialog::addToDrawing() {
    const int row = list2_->currentRow();
    if (row < 0 || row >= EntriesInTable(defaultCount_)) return;
    if (!AppendMaterial(doc_.Catalogue, doc_.CatalogueCount, defaults_[static_cast<size_t>(row)])) {
        prompter_.message(CatalogueFullMessage);
        return;
    }
    drawingChanged_ = true;
    list1_->addItem(doc_.Catalogue[static_cast<size_t>(doc_.CatalogueCount - 1)].Name);
}

bool RunMaterialDialog(QWidget* parent, Document& doc, CatalogueTable& defaults, int& defaultCount,
                       const QString& appFolder, Prompter& prompter) {
    MaterialDialog dialog(doc, defaults, defaultCount, appFolder, prompter, parent);
    if (dialog.defaultsUnreadable()) prompter.message(UnreadableDefaultsMessage);
    dialog.exec();
    return dialog.drawingCatalogueChanged();
}

}  // namespace kizamo
