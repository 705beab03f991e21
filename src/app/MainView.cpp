// Main window: opening in its fixed order of steps, the layout on every resize, returning to the
// menu and closing.
#include "app/MainView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/CaptionApply.h"
#include "app/HelpPanel.h"
#include "app/ProductInfo.h"
#include "app/ReleaseNotesDialog.h"
#include "app/StartRules.h"
#include "model/Settings.h"
#include "model/Undo.h"
#include "model/Units.h"
#include "views/ViewPanes.h"

namespace kizamo {

namespace {
const QStringList GridSizeChoices = {"10mm",  "19mm",  "38mm",  "50mm",  "57mm", "89mm",
                                     "100mm", "150mm", "200mm", "250mm", "300mm"};
constexpr int InitialGridSize = 50;  // the grid box's first text, which also sets the scroll steps
constexpr int InitialZoomPosition = 3;
constexpr double TemplatePosition = 800;

void Place(QWidget* widget, const TwipRect& r) {
    widget->setGeometry(twipsToPixels(r.Left), twipsToPixels(r.Top),
                        qMax(0, twipsToPixels(r.Width)), qMax(0, twipsToPixels(r.Height)));
}
}  // namespace

MainView::MainView(Session& session, Prompter& prompter, const MainViewRequest& request,
                   QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      session_(session),
      prompter_(prompter),
      doc_(std::make_unique<Document>()) {
    setObjectName(QStringLiteral("MainView"));
    setMinimumSize(780, 560);
    Document& doc = *doc_;
    doc.ChosenFileName = request.ChosenFileName;
    doc.FileName = request.FileName;
    doc.StartMode = request.StartMode;

    buildLeftPanel();
    buildToolbar();
    buildViewArea();
    buildAddPanel();
    panes_ = std::make_unique<ViewPanes>(doc, views_, session_.Colors, *c_.Picture6, *c_.Picture5);

    applyCaptionTable();

    loadGrainPictures();
    for (QScrollBar* bar : {c_.DispSC, c_.DispSCY, c_.DispSCZ}) {
        bar->setSingleStep(InitialGridSize);
        bar->setPageStep(3 * InitialGridSize);
    }

    c_.Title->setText(doc.Title());

    doc.CurrentPiece = 0;
    doc.PieceCount = 0;
    c_.List1->clear();
    c_.Combo1->clear();
    c_.Combo2->clear();
    c_.Combo3->clear();
    c_.List3->clear();

    c_.Combo3->addItems(GridSizeChoices);
    c_.Combo3->setCurrentIndex(-1);
    c_.Combo3->setEditText(QString::number(InitialGridSize));
    c_.Text1->setText(QStringLiteral("600"));
    c_.Text2->setText(QStringLiteral("600"));
    runLayout();
    doc.Pieces[0].PosX = doc.Pieces[0].PosY = doc.Pieces[0].PosZ = TemplatePosition;
    setInitialScrollRanges();

    // A drawing that cannot be read leaves the window as for a new drawing under that name.
    const bool opened = doc.StartMode == StartKind::OpenDrawing && readDrawingFile();
    // The toolbar frame and the edit panel stay disabled until the first piece is added.
    setEditingEnabled(opened);
    c_.load_btn->setEnabled(true);
    if (opened) doc.CurrentPiece = 1;
    Refresh start = StartUndoHistory(doc);
    start.Start3D = opened;
    apply(start);
    if (!opened) doc.PhotoTaken = {false, false, false};

    if (doc.CatalogueCount == 0) {
        LoadDefaultCatalogue(session_.AppFolder, doc.Catalogue, doc.CatalogueCount);
    }
    fillMaterialLists();
    connectViews();
    connectEditing();
    connectFile();
    connectPieceList();
    connectDrag();
    connectViewInput();
    connectHover();

    setWindowTitle(MainWindowCaption());

    views_.ScrollRedrawEnabled = true;
    apply({.Views = ViewsRedraw::Full});
    c_.List1->setCurrentRow(0);
    const int material =
        doc.Pieces[static_cast<size_t>(qBound(0, doc.CurrentPiece, MaxPieces))].MaterialIndex;
    c_.Combo2->setCurrentIndex(material);
    c_.Combo1->setCurrentIndex(material);
    c_.size->setValue(InitialZoomPosition);
}

MainView::~MainView() = default;

void MainView::applyCaptionTable() {
    ApplyCaptions(
        this, session_.Captions,
        {{6, "Command20"},    {7, "Label1"},       {8, "Frame8"},      {9, "Label29"},
         {10, "Label28"},     {11, "Label11"},     {12, "Label7(0)"},  {13, "Label8"},
         {14, "Command9"},    {15, "Label15"},     {16, "Grid_Check"}, {17, "Frame10"},
         {18, "Label18(2)"},  {19, "Label18(3)"},  {20, "Label14"},    {21, "Rireki_btn"},
         {22, "Command10"},   {23, "Frame6"},      {24, "Label22"},    {25, "Label2"},
         {26, "Command2(0)"}, {27, "cancel_btn"},  {28, "Label26"},    {29, "Command3(0)"},
         {30, "Command3(1)"}, {31, "Command3(2)"}, {32, "Command27"},  {33, "Command28"},
         {34, "Command5"},    {35, "Command6"},    {36, "Label18(0)"}, {37, "Label18(1)"},
         {38, "Command7"},    {39, "Check3"},      {40, "Frame3"},     {41, "Anime_Check"},
         {42, "wireframe"},   {43, "View_Check"},  {44, "HELP_Frame"}, {45, "f"},
         {46, "Label25"},     {47, "Label24"}});
}

// The toolbar frame, the editing panel and the toolbar buttons, usable once a piece exists.
void MainView::setEditingEnabled(bool enabled) {
    c_.Frame7->setEnabled(enabled);
    c_.Frame8->setEnabled(enabled);
    for (int i = 1; i <= 8; ++i) c_.Command2[i]->setEnabled(enabled);
}

void MainView::runLayout() {
    MainLayoutInput input;
    input.ClientWidth = pixelsToTwips(width());
    input.ClientHeight = pixelsToTwips(height());
    input.OuterWidth = pixelsToTwips(frameGeometry().width());
    input.HScrollHeight = pixelsToTwips(c_.DispSC->sizeHint().height());
    input.State = layoutState_;
    const MainLayout l = ComputeMainLayout(input);

    c_.Command15->setText(EnlargeButtonCaption(layoutState_, LayoutState::ThreeDEnlarged));
    c_.Command30->setText(EnlargeButtonCaption(layoutState_, LayoutState::FrontEnlarged));
    c_.Command31->setText(EnlargeButtonCaption(layoutState_, LayoutState::TopEnlarged));

    Place(c_.Picture6, l.Picture6);
    Place(c_.Picture5, l.Picture5);
    Place(c_.DispSC, l.DispSC);
    Place(c_.DispSCY, l.DispSCY);
    Place(c_.DispSCZ, l.DispSCZ);
    c_.DispSCY->setValue(c_.DispSCY->minimum());
    c_.Rireki_btn->move(c_.Rireki_btn->x(), twipsToPixels(l.HistoryButtonTop));
    c_.Command10->move(c_.Command10->x(), c_.Rireki_btn->geometry().bottom() + 9);
    c_.xy->move(c_.xy->x(), c_.Command10->geometry().bottom() + 6);
    Place(c_.Picture1, l.Picture1);
    Place(c_.Controls3D, l.Controls3D);
    Place(c_.Frame3, l.Frame3);
    Place(c_.HELP_Frame, l.HELP_Frame);
    views_.Layout = layoutState_;
    panes_->takeSizes();
    Place(c_.Command15, l.Command15);
    Place(c_.Command30, l.Command30);
    Place(c_.Command38, l.Command38);
    Place(c_.Command31, l.Command31);
    for (QWidget* button : {c_.Command15, c_.Command30, c_.Command38, c_.Command31})
        button->raise();

    Refresh zoomed = zoomViews(false);
    zoomed.Render3D = true;
    apply(zoomed);
}

void MainView::toggleEnlarged(LayoutState pane) {
    layoutState_ = ToggledLayout(layoutState_, pane);
    runLayout();
}

void MainView::runSaveCommand() {
    saveDrawingAs();
}

void MainView::returnToMenu() {
    if (prompter_.message(QStringLiteral("メインメニューに戻リますか?"),
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes) {
        return;
    }
    runSaveCommand();
    Document& doc = *doc_;
    // With ChosenFileName empty, the closing that follows does not offer to save again.
    doc.ChosenFileName.clear();
    doc.FileName.clear();
    doc.PieceCount = 0;
    doc.CatalogueCount = 0;
    session_.DefaultCount = 0;
    close();
}

void MainView::showReleaseNotes() {
    ReleaseNotesDialog dialog(session_.AppFolder, this);
    dialog.exec();
}

void MainView::closeEvent(QCloseEvent* event) {
    if (!doc_->ChosenFileName.isEmpty()) runSaveCommand();
    doc_->ChosenFileName.clear();
    shut3DView();
    DeleteBackup(session_.AppFolder);
    QDialog::closeEvent(event);
}

void MainView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    runLayout();
}

void MainView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        apply(zoomViews(false));
        showNavigationMessage(1);
    }
}

// Escape would end the dialog without its closing steps; the window closes only by its close
// box or "メニューへ戻る".
void MainView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MainView::apply(const Refresh& refresh) {
    ApplyRefresh(refresh, *this);
}

bool MainView::applyOrTell(const CommandResult& result) {
    apply(result.refresh);
    if (result.refusal.isEmpty()) return true;
    prompter_.message(result.refusal);
    return false;
}

void MainView::showUndoCounter() {
    c_.Label32->setText(QString::number(doc_->UndoDepth));
    c_.Label32->repaint();
}

// Filled in by the 3D view: starting and ending its device, rebuilding the scene from the pieces
// and drawing it at the area's size.
void MainView::start3D() {}
void MainView::shut3DView() {}
void MainView::restart3D() {
    shut3DView();
    start3D();
}
void MainView::rebuildScene() {}
void MainView::render3D() {}

void MainView::showNavigationMessage(int number) {
    c_.HELP_Frame->msg_set(number);
}

// While the add panel is open the views ignore the mouse.
void MainView::setViewsEnabled(bool enabled) {
    for (QWidget* view : std::initializer_list<QWidget*>{c_.Picture5, c_.Picture6, c_.Picture1})
        view->setEnabled(enabled);
}

}  // namespace kizamo
