// The "材料登録" dialog: the drawing's catalogue (tab "使用中の材料") and the default catalogue of
// Zairyo.dat (tab "新規作成時のﾃﾞﾌｫﾙﾄ材料"); add, change, delete, and copy between them.
#pragma once

#include <QDialog>
#include <array>

#include "model/Document.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;

namespace kizamo {

class Prompter;
struct MaterialBoxes;

class MaterialDialog : public QDialog {
    Q_OBJECT
public:
    // The tabs, in the order of TabStrip1.
    enum class Tab { InUse, Defaults };

    // Reads Zairyo.dat into `defaults` (an unreadable file leaves the default list empty, a
    // missing one is created with the built-in materials) and fills both lists.
    MaterialDialog(Document& doc, CatalogueTable& defaults, int& defaultCount,
                   const QString& appFolder, Prompter& prompter, QWidget* parent = nullptr);

    // Zairyo.dat exists but could not be read.
    bool defaultsUnreadable() const { return defaultsUnreadable_; }
    // An entry of the drawing's catalogue was added, changed or removed.
    bool drawingCatalogueChanged() const { return drawingChanged_; }

    Tab shownTab() const;

private:
    // The catalogue of the tab on top, its count and its list.
    struct ShownCatalogue {
        bool defaults;
        CatalogueTable& table;
        int& count;
        QListWidget* list;
    };
    ShownCatalogue shownCatalogue();
    // After an edit: the default catalogue goes to Zairyo.dat at once, the drawing's with the
    // drawing; the list shows the edited catalogue.
    void catalogueEdited(const ShownCatalogue& shown);

    void showTab(int index);
    void fillBoxes(const ZairyoRecord& entry);
    MaterialBoxes boxTexts() const;
    void refill(QListWidget* list, const CatalogueTable& catalogue, int count);
    bool writeDefaults();

    void addMaterial();
    void changeMaterial();
    void deleteMaterial();
    void storeInDefaults();
    void addToDrawing();

    Document& doc_;
    CatalogueTable& defaults_;
    int& defaultCount_;
    QString appFolder_;
    Prompter& prompter_;
    bool defaultsUnreadable_ = false;
    bool drawingChanged_ = false;

    QTabBar* tabs_;
    QListWidget* list1_;  // the drawing's catalogue
    QListWidget* list2_;  // the default catalogue
    std::array<QLineEdit*, 5> boxes_{};
    QPushButton* storeInDefaults_;
    QPushButton* addToDrawing_;
};

// Opens the dialog modally, first telling the user when Zairyo.dat could not be read. True when
// the drawing's catalogue changed: the caller then refills its material lists and boxes, and
// shows the undo depth again (a removal may drop snapshots).
bool RunMaterialDialog(QWidget* parent, Document& doc, CatalogueTable& defaults, int& defaultCount,
                       const QString& appFolder, Prompter& prompter);

}  // namespace kizamo
