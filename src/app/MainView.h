// The main design window: the left panel, the toolbar, the two views, the 3D area and their
// layout; it owns the drawing while it is open.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointF>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/MainLayout.h"
#include "app/MainViewRequest.h"
#include "dialogs/ChosenDrawing.h"
#include "editing/PieceCommands.h"
#include "model/Document.h"
#include "model/PieceList.h"
#include "model/Prompter.h"
#include "model/Session.h"
#include "views/ViewState.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace kizamo {

class HelpPanel;
class ViewPanes;
class ViewWidget;

// Every control of the window, by its name; arrays are indexed as on screen (Command2[1..8]).
struct MainViewControls {
    // Left panel.
    QLabel* Label1 = nullptr;
    QLabel* Title = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLabel* Label29 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label7_0 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label28 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command29 = nullptr;
    std::array<QPushButton*, 4> Command12{};
    QPushButton* Command9 = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* Combo3 = nullptr;
    QCheckBox* Grid_Check = nullptr;
    QGroupBox* Frame10 = nullptr;
    QLabel* Label18_2 = nullptr;
    QLabel* Label18_3 = nullptr;
    QScrollBar* size = nullptr;
    QLabel* Label14 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Rireki_btn = nullptr;
    QPushButton* Command10 = nullptr;
    QLabel* xy = nullptr;         // the pointer's position or the zone under it, while dragging
    QComboBox* Combo2 = nullptr;  // never shown

    // The add panel "木の追加", hidden until Command26 opens it.
    QGroupBox* Frame6 = nullptr;
    QLabel* Label22 = nullptr;
    QListWidget* List3 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label23 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2_0 = nullptr;  // OK
    QPushButton* cancel_btn = nullptr;

    // Toolbar.
    QToolButton* Command26 = nullptr;
    QFrame* Frame7 = nullptr;
    std::array<QToolButton*, 9> Command2{};  // 1..8; 0 is the add panel's OK (Command2_0)
    QLabel* Label32 = nullptr;
    QToolButton* save_btn = nullptr;
    QToolButton* load_btn = nullptr;
    QToolButton* Command11 = nullptr;
    QToolButton* Command14 = nullptr;
    QToolButton* Command13 = nullptr;
    QToolButton* help_btn = nullptr;

    // View area.
    ViewWidget* Picture6 = nullptr;  // front view
    ViewWidget* Picture5 = nullptr;  // top view
    QScrollBar* DispSC = nullptr;
    QScrollBar* DispSCY = nullptr;
    QScrollBar* DispSCZ = nullptr;
    QFrame* Picture1 = nullptr;  // 3D area
    QFrame* Controls3D = nullptr;
    QGroupBox* Frame3 = nullptr;
    HelpPanel* HELP_Frame = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Command30 = nullptr;
    QPushButton* Command31 = nullptr;
    QPushButton* Command38 = nullptr;
};

class MainView : public QDialog, private RefreshSteps {
    Q_OBJECT
public:
    MainView(Session& session, Prompter& prompter, const MainViewRequest& request,
             QWidget* parent = nullptr);
    ~MainView() override;

    Document& document() { return *doc_; }
    const MainViewControls& controls() const { return c_; }
    LayoutState layoutState() const { return layoutState_; }

    // "メニューへ戻る": asks, then empties the drawing and closes the window.
    void returnToMenu();
    void showReleaseNotes();

    // The add panel: open, cancel, the calculator and confirming a new piece.
    void openAddPanel();
    void cancelAddPanel();
    void addWithCalculator();
    void confirmAddPiece();
    // The editing panel and the toolbar's rotate and undo.
    void applyMaterialChoice();
    void syncCurrentMaterial();
    void applyLengthText();
    void stepLength(double step);
    void lengthWithCalculator();
    void rotatePiece();
    void stepBack();
    // Fills the piece list from the pieces: one line each, its check mark the piece's Visible;
    // then draws the current piece.
    void rebuildPieceList(LengthField lengths = LengthField::Padded);
    // The piece list's own commands and the toolbar's copy, delete and select-all.
    void selectPieceFromList(int line);
    void setPieceVisible(int line);
    void copyPieceInPlace();
    void deleteSelectedPieces();
    void selectAllPieces();

