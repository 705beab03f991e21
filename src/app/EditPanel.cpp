// The editing frame's controls.
#include "app/EditPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>

#include "app/LengthBox.h"
#include "editing/PieceCommands.h"
#include "model/Document.h"
#include "model/NumberFormat.h"
#include "views/PanelParts.h"
#include "views/ToolGlyphs.h"

namespace kizamo {

namespace {
const QString LengthTip = QStringLiteral("入力後Enterキーで確定");
// A light orange behind dark text: told apart from the white box also in grey.
const QColor WarningBase(255, 196, 140);
}  // namespace

EditPanel::EditPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame8"));
    setTitle(QStringLiteral("選択中の木材の編集"));
    MakeLabel(this, QStringLiteral("Label29"), QStringLiteral("木材"), 6, 22, 28, 22);
    material_ = MakeChild<QComboBox>(this, QStringLiteral("Combo1"), 34, 22, 86, 22);
    MakeLabel(this, QStringLiteral("Label7(0)"), QStringLiteral("厚み"), 6, 48, 26, 18);
    thickness_ = MakeLabel(this, QStringLiteral("Label9"), QString(), 32, 48, 26, 18);
    MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("幅"), 60, 48, 16, 18);
    width_ = MakeLabel(this, QStringLiteral("Label10"), QString(), 76, 48, 40, 18);
    MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("[最大長"), 6, 68, 46, 18);
    maxLength_ = MakeLabel(this, QStringLiteral("Label12"), QString(), 52, 68, 38, 18);
    maxLengthUnit_ =
        MakeLabel(this, QStringLiteral("Label16"), QStringLiteral("mm]"), 90, 68, 30, 18);
    MakeLabel(this, QStringLiteral("Label28"), QStringLiteral("長さ"), 6, 92, 28, 22);
    length_ = MakeChild<LengthBox>(this, QStringLiteral("Text2"), 34, 92, 58, 22);
    length_->setToolTip(LengthTip);
    auto* calculator = MakeButton(this, QStringLiteral("Command29"), QString(), 94, 92, 26, 22);
    calculator->setIcon(ToolIcon(ToolGlyph::Calculator));
    calculator->setIconSize(QSize(18, 18));
    const struct {
        const char* caption;
        double step;
    } steps[] = {{"+", 1}, {"-", -1}, {"+10", 10}, {"-10", -10}};
    for (int i = 0; i < 4; ++i) {
        auto* button = MakeButton(this, ArrayName("Command12", i),
                                  QString::fromLatin1(steps[i].caption), 6 + i * 29, 122, 27, 26);
        connect(button, &QPushButton::clicked, this,
                [this, step = steps[i].step] { emit lengthStepped(step); });
    }
    currentMaterial_ = MakeChild<QComboBox>(this, QStringLiteral("Combo2"), 0, 0, 0, 0);
    currentMaterial_->hide();
    setEnabled(false);

    connect(material_, &QComboBox::currentIndexChanged, this, &EditPanel::materialChosen);
    connect(currentMaterial_, &QComboBox::currentIndexChanged, this,
            &EditPanel::currentMaterialFollowed);
    connect(length_, &LengthBox::confirmed, this, &EditPanel::lengthConfirmed);
    connect(calculator, &QPushButton::clicked, this, &EditPanel::calculatorWanted);
}

void EditPanel::setMaterials(const QStringList& names) {
    for (QComboBox* box : {currentMaterial_, material_}) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(-1);
    }
}

int EditPanel::materialChoice() const {
    return material_->currentIndex();
}

int EditPanel::currentMaterialChoice() const {
    return currentMaterial_->currentIndex();
}

// The program's choice runs the box's handler also when the box shows that material already: the
// size labels, the other box and the selected pieces follow every choice, never only a change.
void EditPanel::chooseMaterial(int index) {
    if (index >= 0 && index == material_->currentIndex())
        emit materialChosen(index);
    else
        material_->setCurrentIndex(index);
}

void EditPanel::followCurrentMaterial(int index) {
    if (index >= 0 && index == currentMaterial_->currentIndex())
        emit currentMaterialFollowed(index);
    else
        currentMaterial_->setCurrentIndex(index);
}

void EditPanel::showCurrentMaterial(int index, const ZairyoRecord& material) {
    for (QComboBox* box : {currentMaterial_, material_}) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
    showMaterialSizes(material);
}

void EditPanel::showMaterialSizes(const ZairyoRecord& material) {
    thickness_->setText(PlainNumber(material.Thickness));
    width_->setText(PlainNumber(material.Width));
    maxLength_->setText(PlainNumber(material.MaxLength));
}

QString EditPanel::lengthText() const {
    return length_->text();
}

void EditPanel::setLengthText(const QString& text) {
    length_->setText(text);
}

void EditPanel::showStockWarning(std::optional<double> stockLength) {
    const bool warned = stockLength.has_value();
    if (warned == length_->property("stockWarning").toBool() &&
        (!warned || length_->toolTip() == LongerThanStockMessage(*stockLength)))
        return;
    length_->setProperty("stockWarning", warned);
    // An empty palette gives the box back the window's colours.
    QPalette palette;
    if (warned) {
        palette = length_->palette();
        palette.setColor(QPalette::Base, WarningBase);
        palette.setColor(QPalette::Text, Qt::black);
    }
    length_->setPalette(palette);
    length_->setToolTip(warned ? LongerThanStockMessage(*stockLength) : LengthTip);
}

}  // namespace kizamo
