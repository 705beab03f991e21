// The "コピー" (repeat copy) and "一括移動" (bulk move) dialogs: a distance box for each of the six
// directions with a calculator button beside it; the copy also has a repeat count and
// "向かい合わせる".
#pragma once

#include <QDialog>
#include <array>

#include "editing/CopyMoveCommands.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kizamo {

class Prompter;

enum class ShiftKind { Copy, Move };

// What the dialog did to the pieces.
struct CopyMoveOutcome {
    bool started = false;  // "コピー開始" or "移動開始" changed the pieces
    int copies = 0;        // the copy's new pieces, the last ones of the table
    int moved = 0;
};

class CopyMoveDialog : public QDialog {
    Q_OBJECT
public:
    CopyMoveDialog(ShiftKind kind, Document& doc, Prompter& prompter, QWidget* parent = nullptr);

    const CopyMoveOutcome& outcome() const { return outcome_; }

private:
    QWidget* makeDistanceBox(DistanceBox box, const QString& caption);
    void askCalculator(DistanceBox box);
    void start();

    ShiftKind kind_;
    Document& doc_;
    Prompter& prompter_;
    std::array<QLineEdit*, DistanceBoxCount> boxes_{};
    QComboBox* repeatCount_ = nullptr;  // copy only
    QCheckBox* facing_ = nullptr;       // copy only
    CopyMoveOutcome outcome_;
};

// The toolbar commands "複数コピー" and "移動": an undo snapshot, the piece list's events off while
// the dialog is open, and the current piece as it was afterwards. The caller ends the 3D device
// before calling; afterwards, confirmed or cancelled, it clears the drag zone (copy only),
// redraws the views, rebuilds the piece list and starts, rebuilds and renders the 3D view again.
CopyMoveOutcome RunRepeatCopy(QWidget* parent, Document& doc, Prompter& prompter);
CopyMoveOutcome RunBulkMove(QWidget* parent, Document& doc, Prompter& prompter);

}  // namespace kizamo