    // The drawing file: "保管", the save command, the load button and the six-second backup.
    void saveButton();
    void saveDrawingAs();
    void loadButton();
    void backupTick();
    // The drawing chooser of the load button; tests put their own in.
    using DrawingChooser = std::function<std::optional<ChosenDrawing>()>;
    void setDrawingChooser(DrawingChooser chooser) { chooseDrawing_ = std::move(chooser); }
    // Click on an enlarge button: `pane` is enlarged, or the standard layout comes back.
    void toggleEnlarged(LayoutState pane);
    void runLayout();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLeftPanel();
    void buildToolbar();
    void buildViewArea();
    void buildAddPanel();
    void connectEditing();
    void connectFile();
    void connectPieceList();
    void connectDrag();
    void connectViewInput();
    bool viewInput(QObject* watched, QEvent* event);
    bool viewKey(ViewKind kind, const QKeyEvent* key);
    int imagePiece(ViewKind kind) const;
    void pieceMoved(ViewWidget& view, ViewKind kind, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers, QPointF twips);
    void pieceReleased(ViewWidget& view, ViewKind kind, Qt::MouseButton button);
    bool lengthBoxEnter(QObject* watched, QEvent* event);
    void applyCaptionTable();
    void setInitialScrollRanges();
    void setEditingEnabled(bool enabled);

    // Brings the screen up to date after a command, always in the same order.
    void apply(const Refresh& refresh);
    // The same, then tells the user why the command was refused; true when it was carried out.
    bool applyOrTell(const CommandResult& result);
    // The steps of a refresh.
    void hideMoveGhosts() override;
    void showUndoCounter() override;
    void resetDrag() override;
    void drawCurrentPiece() override;
    void redrawViews() override;
    bool applyZoom() override;
    void start3D() override;
    void restart3D() override;
    void rebuildScene() override;
    void render3D() override;
    void updatePieceList(PieceListChange change, LengthField lengths) override;

    // Steps that the drawing file and 3D code carry out; each is called where the window's
    // opening, layout and closing need it.
    void loadGrainPictures();
    bool readDrawingFile();
    bool readDrawing(Document& target);
    void showReadDrawing();
    void writePhotos();
    void fillFromCatalogue();
    void shut3DView();
    // ApplyZoom with the zoom bar's position and the grid box's text; the scroll bars follow.
    Refresh zoomViews(bool toSelection);
    void connectViews();
    void showNavigationMessage(int number);
    void connectHover();
    void pointerOver(QObject* control);
    void setPieceListWide(bool wide);
    void runSaveCommand();
    void setViewsEnabled(bool enabled);

    void showMaterialSizes(int materialIndex);
    void setMaterialBoxes(int materialIndex);
    void fillMaterialLists();
    void appendPieceLine(int piece, LengthField field);

    Session& session_;
    Prompter& prompter_;
    std::unique_ptr<Document> doc_;
    MainViewControls c_;
    ViewState views_;
    // Both views' rasters are off-screen images held by their widgets (see ViewWidget): what is
    // drawn between two full redraws stays there, as the drag markers need.
    std::unique_ptr<ViewPanes> panes_;
    LayoutState layoutState_ = LayoutState::Standard;
    QTimer* Timer2 = nullptr;            // the backup, every six seconds
    bool backupInProgress_ = false;      // a backup message is open; the next tick waits
    std::array<QString, 3> photoFiles_;  // the photo files read with the drawing
    DrawingChooser chooseDrawing_;
    QHash<QObject*, int> navigationNumbers_;  // the guide's message for each control
};

}  // namespace kizamo
