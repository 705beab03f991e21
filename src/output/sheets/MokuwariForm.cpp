// The "材料取り" window: header labels, the sheet canvas and its scroll bar, the print button and
// the plan's choices.
#include "output/sheets/MokuwariForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "model/ExportTarget.h"
#include "model/NumberFormat.h"
#include "model/Prompter.h"
#include "model/Units.h"
#include "output/sheets/CuttingPlanPrint.h"
#include "output/printing/PageOutput.h"
#include "output/plan/CutListCsv.h"
#include "output/plan/OffcutLeftovers.h"
#include "output/plan/PlanSettings.h"
#include "output/sheets/StockOffersDialog.h"
#include "canvas/PainterCanvas.h"

namespace kizamo {
namespace {

constexpr int WindowWidth = 10770;
constexpr int CanvasLeft = 390;
constexpr int CanvasTop = 780;
constexpr int ScrolledCanvasTop = 705;  // the canvas's top at scroll value 0
constexpr int CanvasWidth = 9960;
constexpr int CanvasMinHeight = 119183;
constexpr int ScrollBarLeft = 10200;
constexpr int ScrollBarTop = 840;
constexpr int ScrollBarWidth = 315;
constexpr int DateBoxRight = 120 + 9795;  // the title label's right edge
// Room under the cost box when the sheet is scrolled to its end.
constexpr int BottomRoom = 300;
// The plan's choices sit on the title row, clear of the centred title: the kerf and trim boxes
// on its left, the fewest-bars box beside the print button.
constexpr int ChoiceTop = 0;
constexpr int ChoiceHeight = 315;
constexpr double ChoicePoints = 9;
// The row of the stock file's buttons under the sheet.
constexpr int StockRowPad = 60;
constexpr int StockRowHeight = ChoiceHeight + 2 * StockRowPad;
// A box whose text is no allowance in range shows it in this colour until it is corrected.
const QColor RefusedText(200, 0, 0);

// The fewest-bars and cheapest searches may take up to their second: the pointer says so meanwhile.
CuttingPlan BuildShowingWait(const Document& doc, const PlanOptions& options,
                             const std::vector<StockOffer>& offers) {
    if (!options.fewestBars && !options.cheapest) return BuildCuttingPlan(doc, options);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CuttingPlan plan = BuildCuttingPlan(doc, options, offers);
    QGuiApplication::restoreOverrideCursor();
    return plan;
}

// The sheet laid out with the screen's own font measures, on a ruler as wide as its canvas.
ScreenSheetLayout LayOutForScreen(const CuttingPlan& plan) {
    QImage ruler(twipsToPixels(CanvasWidth), 1, QImage::Format_RGB32);
    PainterCanvas measure(ruler);
    return LayOutScreenSheet(plan, measure);
}

QRect TwipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& twips, double points) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips);
    QFont font(ProportionalGothic);
    font.setPointSizeF(points);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Picture2: the white sheet, drawn through the canvas whenever part of it is shown.
class SheetCanvas : public QWidget {
public:
    SheetCanvas(const ScreenSheetLayout& layout, const ColorTable& colours, QWidget* parent)
        : QWidget(parent), layout_(layout), colours_(colours) {
        setObjectName(QStringLiteral("Picture2"));
        setAutoFillBackground(false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        PainterCanvas canvas(*this, TwipsPerPixel);
        canvas.clear(CanvasWhite);
        DrawScreenSheet(layout_, colours_, canvas);
    }

private:
    const ScreenSheetLayout& layout_;
    const ColorTable& colours_;
};

}  // namespace

