// The add panel's controls.
#include "app/AddPanel.h"

#include <QListWidget>

#include "app/LengthBox.h"
#include "views/PanelParts.h"
#include "views/ToolGlyphs.h"

namespace kizamo {

AddPanel::AddPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame6"));
    setTitle(QStringLiteral("木の追加"));
    setAutoFillBackground(true);
    resize(250, 262);
    auto* hint = MakeLabel(this, QStringLiteral("Label22"),
                           QStringLiteral("木の種類を選んで、寸法を入力してOKを押して下さい。"), 10,
                           20, 230, 34);
    hint->setWordWrap(true);
    materials_ = MakeChild<QListWidget>(this, QStringLiteral("List3"), 10, 58, 230, 120);
    MakeLabel(this, QStringLiteral("Label2"), QStringLiteral("長さ"), 10, 186, 30, 24);
    length_ = MakeChild<LengthBox>(this, QStringLiteral("Text1"), 42, 186, 90, 24);
    MakeLabel(this, QStringLiteral("Label23"), QStringLiteral("mm"), 136, 186, 26, 24);
    auto* calculator = MakeButton(this, QStringLiteral("Command1"), QString(), 166, 186, 30, 24);
    calculator->setIcon(ToolIcon(ToolGlyph::Calculator));
    calculator->setIconSize(QSize(18, 18));
    calculator->setToolTip(QStringLiteral("簡易電卓"));
    auto* ok = MakeButton(this, ArrayName("Command2", 0), QStringLiteral("OK"), 60, 222, 84, 28);
    auto* cancel =
        MakeButton(this, QStringLiteral("cancel_btn"), QStringLiteral("取消"), 152, 222, 84, 28);
    hide();

    connect(length_, &LengthBox::confirmed, this, &AddPanel::confirmed);
    connect(ok, &QPushButton::clicked, this, &AddPanel::confirmed);
    connect(calculator, &QPushButton::clicked, this, &AddPanel::calculatorWanted);
    connect(cancel, &QPushButton::clicked, this, &AddPanel::cancel);
}

void AddPanel::setMaterials(const QStringList& names) {
    materials_->clear();
    materials_->addItems(names);
}

int AddPanel::chosenMaterial() {
    if (materials_->currentRow() < 0 && materials_->count() > 0) materials_->setCurrentRow(0);
    return materials_->currentRow();
}

QString AddPanel::lengthText() const {
    return length_->text();
}

void AddPanel::setLengthText(const QString& text) {
    length_->setText(text);
}

void AddPanel::cancel() {
    hide();
    emit cancelled();
}

void AddPanel::open() {
    show();
    raise();
    length_->setFocus();
}

}  // namespace kizamo
