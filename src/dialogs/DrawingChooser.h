// The "図面の選択" dialog: choose a drawing from a folder, by name or by its thumbnail, delete
// one, open the folder in the file manager and remember the folder for the next run.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "dialogs/ChosenDrawing.h"

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTreeView;

namespace kizamo {

class Prompter;
class ThumbnailButton;
struct Session;

class DrawingChooser : public QDialog {
    Q_OBJECT
public:
    // Reads app.sys into the session's DrawingFolder and shows that folder.
    DrawingChooser(Session& session, Prompter& prompter, QWidget* parent = nullptr);

    const QString& folder() const { return folder_; }
    // As when the user picks the folder in the tree: list it and rebuild the thumbnails.
    void setFolder(const QString& folder);

    // After OK: the highlighted file (empty when none) and the folder; after cancel, nothing.
    const ChosenDrawing& choice() const { return choice_; }

    int thumbCount() const { return static_cast<int>(thumbs_.size()); }
    // The highlighted thumbnail, -1 for none.
    int thumbSelected() const { return thumbSelected_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshList();
    void showHighlightedPath();
    void buildThumbnails();
    void clickThumbnail(int k);
    void placeCanvas(int scrollValue);
    void toggleThumbnails(bool show);
    void deleteHighlighted();
    void openFolder();
    void ok();
    void cancel();
    QString highlightedFile() const;

    Session& session_;
    Prompter& prompter_;
    QString folder_;
    ChosenDrawing choice_;

    QLineEdit* text1_;
    QFileSystemModel* folders_;
    QTreeView* dir1_;
    QListWidget* file1_;
    QCheckBox* check1_;
    QPushButton* check2_;
    QWidget* picture2_;
    QWidget* picture1_;
    QScrollBar* hscroll1_;

    std::vector<ThumbnailButton*> thumbs_;
    std::vector<QLabel*> labels_;
    int thumbSelected_ = -1;
    bool followFolder_ = true;  // keep the current folder in view while the tree fills
};

// Opens the chooser modally. Nothing when it was cancelled or OK had no drawing highlighted.
std::optional<ChosenDrawing> ChooseDrawing(QWidget* parent, Session& session, Prompter& prompter);

}  // namespace kizamo
