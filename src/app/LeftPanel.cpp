// The left panel's controls, top to bottom.
#include "app/LeftPanel.h"

#include <QLabel>
#include <QPushButton>

#include "app/EditPanel.h"
#include "app/MainLayout.h"
#include "app/ZoomGridPanel.h"
#include "model/Units.h"
#include "views/PanelParts.h"

namespace kizamo {

LeftPanel::LeftPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LeftPanel"));
    const int x = twipsToPixels(layout::PieceList.Left);
    const int w = twipsToPixels(layout::PieceList.Width);
    resize(twipsToPixels(layout::FrontViewLeft), twipsToPixels(layout::PieceList.bottom()));

    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("作品の名前"), x, 4, w, 16);
    title_ = MakeLabel(this, QStringLiteral("Title"), QString(), x, 21, w, 24);
    title_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    title_->setAutoFillBackground(true);
    title_->setBackgroundRole(QPalette::Base);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 1);
    title_->setFont(titleFont);

    edit_ = new EditPanel(this);
    edit_->setGeometry(x, 50, w, 158);
    auto* materials = MakeButton(this, QStringLiteral("Command9"),
                                 QStringLiteral("材料の登録・変更"), x, 212, w, 24);
    zoomGrid_ = new ZoomGridPanel(this, w);
    zoomGrid_->move(x, 242);
    MakeLabel(this, QStringLiteral("Label14"), QStringLiteral("使用中の材料リスト"), x, 338, w, 16);

    history_ =
        MakeButton(this, QStringLiteral("Rireki_btn"), QStringLiteral("更新履歴"), x, 0, w, 24);
    version_ = MakeButton(this, QStringLiteral("Command20"),
                          QStringLiteral("バージョンアップの確認"), x, 0, w, 24);
    menu_ = MakeButton(this, QStringLiteral("Command10"), QStringLiteral("メニューへ戻る"), x, 0, w,
                       28);
    coordinates_ = MakeLabel(this, QStringLiteral("xy"), QString(), x, 0, w, 18);

    connect(history_, &QPushButton::clicked, this, &LeftPanel::historyWanted);
    connect(menu_, &QPushButton::clicked, this, &LeftPanel::menuWanted);
    connect(materials, &QPushButton::clicked, this, &LeftPanel::materialsWanted);
}

QList<QWidget*> LeftPanel::lockedInDimensionMode() const {
    QList<QWidget*> controls;
    for (const char* name : {"Grid_Check", "Label15", "Command9", "Label14"})
        controls << findChild<QWidget*>(QLatin1String(name));
    controls << edit_ << coordinates_;
    return controls;
}

void LeftPanel::setWorkTitle(const QString& title) {
    title_->setText(title);
}

void LeftPanel::showCoordinates(const QString& text) {
    coordinates_->setText(text);
}

void LeftPanel::placeHistoryButton(int topTwips) {
    history_->move(history_->x(), twipsToPixels(topTwips));
    version_->move(version_->x(), history_->geometry().bottom() + 5);
    menu_->move(menu_->x(), version_->geometry().bottom() + 9);
    coordinates_->move(coordinates_->x(), menu_->geometry().bottom() + 6);
    resize(width(), coordinates_->geometry().bottom() + 1);
}

}  // namespace kizamo