MokuwariForm::MokuwariForm(Document& doc, const ColorTable& colours, Prompter& prompter,
                           PrinterSetup& printers, const PlanOptions& options, QWidget* parent,
                           const QDateTime& opened, std::vector<StockOffer> offers)
    : QDialog(parent),
      doc_(doc),
      colours_(colours),
      prompter_(prompter),
      printers_(printers),
      options_(options),
      offers_(std::move(offers)),
      plan_(BuildShowingWait(doc, options_, offers_)),
      layout_(LayOutForScreen(plan_)),
      header_(MakeSheetHeader(doc, opened)) {
    setObjectName(QStringLiteral("Mokuwari_Form"));
    setWindowTitle(QStringLiteral("材料取り"));
    MarkMaterialGroups(doc_, plan_);

    // The canvas first, so that the header and the scroll bar stay above it when it scrolls.
    Picture2 = new SheetCanvas(layout_, colours_, this);
    Picture2->setGeometry(TwipsRect(CanvasLeft, CanvasTop, CanvasWidth, CanvasMinHeight));
    Picture2->installEventFilter(this);

    buildHeader();

    Command2 = new QPushButton(QStringLiteral("印刷"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwipsRect(8550, 0, 1455, 315));
    // Enter confirms a kerf or trim; it must not start a print as a dialog's default button would.
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, [this] { print(); });
    saveCsv_ = new QPushButton(QStringLiteral("CSV保存"), this);
    saveCsv_->setObjectName(QStringLiteral("SaveCsv"));
    saveCsv_->setGeometry(TwipsRect(7650, 0, 855, 315));
    saveCsv_->setToolTip(
        QStringLiteral("部品ごとの切り出し表と定尺材の表を CSV ファイルに保存します"));
    saveCsv_->setAutoDefault(false);
    connect(saveCsv_, &QPushButton::clicked, this, [this] { saveCsv(); });
    buildPlanChoices();

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(1000);
    const auto place = [this](int value) {
        Picture2->move(twipsToPixels(CanvasLeft), twipsToPixels(ScrolledCanvasTop - value));
    };
    connect(VScroll1, &QScrollBar::valueChanged, this, place);
    connect(VScroll1, &QScrollBar::sliderMoved, this, place);

    const QScreen* screen = this->screen();
    const int height = screen ? int(screen->geometry().height() * 0.8) : 600;
    setFixedWidth(twipsToPixels(WindowWidth));
    resize(twipsToPixels(WindowWidth), height);
    fitCanvas();
}

