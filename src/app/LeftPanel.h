// The fixed left panel of the main window: the name of the work, the editing frame, the
// material button, the views' grid and zoom controls, and under the piece list the history and
// menu buttons and the coordinate label. The piece list itself lies over this panel, so that it
// can widen over the views.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kizamo {

class EditPanel;
class ZoomGridPanel;

class LeftPanel : public QWidget {
    Q_OBJECT
public:
    explicit LeftPanel(QWidget* parent);

    EditPanel* edit() const { return edit_; }
    ZoomGridPanel* zoomGrid() const { return zoomGrid_; }
    QPushButton* menuButton() const { return menu_; }
    // "バージョンアップの確認", under "更新履歴".
    QPushButton* versionButton() const { return version_; }
    // The controls the dimension-line mode disables while it lies over the window: the snap box,
    // the grid-size label, the material button, the editing frame, the position label and the
    // piece list's label.
    QList<QWidget*> lockedInDimensionMode() const;

    void setWorkTitle(const QString& title);
    // The coordinate label `xy`: the pointer's position or the zone under it while dragging.
    void showCoordinates(const QString& text);
    // The history button at `topTwips` (20 twips under the piece list); the menu button and the
    // coordinate label follow under it.
    void placeHistoryButton(int topTwips);

signals:
    void historyWanted();
    void menuWanted();
    // "材料の登録・変更": the material registration dialog.
    void materialsWanted();

private:
    QLabel* title_;
    EditPanel* edit_;
    ZoomGridPanel* zoomGrid_;
    QPushButton* history_;
    QPushButton* version_;
    QPushButton* menu_;
    QLabel* coordinates_;
};

}  // namespace kizamo
