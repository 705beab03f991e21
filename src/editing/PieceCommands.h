// The model side of adding pieces, of the editing panel and of stepping back: material, length,
// rotation and undo. Each command changes only the document and answers what the window has to
// bring up to date.
#pragma once

#include <QString>
#include <optional>

#include "model/Refresh.h"
#include "model/Document.h"

namespace kizamo {

inline const QString TooManyPiecesMessage =
    QStringLiteral("木材は%1本までしか追加できません。").arg(MaxPieces);
inline const QString NoMaterialMessage =
    QStringLiteral("材料が登録されていません。「材料の登録・変更」で材料を登録してください。");

// A command that may be refused: then `refusal` says why and nothing but the move ghosts changed.
struct CommandResult {
    Refresh refresh;
    QString refusal;
};

// Adds a piece of `materialIndex` and `length` after the last one: 50 mm left of and above the
// piece before it, current and newly selected (the previous current piece is deselected, other
// selected pieces stay selected). Takes an undo snapshot first. Its line is appended to the piece
// list, the views are zoomed afresh, and the first piece starts the 3D view.
CommandResult AddPiece(Document& doc, int materialIndex, double length);

// Gives `materialIndex` to every selected piece that has another. The list, the views and the
// scene are rebuilt whether or not a piece changed; nothing at all while there are no pieces.
Refresh ApplyMaterialChoice(Document& doc, int materialIndex);
// Gives `materialIndex` to the current piece; asks for nothing when it already had it.
Refresh SyncCurrentMaterial(Document& doc, int materialIndex);

// The length typed into the editing panel: the leading number of "0" + text, so an empty box or a
// leading minus sign reads as 0. Every selected piece gets it, after an undo snapshot.
Refresh ApplyLengthText(Document& doc, const QString& text);

struct SteppedLength {
    QString text;  // the length box's new text
    Refresh refresh;
};

// Steps every selected piece's length by `step` where the result stays above 0, after an undo
// snapshot. The box's new text is its old number plus `step`, "0" when negative.
SteppedLength StepLength(Document& doc, const QString& text, double step);

// Turns the current piece into its next orientation (1→2→…→6→1) about its minimum corner, after an
// undo snapshot.
Refresh RotatePiece(Document& doc);

// "１段階戻る": restores the newest undo snapshot; only the move ghosts change when there is none.
Refresh StepBackOneStep(Document& doc);
// Ctrl+Y: brings back what the last step back took, while nothing changed since; otherwise only
// the move ghosts and the undo counter change.
Refresh StepForwardOneStep(Document& doc);

// The stock length of the current piece's material when the piece is longer than it (the
// cutting plan will call it 定尺超過); nothing otherwise, or for a material without a stock length.
std::optional<double> StockLengthExceeded(const Document& doc);
// What the length box says then.
QString LongerThanStockMessage(double stockLength);

// A drawing started, opened or loaded begins its undo history with one snapshot of itself.
Refresh StartUndoHistory(Document& doc);

}  // namespace kizamo
