// The "色の設定" dialog: background and text colour of part numbers 1..20, chosen with the system
// colour chooser; OK stores them in color.tbl, ｷｬﾝｾﾙ (or Esc) closes without storing.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "dialogs/ColorRows.h"

class QLabel;

namespace kizamo {

class Prompter;

// Asks the user for a colour, starting from `initial` (0x00BBGGRR); nothing when cancelled.
using ColorChooser =
    std::function<std::optional<uint32_t>(QWidget* parent, uint32_t initial, const QString& title)>;

// Qt's colour dialog.
std::optional<uint32_t> ChooseColorWithDialog(QWidget* parent, uint32_t initial,
                                              const QString& title);

class ColorTableDialog : public QDialog {
    Q_OBJECT
public:
    // Edits rows 1..20 of `table` in place: a changed colour stays in use for the rest of the run
    // even when the dialog is cancelled.
    ColorTableDialog(ColorTable& table, const QString& appFolder, Prompter& prompter,
                     ColorChooser chooser = ChooseColorWithDialog, QWidget* parent = nullptr);

    // OK wrote color.tbl.
    bool stored() const { return stored_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRow(int row);
    void chooseColor(int row, ColorPart part);
    void storeAndClose();

    ColorTable& table_;
    QString appFolder_;
    Prompter& prompter_;
    ColorChooser chooser_;
    std::array<QLabel*, LastEditableColorRow + 1> labels_{};
    bool stored_ = false;
    bool placed_ = false;
};

// Opens the dialog modally; true when OK stored the table in color.tbl.
bool RunColorTableDialog(QWidget* parent, ColorTable& table, const QString& appFolder,
                         Prompter& prompter);

}  // namespace kizamo
