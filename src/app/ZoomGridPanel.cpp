// The grid box, the snap check and the zoom bar.
#include "app/ZoomGridPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

#include "views/PanelParts.h"

namespace kizamo {

namespace {
const QStringList GridSizeChoices = {"10mm",  "19mm",  "38mm",  "50mm",  "57mm", "89mm",
                                     "100mm", "150mm", "200mm", "250mm", "300mm"};
const QString InitialGridText = QStringLiteral("50");
}  // namespace

ZoomGridPanel::ZoomGridPanel(QWidget* parent, int width) : QWidget(parent) {
    setObjectName(QStringLiteral("ZoomGrid"));
    resize(width, 90);
    MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("升目の大きさ"), 0, 0, 74, 22);
    gridSize_ = MakeChild<QComboBox>(this, QStringLiteral("Combo3"), 74, 0, width - 74, 22);
    gridSize_->setEditable(true);
    // Typing gives exactly what was typed: no completion from the list ("2" is not "200mm"), and
    // Enter does not add the text to the list.
    gridSize_->setCompleter(nullptr);
    gridSize_->setInsertPolicy(QComboBox::NoInsert);
    gridSize_->addItems(GridSizeChoices);
    gridSize_->setCurrentIndex(-1);
    gridSize_->setEditText(InitialGridText);
    auto* snap = MakeChild<QCheckBox>(this, QStringLiteral("Grid_Check"), 0, 24, width, 20);
    snap->setText(QStringLiteral("グリッドに合わせる"));

    auto* frame = MakeChild<QGroupBox>(this, QStringLiteral("Frame10"), 0, 46, width, 44);
    frame->setTitle(QStringLiteral("拡大縮小"));
    MakeLabel(frame, QStringLiteral("Label18(2)"), QStringLiteral("小"), 6, 20, 14, 17);
    zoom_ = MakeChild<QScrollBar>(frame, QStringLiteral("size"), 22, 20, width - 44, 17);
    zoom_->setOrientation(Qt::Horizontal);
    zoom_->setRange(0, 10);
    zoom_->setPageStep(2);
    MakeLabel(frame, QStringLiteral("Label18(3)"), QStringLiteral("大"), width - 20, 20, 14, 17);
    // Room is left right of the frame's title for the button that shows the whole design.
    fit_ = MakeButton(frame, QStringLiteral("FitDesign"), QStringLiteral("全体"), width - 44, 0, 44,
                      19);
    connect(fit_, &QPushButton::clicked, this, &ZoomGridPanel::fitWanted);
    // The keys and the wheel do the same from the views.
    const QString tip =
        QStringLiteral("Home: 全体を表示\nCtrl+ホイール: ポインタの位置で拡大縮小\n"
                       "ホイール: 上下, Shift+ホイール: 左右にスクロール");
    frame->setToolTip(tip);
    zoom_->setToolTip(tip);
    fit_->setToolTip(QStringLiteral("全体を表示 (Home)"));

    connect(zoom_, &QScrollBar::valueChanged, this, &ZoomGridPanel::zoomChanged);
    connect(gridSize_, &QComboBox::textActivated, this, &ZoomGridPanel::gridSizeChosen);
    connect(gridSize_, &QComboBox::editTextChanged, this, &ZoomGridPanel::gridSizeEdited);
    connect(snap, &QCheckBox::toggled, this, &ZoomGridPanel::snapToggled);
}

int ZoomGridPanel::zoomPosition() const {
    return zoom_->value();
}

void ZoomGridPanel::setZoomPosition(int position) {
    zoom_->setValue(position);
}

QString ZoomGridPanel::gridText() const {
    return gridSize_->currentText();
}

}  // namespace kizamo
