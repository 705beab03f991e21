// Builds the main window's controls: the fixed left panel, the toolbar row and the view area.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/HelpPanel.h"
#include "app/MainView.h"
#include "app/ToolGlyphs.h"
#include "model/Units.h"
#include "views/QtColour.h"
#include "views/ViewWidget.h"

namespace kizamo {

namespace {

template <typename W>
W* Make(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w,
                  int h) {
    auto* label = Make<QLabel>(parent, name, x, y, w, h);
    label->setText(text);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, int x, int y,
                        int w, int h) {
    auto* button = Make<QPushButton>(parent, name, x, y, w, h);
    button->setText(text);
    // Enter in the length box confirms the length; it must never press a button of the window.
    button->setAutoDefault(false);
    return button;
}

QToolButton* MakeTool(QWidget* parent, const QString& name, ToolGlyph glyph, const QString& tip,
                      int x) {
    auto* button = Make<QToolButton>(parent, name, x, 4, 36, 36);
    button->setIcon(ToolIcon(glyph));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

QString ArrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

void MainView::buildLeftPanel() {
    const int x = twipsToPixels(layout::PieceList.Left);
    const int w = twipsToPixels(layout::PieceList.Width);

    c_.Label1 = MakeLabel(this, "Label1", QStringLiteral("作品の名前"), x, 4, w, 16);
    c_.Title = MakeLabel(this, "Title", QString(), x, 21, w, 24);
    c_.Title->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    c_.Title->setAutoFillBackground(true);
    c_.Title->setBackgroundRole(QPalette::Base);
    QFont titleFont = c_.Title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 1);
    c_.Title->setFont(titleFont);

    auto* f8 = c_.Frame8 = Make<QGroupBox>(this, "Frame8", x, 50, w, 158);
    f8->setTitle(QStringLiteral("選択中の木材の編集"));
    c_.Label29 = MakeLabel(f8, "Label29", QStringLiteral("木材"), 6, 22, 28, 22);
    c_.Combo1 = Make<QComboBox>(f8, "Combo1", 34, 22, 86, 22);
    c_.Label7_0 = MakeLabel(f8, "Label7(0)", QStringLiteral("厚み"), 6, 48, 26, 18);
    c_.Label9 = MakeLabel(f8, "Label9", QString(), 32, 48, 26, 18);
    c_.Label8 = MakeLabel(f8, "Label8", QStringLiteral("幅"), 60, 48, 16, 18);
    c_.Label10 = MakeLabel(f8, "Label10", QString(), 76, 48, 40, 18);
    c_.Label11 = MakeLabel(f8, "Label11", QStringLiteral("[最大長"), 6, 68, 46, 18);
    c_.Label12 = MakeLabel(f8, "Label12", QString(), 52, 68, 38, 18);
    c_.Label16 = MakeLabel(f8, "Label16", QStringLiteral("mm]"), 90, 68, 30, 18);
    c_.Label28 = MakeLabel(f8, "Label28", QStringLiteral("長さ"), 6, 92, 28, 22);
    c_.Text2 = Make<QLineEdit>(f8, "Text2", 34, 92, 58, 22);
    c_.Text2->setToolTip(QStringLiteral("入力後Enterキーで確定"));
    c_.Command29 = MakeButton(f8, "Command29", QString(), 94, 92, 26, 22);
    c_.Command29->setIcon(ToolIcon(ToolGlyph::Calculator));
    c_.Command29->setIconSize(QSize(18, 18));
    const QString steps[] = {"+", "-", "+10", "-10"};
    for (int i = 0; i < 4; ++i) {
        c_.Command12[i] =
            MakeButton(f8, ArrayName("Command12", i), steps[i], 6 + i * 29, 122, 27, 26);
    }
    f8->setEnabled(false);

    c_.Command9 = MakeButton(this, "Command9", QStringLiteral("材料の登録・変更"), x, 212, w, 24);
    c_.Label15 = MakeLabel(this, "Label15", QStringLiteral("升目の大きさ"), x, 242, 74, 22);
    c_.Combo3 = Make<QComboBox>(this, "Combo3", x + 74, 242, w - 74, 22);
    c_.Combo3->setEditable(true);
    c_.Grid_Check = Make<QCheckBox>(this, "Grid_Check", x, 266, w, 20);
    c_.Grid_Check->setText(QStringLiteral("グリッドに合わせる"));

    auto* f10 = c_.Frame10 = Make<QGroupBox>(this, "Frame10", x, 288, w, 44);
    f10->setTitle(QStringLiteral("拡大縮小"));
    c_.Label18_2 = MakeLabel(f10, "Label18(2)", QStringLiteral("小"), 6, 20, 14, 17);
    c_.size = Make<QScrollBar>(f10, "size", 22, 20, w - 44, 17);
    c_.size->setOrientation(Qt::Horizontal);
    c_.size->setRange(0, 10);
    c_.size->setPageStep(2);
    c_.Label18_3 = MakeLabel(f10, "Label18(3)", QStringLiteral("大"), w - 20, 20, 14, 17);

    c_.Label14 = MakeLabel(this, "Label14", QStringLiteral("使用中の材料リスト"), x, 338, w, 16);
    const TwipRect& list = layout::PieceList;
    c_.List1 =
        Make<QListWidget>(this, "List1", x, twipsToPixels(list.Top), w, twipsToPixels(list.Height));
    c_.Rireki_btn = MakeButton(this, "Rireki_btn", QStringLiteral("更新履歴"), x, 0, w, 24);
    c_.Command10 = MakeButton(this, "Command10", QStringLiteral("メニューへ戻る"), x, 0, w, 28);
    c_.xy = MakeLabel(this, "xy", QString(), x, 0, w, 18);

    c_.Combo2 = Make<QComboBox>(this, "Combo2", 0, 0, 0, 0);
    c_.Combo2->hide();

    connect(c_.Rireki_btn, &QPushButton::clicked, this, &MainView::showReleaseNotes);
    connect(c_.Command10, &QPushButton::clicked, this, &MainView::returnToMenu);
}

void MainView::buildToolbar() {
    const int left = twipsToPixels(layout::FrontViewLeft);
    c_.Command26 =
        MakeTool(this, "Command26", ToolGlyph::AddPiece, QStringLiteral("追加"), left + 2);

    auto* f7 = c_.Frame7 = Make<QFrame>(this, "Frame7", left + 42, 0, 334, 44);
    struct Tool {
        ToolGlyph glyph;
        const char* tip;
    };
    const Tool tools[] = {
        {ToolGlyph::Copy, "コピー"},           {ToolGlyph::Delete, "削除"},
        {ToolGlyph::Rotate, "回転"},           {ToolGlyph::Undo, "１段階戻る"},
        {ToolGlyph::RepeatCopy, "複数コピー"}, {ToolGlyph::Move, "移動"},
        {ToolGlyph::SelectAll, "全て選択"},    {ToolGlyph::DimensionLines, "寸法線モード"},
    };
    int x = 4;
    for (int i = 1; i <= 8; ++i) {
        const Tool& t = tools[i - 1];
        c_.Command2[i] =
            MakeTool(f7, ArrayName("Command2", i), t.glyph, QString::fromUtf8(t.tip), x);
        x += 38;
        if (i == 4) {
            // The number of steps the undo button can still go back.
            c_.Label32 = MakeLabel(f7, "Label32", QString(), x - 2, 14, 22, 16);
            x += 24;
        }
    }
    f7->setEnabled(false);

    x = left + 42 + 334 + 8;
    c_.save_btn = MakeTool(this, "save_btn", ToolGlyph::Save, QStringLiteral("保管"), x);
    c_.load_btn = MakeTool(this, "load_btn", ToolGlyph::Load, QStringLiteral("読出し"), x + 38);
    x += 2 * 38 + 10;
    c_.Command11 = MakeTool(this, "Command11", ToolGlyph::Assembly, QStringLiteral("組立図"), x);
    c_.Command14 =
        MakeTool(this, "Command14", ToolGlyph::CuttingPlan, QStringLiteral("材料取り"), x + 38);
    c_.Command13 = MakeTool(this, "Command13", ToolGlyph::OverlapCheck,
                            QStringLiteral("重なりチェック"), x + 76);
    c_.help_btn =
        MakeTool(this, "help_btn", ToolGlyph::Help, QStringLiteral("ヘルプ"), x + 3 * 38 + 10);
}

void MainView::buildViewArea() {
    const auto surface = [this](const char* name, CanvasColour colour) {
        auto* frame = Make<QFrame>(this, name, 0, 0, 0, 0);
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, ToQColor(colour));
        frame->setPalette(palette);
        return frame;
    };
    c_.Picture6 = new ViewWidget(ViewKind::Front, this);
    c_.Picture5 = new ViewWidget(ViewKind::Top, this);
    c_.Picture1 = surface("Picture1", CanvasRgb(230, 230, 230));
    c_.Picture1->setFocusPolicy(Qt::ClickFocus);
    c_.Picture1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    c_.DispSC = Make<QScrollBar>(this, "DispSC", 0, 0, 0, 0);
    c_.DispSC->setOrientation(Qt::Horizontal);
    c_.DispSCY = Make<QScrollBar>(this, "DispSCY", 0, 0, 0, 0);
    c_.DispSCZ = Make<QScrollBar>(this, "DispSCZ", 0, 0, 0, 0);
    for (QScrollBar* bar : {c_.DispSCY, c_.DispSCZ}) bar->setOrientation(Qt::Vertical);

