// The toolbar row over the views: the add button, the frame of editing tools with the undo
// counter, and the file, sheet, check and help buttons. The help button, and F1 anywhere in the
// toolbar's window, open the user manual.
#pragma once

#include <QToolButton>
#include <QWidget>
#include <array>

#include "app/ManualOpening.h"

class QFrame;
class QLabel;

namespace kizamo {

// The toolbar's buttons; the editing tools in the frame keep the numbers of Command2(1..8).
enum class ToolbarButton {
    Add,  // Command26, outside the frame: usable before the first piece exists
    Copy = 1,
    Delete,
    Rotate,
    Undo,
    RepeatCopy,
    BulkMove,
    SelectAll,
    DimensionLines,
    Save,
    Load,
    Assembly,
    CuttingPlan,
    OverlapCheck,
    Help,
    Count
};

class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent);

    QToolButton* button(ToolbarButton which) const { return buttons_[static_cast<size_t>(which)]; }
    // A click on `which` runs `slot` of `receiver`.
    template <typename Receiver, typename Slot>
    void onClick(ToolbarButton which, Receiver* receiver, Slot slot) {
        connect(button(which), &QToolButton::clicked, receiver, slot);
    }

    // The frame and its tools, usable once the drawing has a piece.
    void setEditingEnabled(bool enabled);
    // The number of steps the undo button can still go back, shown at once; under it, while
    // there are any, the steps Ctrl+Y can go forward again.
    void showUndoDepth(int depth, int forward = 0);

    // Where the manual is looked for, the browser that opens it and the prompter that tells
    // when it cannot; by default the program's folder, the desktop and the program's own boxes.
    void setManualAccess(ManualAccess access) { manual_ = std::move(access); }
    void openManual();

signals:
    // The pointer is over the frame of editing tools (Frame7).
    void pointerOverFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* frame_ = nullptr;
    QLabel* undoDepth_ = nullptr;
    QLabel* redoSteps_ = nullptr;  // the steps forward, under the undo counter
    std::array<QToolButton*, static_cast<size_t>(ToolbarButton::Count)> buttons_{};
    ManualAccess manual_ = DefaultManualAccess();
};

}  // namespace kizamo