void MokuwariForm::buildPlanChoices() {
    QFont font(ProportionalGothic);
    font.setPointSizeF(ChoicePoints);
    const auto label = [&](const QString& text, int left, int width) {
        auto* caption = new QLabel(text, this);
        caption->setFont(font);
        caption->setGeometry(TwipsRect(left, ChoiceTop, width, ChoiceHeight));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto box = [&](const char* name, int left, double value) {
        auto* edit = new QLineEdit(PlainNumber(value), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFont(font);
        edit->setGeometry(TwipsRect(left, ChoiceTop + 15, 480, ChoiceHeight - 30));
        edit->setMaxLength(16);
        return edit;
    };
    label(QStringLiteral("刃厚 mm"), 40, 680);
    kerf_ = box("Kerf", 740, options_.kerf);
    kerf_->setToolTip(QStringLiteral("のこぎりの刃で失われる幅 (0～%1mm)").arg(MaxKerf));
    label(QStringLiteral("端落とし mm"), 1240, 1040);
    trim_ = box("Trim", 2300, options_.trim);
    trim_->setToolTip(QStringLiteral("定尺材1本ごとに端から切り落とす長さ (0～%1mm)").arg(MaxTrim));
    connect(kerf_, &QLineEdit::editingFinished, this,
            [this] { takeAllowance(kerf_, MaxKerf, &PlanOptions::kerf); });
    connect(trim_, &QLineEdit::editingFinished, this,
            [this] { takeAllowance(trim_, MaxTrim, &PlanOptions::trim); });

    fewestBars_ = new QCheckBox(QStringLiteral("本数を最少にする"), this);
    fewestBars_->setObjectName(QStringLiteral("FewestBars"));
    fewestBars_->setFont(font);
    fewestBars_->setGeometry(TwipsRect(5850, ChoiceTop, 1780, ChoiceHeight));
    fewestBars_->setToolTip(QStringLiteral("定尺材の本数が最も少なくなる取り方を探します"));
    fewestBars_->setChecked(options_.fewestBars);
    connect(fewestBars_, &QCheckBox::toggled, this, [this](bool on) {
        if (options_.fewestBars == on) return;
        options_.fewestBars = on;
        showPlan();
    });

    cheapest_ = new QCheckBox(QStringLiteral("いちばん安くする"), this);
    cheapest_->setObjectName(QStringLiteral("Cheapest"));
    cheapest_->setFont(font);
    cheapest_->setGeometry(TwipsRect(2840, ChoiceTop, 1780, ChoiceHeight));
    cheapest_->setToolTip(
        QStringLiteral("定尺と残材（stock.sys）の長さを組み合わせ、材料代が最も安くなる取り方を探します"));
    cheapest_->setChecked(options_.cheapest);
    connect(cheapest_, &QCheckBox::toggled, this, [this](bool on) {
        if (options_.cheapest == on) return;
        options_.cheapest = on;
        showPlan();
    });
}

void MokuwariForm::useStockFile(const QString& appFolder) {
    stockFolder_ = appFolder;
    if (!stockRow_) buildStockRow();
    stockRow_->show();
    fitScrollBar();
}

void MokuwariForm::buildStockRow() {
    stockRow_ = new QWidget(this);
    stockRow_->setObjectName(QStringLiteral("StockRow"));
    stockRow_->setAutoFillBackground(true);
    QFont font(ProportionalGothic);
    font.setPointSizeF(ChoicePoints);
    const auto button = [&](const QString& text, const char* name, int left, int width) {
        auto* push = new QPushButton(text, stockRow_);
        push->setObjectName(QString::fromLatin1(name));
        push->setFont(font);
        push->setGeometry(TwipsRect(left, StockRowPad, width, ChoiceHeight));
        push->setAutoDefault(false);
        return push;
    };
    QPushButton* offers = button(QStringLiteral("定尺と残材…"), "StockOffers", 390, 1700);
    offers->setToolTip(QStringLiteral("「いちばん安くする」で使う定尺と残材 (stock.sys) を編集します"));
    connect(offers, &QPushButton::clicked, this, [this] { editStockOffers(); });
    QPushButton* keep = button(QStringLiteral("端材を残材に加える"), "KeepOffcuts", 2300, 2200);
    keep->setToolTip(QStringLiteral("この材料取りの端材を、単価 0 円の残材として stock.sys に加えます"));
    connect(keep, &QPushButton::clicked, this, [this] { keepOffcuts(); });
    auto* caption = new QLabel(QStringLiteral("以上の長さ mm"), stockRow_);
    caption->setFont(font);
    caption->setGeometry(TwipsRect(5180, StockRowPad, 1300, ChoiceHeight));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    offcutMinimum_ = new QLineEdit(QStringLiteral("300"), stockRow_);
    offcutMinimum_->setObjectName(QStringLiteral("OffcutMinimum"));
    offcutMinimum_->setFont(font);
    offcutMinimum_->setMaxLength(16);
    offcutMinimum_->setGeometry(TwipsRect(4580, StockRowPad + 15, 560, ChoiceHeight - 30));
}

void MokuwariForm::editStockOffers() {
    QStringList names;
    for (int k = 0; k < doc_.CatalogueCount && k < int(doc_.Catalogue.size()); ++k)
        names << doc_.Catalogue[size_t(k)].Name;
    StockOffersRead read = ReadStockOffers(stockFolder_);
    if (!read.Messages.isEmpty()) prompter_.message(read.Messages.join(u'\n'));
    StockOffersDialog dialog(stockFolder_, names, std::move(read.Offers), prompter_, this);
    dialog.exec();
    offers_ = dialog.offers();
    if (options_.cheapest) showPlan();
}

void MokuwariForm::keepOffcuts() {
    const std::optional<double> minimum = ParseAllowance(offcutMinimum_->text(), MaxOfferLength);
    if (!minimum) {
        prompter_.message(QStringLiteral("端材の長さには 0～%1 の数 (mm) を入れてください。")
                              .arg(MaxOfferLength));
        return;
    }
    const std::vector<StockOffer> leftovers = OffcutsAsLeftovers(plan_, *minimum);
    if (leftovers.empty()) {
        prompter_.message(
            QStringLiteral("%1mm以上の端材はありません。").arg(PlainNumber(*minimum)));
        return;
    }
    QStringList lines;
    for (const StockOffer& leftover : leftovers)
        lines << QStringLiteral("　%1　%2mm × %3本")
                     .arg(leftover.Material, PlainNumber(leftover.Length))
                     .arg(leftover.Count);
    const QString question =
        QStringLiteral("次の端材を残材（単価 0 円）として %1 に加えますか？\n").arg(StockOffersFileName) +
        lines.join(u'\n');
    if (prompter_.message(question, Prompter::Buttons::YesNo) != Prompter::Answer::Yes) return;
    StockOffersRead read = ReadStockOffers(stockFolder_);
    if (!read.Messages.isEmpty()) prompter_.message(read.Messages.join(u'\n'));
    if (!WriteStockOffers(stockFolder_, WithLeftovers(std::move(read.Offers), leftovers)))
        prompter_.message(QStringLiteral("%1 に書き込めませんでした。").arg(StockOffersFileName));
    // The plan on screen stays: these offcuts exist only once it has been cut.
}

void MokuwariForm::takeAllowance(QLineEdit* box, double limit, double PlanOptions::*field) {
    const std::optional<double> value = ParseAllowance(box->text(), limit);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, value ? this->palette().color(QPalette::Text) : RefusedText);
    box->setPalette(palette);
    if (!value) return;
    box->setText(PlainNumber(*value));
    if (options_.*field == *value) return;
    options_.*field = *value;
    showPlan();
}

void MokuwariForm::showPlan() {
    plan_ = BuildShowingWait(doc_, options_, offers_);
    layout_ = LayOutForScreen(plan_);
    fitCanvas();
    Picture2->update();
}

void MokuwariForm::fitCanvas() {
    const int canvasHeight = std::max<int>(CanvasMinHeight, int(layout_.height) + BottomRoom);
    Picture2->resize(twipsToPixels(CanvasWidth), twipsToPixels(canvasHeight));
    fitScrollBar();
}

void MokuwariForm::buildHeader() {
    auto* panel = new QWidget(this);
    panel->setGeometry(TwipsRect(240, 0, 10215, 675));
    panel->setAutoFillBackground(true);

    Label8 = MakeLabel(panel, QStringLiteral("材料取り"), TwipsRect(120, 0, 9795, 315), 14.25);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setAutoFillBackground(true);
    QPalette yellow = Label8->palette();
    yellow.setColor(QPalette::Window, ToQColor(SheetYellow));
    yellow.setColor(QPalette::WindowText, Qt::black);
    Label8->setPalette(yellow);

    const struct {
        const char* caption;
        QRect box;
    } boxes[] = {
        {"作品名", TwipsRect(120, 360, 4395, 315)},
        {"ファイル名", TwipsRect(4500, 360, 2895, 315)},
        // Out to the title's right edge, so that the date and time fit in our fonts.
        {"作成日", TwipsRect(7380, 360, DateBoxRight - 7380, 315)},
    };
    for (const auto& b : boxes) {
        QLabel* box = MakeLabel(panel, QString::fromUtf8(b.caption), b.box, 9);
        box->setFrameShape(QFrame::Box);
    }
    const struct {
        const char* name;
        QString text;
        QRect box;
        double points;
    } values[] = {
        {"WorkName", header_.WorkName, TwipsRect(840, 360, 3555, 255), 12},
        {"FileName", header_.FileName, TwipsRect(5340, 360, 2055, 255), 9.75},
        {"Date", header_.Date, TwipsRect(7980, 360, DateBoxRight - 15 - 7980, 255), 9.75},
    };
    for (const auto& v : values)
        MakeLabel(panel, v.text, v.box, v.points)->setObjectName(QString::fromUtf8(v.name));
}

// The bar runs down the window, and its range reaches the end of the sheet however many bars it
// has.
void MokuwariForm::fitScrollBar() {
    const int clientTwips = pixelsToTwips(height());
    // The stock file's buttons take a row at the bottom; the sheet scrolls above it.
    const int bottomRow = stockRow_ && !stockRow_->isHidden() ? StockRowHeight : 0;
    if (bottomRow > 0)
        stockRow_->setGeometry(
            TwipsRect(0, clientTwips - StockRowHeight, WindowWidth, StockRowHeight));
    VScroll1->setGeometry(
        TwipsRect(ScrollBarLeft, ScrollBarTop, ScrollBarWidth,
                  std::max(ScrollBarWidth, clientTwips - ScrollBarTop - 60 - bottomRow)));
    VScroll1->setRange(0, std::max(0, ScrolledCanvasTop + int(layout_.height) + BottomRoom +
                                          bottomRow - clientTwips));
}

void MokuwariForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitScrollBar();
}

