// The main design window: a coordinator over its panels — the left panel with the editing frame,
// the piece list, the toolbar, the add panel, the view area, the 3D panel and the operation
// guide. It owns the drawing while it is open and brings the panels up to date after every
// command through one refresh.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/MainViewRequest.h"
#include "dialogs/ChosenDrawing.h"
#include "editing/PieceCommands.h"
#include "model/Document.h"
#include "model/DrawingFile.h"
#include "model/Prompter.h"
#include "model/Session.h"
#include "scene3d/PhotoFiles.h"
#include "views/ViewKeys.h"
#include "views/ViewState.h"

class QTimer;

namespace kizamo {

class AddPanel;
class DimensionDrawingView;
class EditPanel;
class HelpPanel;
class LeftPanel;
class PhotoPanel;
class PieceListBox;
class PrinterSetup;
class ScenePanel;
class Toolbar;
class ViewArea;
struct MainLayout;

class MainView : public QDialog, private RefreshSteps {
    Q_OBJECT
public:
    MainView(Session& session, Prompter& prompter, const MainViewRequest& request,
             QWidget* parent = nullptr);
    ~MainView() override;

    Document& document() { return *doc_; }
    LayoutState layoutState() const { return layoutState_; }

    // The six-second backup: written while a piece exists.
    void backupTick();
    // The drawing chooser of the load button; tests put their own in.
    using DrawingChooser = std::function<std::optional<ChosenDrawing>()>;
    void setDrawingChooser(DrawingChooser chooser) { chooseDrawing_ = std::move(chooser); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Opening and the layout.
    void connectPanels();
    void connectGuide();
    void connectKeys();
    void applyCaptionTable();
    void fillMaterialLists();
    void setEditingEnabled(bool enabled);
    void setViewsEnabled(bool enabled);
    void runLayout();
    void toggleEnlarged(LayoutState pane);
    void leaveEnlarged3D();
    void backgroundHovered(const BackgroundMoveResult& result);
    // ApplyZoom with the zoom bar's position and the grid box's text.
    Refresh zoomViews(bool toSelection);
    // "メニューへ戻る": asks, then empties the drawing and closes the window.
    void returnToMenu();
    void showReleaseNotes();

    // The editing commands behind the panels' signals.
    void openAddPanel();
    void addWithCalculator();
    void confirmAddPiece();
    void showCurrentPieceMaterial();
    void applyMaterialChoice();
    void syncCurrentMaterial();
    void applyLengthText();
    void stepLength(double step);
    void lengthWithCalculator();
    void selectPieceFromList(int line);
    void moveByTypedDistance(const MoveDistanceRequest& request);
    // The toolbar's "複数コピー" and "移動": the 3D device rests while the dialog is open.
    void runShiftDialog(bool copy);
    // "材料の登録・変更"; afterwards the material lists show the drawing's catalogue.
    void openMaterialDialog();
    // The 3D view's picks and display options reaching beyond it.
    void connectScene();
    void pieceChosenIn3D(int piece);
    void showMaterialSizes(int materialIndex);
    void setMaterialBoxes(int materialIndex);

    // The dimension-line mode: its drawing laid over the views and the 3D area, its print.
    void connectDimensionMode();
    void toggleDimensionMode();
    void enterDimensionMode();
    void leaveDimensionMode();
    // Disables or hides what the mode covers, or gives it back.
    void lockForDimensionMode(bool locked);
    void placeDimensionMode(const MainLayout& layout);
    // After a drawing was loaded: no line of the old one stays current; the mode shows the new one.
    void dimensionModeAfterLoading();
    void printDimensionDrawing();
    // The toolbar's "材料取り": the plan window over the sorted pieces.
    void runCuttingPlan();
    PrinterSetup& printers();
    // After the plan window: "色分表示" applied again as it stands, renumbering the parts when it
    // is on and restoring the normal colours when it is off. The 3D view's controller does it.
    void reapplyColourCodedDisplay();

    // The drawing file: "保管", the save command, the load button and reading at the start.
    void connectFile();
    void saveButton();
    // Leaving the drawing goes on after Saved or NotWanted (the answer No); Cancelled, the name
    // dialog's cancel, returns to the drawing.
    enum class SaveOutcome { Saved, NotWanted, Cancelled };
    SaveOutcome saveDrawingAs();
    void loadButton();
    // Reads the drawing the window opens with; false when it could not be read. `repairs` gets
    // the pieces the reader repaired.
    bool readDrawingFile(QStringList& repairs);
    DrawingReadResult readDrawing(Document& target);
    void completeCatalogue(bool opened, QStringList repairs);
    void showReadDrawing();

    // The assembly drawing button, the photo panel and the photos a save writes.
    void connectPhotos();
    bool numberParts();
    void assemblyButton();
    RgbaImage photoOf3DView();
    void takePhoto(int k);
    void openAssemblySheet();
    void closePhotoPanel();
    // Answers the photos whose files could not be written.
    std::vector<int> writePhotos();
    void readPhotos();

    // Brings the panels up to date after a command, always in the same order.
    void apply(const Refresh& refresh);
    // The same, then tells the user why the command was refused; true when it was carried out.
    bool applyOrTell(const CommandResult& result);
    void hideMoveGhosts() override;
    void showUndoCounter() override;
    void resetDrag() override;
    void drawCurrentPiece() override;
    void redrawViews() override;
    bool applyZoom() override;
    void start3D() override;
    void restart3D() override;
    void markPicked3D(PickMarks3D marks) override;
    void rebuildScene() override;
    void render3D() override;
    void updatePieceList(PieceListChange change, LengthField lengths) override;

    Session& session_;
    Prompter& prompter_;
    std::unique_ptr<Document> doc_;
    ViewState views_;
    LayoutState layoutState_ = LayoutState::Standard;

    LeftPanel* left_;
    EditPanel* edit_;  // inside the left panel
    PieceListBox* list_;
    Toolbar* toolbar_;
    ViewArea* viewArea_;
    ScenePanel* scene_;
    HelpPanel* guide_;
    AddPanel* add_;
    PhotoPanel* photos_;  // pict_up
    DimensionDrawingView* dimensions_;
    bool dimensionMode_ = false;
    bool returnsFromOwnWindow_ = true;  // the last window activated before this one was ours

    QTimer* Timer2 = nullptr;         // the backup, every six seconds
    bool backupInProgress_ = false;   // a backup message is open; the next tick waits
    bool backupFailureTold_ = false;  // since the last backup that succeeded
    PhotoSlots photoSlots_;           // the photos taken here and the files read or written
    DrawingChooser chooseDrawing_;
};

}  // namespace kizamo
