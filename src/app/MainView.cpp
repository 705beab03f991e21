// Main window: opening in its fixed order of steps, showing a drawing opened or loaded, the
// panels' signals, the layout on every resize, returning to the menu and closing.
#include "app/MainView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "app/AddPanel.h"
#include "app/CaptionApply.h"
#include "app/CuttingPlanController.h"
#include "app/DimensionModeController.h"
#include "app/EditPanel.h"
#include "app/HelpPanel.h"
#include "app/LeftPanel.h"
#include "app/MainLayout.h"
#include "app/MainViewContext.h"
#include "app/ManualOpening.h"
#include "app/PhotoController.h"
#include "app/PieceListBox.h"
#include "app/ProductInfo.h"
#include "app/ReleaseNotesDialog.h"
#include "app/ScenePanel.h"
#include "app/StartRules.h"
#include "app/Toolbar.h"
#include "app/UpdateCheck.h"
#include "app/ViewArea.h"
#include "app/ViewNavigator.h"
#include "app/ZoomGridPanel.h"
#include "editing/PieceListCommands.h"
#include "model/Settings.h"
#include "model/Units.h"

namespace kizamo {

namespace {
constexpr int InitialZoomPosition = 3;
constexpr double TemplatePosition = 800;
const QString InitialLength = QStringLiteral("600");
using SaveOutcome = DrawingFileController::SaveOutcome;
}  // namespace

MainView::MainView(Session& session, Prompter& prompter, const MainViewRequest& request,
                   QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      session_(session),
      prompter_(prompter),
      doc_(std::make_unique<Document>()),
      ui_(MainPanels::create(*this, *doc_, views_, session, prompter)),
      screen_(*doc_, ui_, prompter) {
    setObjectName(QStringLiteral("MainView"));
    Document& doc = *doc_;
    doc.ChosenFileName = request.ChosenFileName;
    doc.FileName = request.FileName;
    doc.StartMode = request.StartMode;
    // The photo panel and the dimension drawing lie over the panels, in this order.
    const MainViewContext context{doc, session_, prompter_, screen_, *this};
    photos_ = new PhotoController(context);
    dimensions_ = new DimensionModeController(context, views_);
    file_ = new DrawingFileController(context, *photos_);
    new CuttingPlanController(context);
    applyCaptionTable();

    ui_.left->setWorkTitle(doc.Title());
    doc.CurrentPiece = 0;
    doc.PieceCount = 0;
    ui_.add->setLengthText(InitialLength);
    ui_.edit->setLengthText(InitialLength);
    runLayout();
    // Any smaller, the toolbar's last buttons or the left panel's lowest would be cut off, or the
    // views' buttons would lie over the left panel.
    setMinimumSize(
        qMax(ui_.toolbar->geometry().right(), twipsToPixels(MinimumStandardClientWidth())) + 1,
        ui_.left->geometry().bottom() + 1);
    doc.Pieces[0].PosX = doc.Pieces[0].PosY = doc.Pieces[0].PosZ = TemplatePosition;
    ui_.viewArea->setInitialScrollRanges();

    // The panels' handlers run from here on, also when the program sets a choice.
    connectPanels();
    connectScene();
    connectGuide();
    connectKeys();
    connect(file_, &DrawingFileController::drawingLoaded, this, [this] { showDrawing(true); });

    // A drawing that cannot be read leaves the window as for a new drawing.
    showDrawing(file_->openAtStart());
    ui_.left->zoomGrid()->setZoomPosition(InitialZoomPosition);
}

// The toolbar frame and the edit panel stay disabled until the first piece is added. The first
// undo snapshot holds the pieces as checked against the catalogue; the 3D device starts afresh on
// a drawing read, the material boxes take its current piece's material with their handlers, and
// "色分表示" shows it as its box says.
void MainView::showDrawing(bool read) {
    Document& doc = *doc_;
    setWindowTitle(MainWindowCaption());
    ui_.left->setWorkTitle(doc.Title());
    ui_.setEditingEnabled(read);
    if (read)
        photos_->readPhotos();
    else
        doc.PhotoTaken = {false, false, false};
    views_.ScrollRedrawEnabled = true;

    Refresh shown = StartUndoHistory(doc);
    shown.Views = ViewsRedraw::Full;
    shown.Restart3D = shown.Rebuild3D = shown.Render3D = read;
    shown.List = read ? PieceListChange::Rebuild : PieceListChange::None;
    shown.ListBeforeViews = true;
    shown.Frame = EditingFrame::Reset;
    shown.ColourCoded = true;
    screen_.apply(shown);
    dimensions_->drawingReplaced();
}

MainView::~MainView() = default;

void MainView::connectPanels() {
    connect(ui_.left, &LeftPanel::historyWanted, this, &MainView::showReleaseNotes);
    // The check runs in the background; the window stays usable meanwhile.
    new UpdateCheck(ui_.left->versionButton(), session_.AppFolder, prompter_, this);
    connect(ui_.left, &LeftPanel::menuWanted, this, &MainView::returnToMenu);
    connect(ui_.left, &LeftPanel::materialsWanted, this, &MainView::openMaterialDialog);

    const EditPanel* edit = ui_.edit;
    connect(edit, &EditPanel::materialChosen, this, &MainView::applyMaterialChoice);
    connect(edit, &EditPanel::currentMaterialFollowed, this, &MainView::syncCurrentMaterial);
    connect(edit, &EditPanel::lengthConfirmed, this, &MainView::applyLengthText);
    connect(edit, &EditPanel::lengthStepped, this, &MainView::stepLength);
    connect(edit, &EditPanel::calculatorWanted, this, &MainView::lengthWithCalculator);

    const ZoomGridPanel* zoomGrid = ui_.left->zoomGrid();
    ViewArea* viewArea = ui_.viewArea;
    connect(zoomGrid, &ZoomGridPanel::zoomChanged, this,
            [this] { screen_.apply(screen_.zoomViews(false)); });
    connect(zoomGrid, &ZoomGridPanel::gridSizeChosen, this,
            [viewArea](const QString& text) { viewArea->setGridText(text, false); });
    connect(zoomGrid, &ZoomGridPanel::gridSizeEdited, this,
            [viewArea](const QString& text) { viewArea->setGridText(text, true); });
    connect(zoomGrid, &ZoomGridPanel::snapToggled, viewArea, &ViewArea::setSnapToGrid);
    connect(zoomGrid, &ZoomGridPanel::fitWanted, viewArea->navigator(),
            &ViewNavigator::fitDesign);

    connect(ui_.add, &AddPanel::confirmed, this, &MainView::confirmAddPiece);
    connect(ui_.add, &AddPanel::cancelled, this, [this] { ui_.setViewsEnabled(true); });
    connect(ui_.add, &AddPanel::calculatorWanted, this, &MainView::addWithCalculator);

    // A step back or a deletion may make another piece current: the editing frame shows that
    // piece's material without giving it to the pieces that stay selected.
    const auto showingCurrentMaterial = [](Refresh refresh) {
        refresh.Frame = EditingFrame::Shown;
        return refresh;
    };
    Toolbar* toolbar = ui_.toolbar;
    // The manual's messages come from this window, as every other message does.
    ManualAccess manual = DefaultManualAccess();
    manual.prompter = &prompter_;
    toolbar->setManualAccess(manual);
    toolbar->onClick(ToolbarButton::Add, this, &MainView::openAddPanel);
    toolbar->onClick(ToolbarButton::Copy, this,
                     [this] { screen_.applyOrTell(CopyPieceInPlace(*doc_)); });
    toolbar->onClick(ToolbarButton::Delete, this, [this, showingCurrentMaterial] {
        screen_.apply(showingCurrentMaterial(DeleteSelectedPieces(*doc_)));
    });
    toolbar->onClick(ToolbarButton::Rotate, this, [this] { screen_.apply(RotatePiece(*doc_)); });
    toolbar->onClick(ToolbarButton::Undo, this, [this, showingCurrentMaterial] {
        screen_.apply(showingCurrentMaterial(StepBackOneStep(*doc_)));
    });
    toolbar->onClick(ToolbarButton::SelectAll, this,
                     [this] { screen_.apply(SelectAllPieces(*doc_)); });
    toolbar->onClick(ToolbarButton::RepeatCopy, this, [this] { runShiftDialog(true); });
    toolbar->onClick(ToolbarButton::BulkMove, this, [this] { runShiftDialog(false); });
    connect(toolbar, &Toolbar::pointerOverFrame, this, &MainView::leaveEnlarged3D);

    connect(ui_.list, &PieceListBox::lineClicked, this, &MainView::selectPieceFromList);
    // After a changed check mark the 3D view marks the current piece, which becomes selected,
    // and the material boxes show its material without giving it to the other selected pieces.
    connect(ui_.list, &PieceListBox::checkChanged, this, [this](int line, bool checked) {
        Refresh refresh = SetPieceVisible(*doc_, line, checked);
        if (!refresh) return;
        refresh.Frame = EditingFrame::Shown;
        screen_.apply(refresh);
    });
    connect(ui_.list, &PieceListBox::pointerOver, this, &MainView::leaveEnlarged3D);

    connect(viewArea, &ViewArea::refreshWanted, this,
            [this](const Refresh& refresh) { screen_.apply(refresh); });
    connect(viewArea, &ViewArea::coordinatesShown, ui_.left, &LeftPanel::showCoordinates);
    connect(viewArea, &ViewArea::backgroundHovered, this, &MainView::backgroundHovered);
    connect(viewArea, &ViewArea::zoomStepped, zoomGrid, &ZoomGridPanel::setZoomPosition);
    // The wheel's zoom and the whole design: a position the bar has already is applied again,
    // since the view centre moved.
    connect(viewArea->navigator(), &ViewNavigator::zoomWanted, this, [this](int position) {
        ZoomGridPanel* bar = ui_.left->zoomGrid();
        if (bar->zoomPosition() == position)
            screen_.apply(screen_.zoomViews(false));
        else
            bar->setZoomPosition(position);
    });
    connect(viewArea, &ViewArea::distanceWanted, this, &MainView::moveByTypedDistance);
    connect(viewArea, &ViewArea::lengthWritten, this, [this](const QString& length) {
        ui_.add->setLengthText(length);
        ui_.edit->setLengthText(length);
        ui_.edit->showStockWarning(StockLengthExceeded(*doc_));
    });
    connect(viewArea, &ViewArea::enlargeClicked, this, &MainView::toggleEnlarged);
    connect(viewArea, &ViewArea::centreOnSelectionClicked, this,
            [this] { screen_.apply(screen_.zoomViews(true)); });
    connect(ui_.scene, &ScenePanel::enlargeClicked, this,
            [this] { toggleEnlarged(LayoutState::ThreeDEnlarged); });
}

// What the operation guide explains as the pointer passes. The views' backgrounds have their
// messages from the views' own pointer rules; "全て選択" and the other toolbar buttons have none
// and leave the guide's last text.
void MainView::connectGuide() {
    const auto tool = [this](ToolbarButton which) { return ui_.toolbar->button(which); };
    const std::pair<QObject*, int> explained[] = {
        {ui_.viewArea->front()->pieceImage(), 2},
        {ui_.viewArea->top()->pieceImage(), 2},
        {ui_.scene->view(), 5},
        {ui_.list, 6},
        {ui_.list->viewport(), 6},
        {tool(ToolbarButton::Add), 7},
        {tool(ToolbarButton::Rotate), 8},
        {tool(ToolbarButton::Copy), 9},
        {tool(ToolbarButton::Delete), 10},
        {tool(ToolbarButton::Undo), 11},
        {tool(ToolbarButton::RepeatCopy), 12},
        {tool(ToolbarButton::BulkMove), 13},
        {ui_.edit->maxLengthUnit(), 14},
        {tool(ToolbarButton::Save), 15},
        {tool(ToolbarButton::Load), 16},
        {tool(ToolbarButton::Assembly), 18},
        {tool(ToolbarButton::CuttingPlan), 19},
        {ui_.left->menuButton(), 20},
        {tool(ToolbarButton::Help), 21},
        {tool(ToolbarButton::OverlapCheck), 22},
    };
    for (const auto& [control, number] : explained) ui_.guide->explain(control, number);
}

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

void MainView::runLayout() {
    MainLayoutInput input;
    input.ClientWidth = pixelsToTwips(width());
    input.ClientHeight = pixelsToTwips(height());
    input.OuterWidth = pixelsToTwips(frameGeometry().width());
    input.HScrollHeight = pixelsToTwips(ui_.viewArea->scrollBarHeight());
    input.State = layoutState_;
    const MainLayout l = ComputeMainLayout(input);

    ui_.viewArea->place(l, layoutState_);
    ui_.left->placeHistoryButton(l.HistoryButtonTop);
    ui_.scene->place(l, layoutState_);
    ui_.guide->setGeometry(PixelRect(l.HELP_Frame));
    photos_->place(l);
    dimensions_->place(l);

    Refresh zoomed = screen_.zoomViews(false);
    zoomed.Render3D = true;
    screen_.apply(zoomed);
}

void MainView::toggleEnlarged(LayoutState pane) {
    layoutState_ = ToggledLayout(layoutState_, pane);
    runLayout();
}

// The pointer over the toolbar frame, the piece list or a view's background ends the enlarged
// 3D view.
void MainView::leaveEnlarged3D() {
    if (layoutState_ == LayoutState::ThreeDEnlarged) toggleEnlarged(LayoutState::ThreeDEnlarged);
}

void MainView::backgroundHovered(const BackgroundMoveResult& result) {
    if (result.LeaveEnlarged3D) leaveEnlarged3D();
    ui_.guide->msg_set(result.NavigationMessage);
    if (result.NarrowPieceList) ui_.list->setWide(false);
}

void MainView::returnToMenu() {
    if (prompter_.message(QStringLiteral("メインメニューに戻リますか?"),
                          Prompter::Buttons::YesNo) != Prompter::Answer::Yes) {
        return;
    }
    if (file_->saveDrawingAs() == SaveOutcome::Cancelled) return;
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
    if (!doc_->ChosenFileName.isEmpty() && file_->saveDrawingAs() == SaveOutcome::Cancelled) {
        event->ignore();
        return;
    }
    doc_->ChosenFileName.clear();
    ui_.scene->shutDevice();
    DeleteBackup(session_.AppFolder);
    QDialog::closeEvent(event);
}

void MainView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    runLayout();
}

void MainView::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Coming back from one of the program's own windows (a sheet, a dialog) centres the views
        // again and rebuilds the 3D view; coming back from another application leaves them as the
        // user left them, with the 3D view's marks and colours.
        returnsFromOwnWindow_ = QApplication::activeWindow() != nullptr;
        return;
    }
    if (!returnsFromOwnWindow_) return;
    screen_.apply(screen_.zoomViews(false));
    ui_.guide->msg_set(1);
}

// Escape would end the dialog without its closing steps; the window closes only by its close
// box or "メニューへ戻る". On the open add panel it does what 取消 does.
void MainView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (ui_.add->isVisible()) ui_.add->cancel();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kizamo