    c_.Controls3D = Make<QFrame>(this, "Controls3D", 0, 0, 0, 0);
    c_.Controls3D->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    c_.Frame3 = Make<QGroupBox>(this, "Frame3", 0, 0, 0, 0);
    c_.Frame3->setTitle(QStringLiteral("立体図の表示オプション"));
    c_.HELP_Frame = new HelpPanel(this);

    const QString enlarge = QStringLiteral("拡大表示");
    c_.Command15 = MakeButton(this, "Command15", enlarge, 0, 0, 0, 0);
    c_.Command30 = MakeButton(this, "Command30", enlarge, 0, 0, 0, 0);
    c_.Command31 = MakeButton(this, "Command31", enlarge, 0, 0, 0, 0);
    c_.Command38 = MakeButton(this, "Command38", QStringLiteral("選択位置へ"), 0, 0, 0, 0);
    connect(c_.Command15, &QPushButton::clicked, this, [this] {
        c_.Picture1->setFocus();
        toggleEnlarged(LayoutState::ThreeDEnlarged);
    });
    connect(c_.Command30, &QPushButton::clicked, this,
            [this] { toggleEnlarged(LayoutState::FrontEnlarged); });
    connect(c_.Command31, &QPushButton::clicked, this,
            [this] { toggleEnlarged(LayoutState::TopEnlarged); });
}

// The add panel floats over the top-left corner of the views while it is open.
void MainView::buildAddPanel() {
    const int left = twipsToPixels(layout::FrontViewLeft) + 8;
    const int top = twipsToPixels(layout::FrontViewTop) + 8;
    auto* f6 = c_.Frame6 = Make<QGroupBox>(this, "Frame6", left, top, 250, 262);
    f6->setTitle(QStringLiteral("木の追加"));
    f6->setAutoFillBackground(true);
    c_.Label22 = MakeLabel(f6, "Label22",
                           QStringLiteral("木の種類を選んで、寸法を入力してOKを押して下さい。"), 10,
                           20, 230, 34);
    c_.Label22->setWordWrap(true);
    c_.List3 = Make<QListWidget>(f6, "List3", 10, 58, 230, 120);
    c_.Label2 = MakeLabel(f6, "Label2", QStringLiteral("長さ"), 10, 186, 30, 24);
    c_.Text1 = Make<QLineEdit>(f6, "Text1", 42, 186, 90, 24);
    c_.Label23 = MakeLabel(f6, "Label23", QStringLiteral("mm"), 136, 186, 26, 24);
    c_.Command1 = MakeButton(f6, "Command1", QString(), 166, 186, 30, 24);
    c_.Command1->setIcon(ToolIcon(ToolGlyph::Calculator));
    c_.Command1->setIconSize(QSize(18, 18));
    c_.Command1->setToolTip(QStringLiteral("簡易電卓"));
    c_.Command2_0 = MakeButton(f6, ArrayName("Command2", 0), QStringLiteral("OK"), 60, 222, 84, 28);
    c_.cancel_btn = MakeButton(f6, "cancel_btn", QStringLiteral("取消"), 152, 222, 84, 28);
    f6->hide();
}

}  // namespace kizamo