bool MokuwariForm::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the sheet scrolls it.
    if (watched == Picture2 && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(VScroll1, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MokuwariForm::print() {
    const QString name = header_.WorkName.isEmpty()
                             ? QStringLiteral("材料取り.pdf")
                             : header_.WorkName + QStringLiteral("_材料取り.pdf");
    PrintWithPrinterSelection(this, prompter_, printers_, name, [this](Canvas& page) {
        // The plan on screen itself: a fewest-bars search is not run again, and the paper can
        // never differ from what the user saw.
        return PrintCuttingPlan(plan_, header_, colours_, page);
    });
}

void MokuwariForm::saveCsv() {
    const QString name = header_.WorkName.isEmpty()
                             ? QStringLiteral("材料取り.csv")
                             : header_.WorkName + QStringLiteral("_材料取り.csv");
    const std::optional<QString> path = AskExportPath(
        prompter_, QDir(QDir::homePath()).filePath(name), QStringLiteral("CSVファイル (*.csv)"),
        {QStringLiteral("csv")}, QStringLiteral("csv"));
    if (!path) return;
    const QFileInfo chosen(*path);
    const QString bars =
        chosen.dir().filePath(chosen.completeBaseName() + QStringLiteral("_定尺材.csv"));
    // The plan on screen itself, as the print takes it.
    QString failure = ExportTargetProblem(bars, {}, {QStringLiteral("csv")});
    if (failure.isEmpty()) failure = WriteExportFile(*path, CutListCsv(plan_, doc_));
    if (failure.isEmpty()) failure = WriteExportFile(bars, BarListCsv(plan_));
    if (!failure.isEmpty()) prompter_.message(failure);
}

}  // namespace kizamo
