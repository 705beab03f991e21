// The model side of adding pieces and of the editing panel: material, length and rotation.
// Each command changes only the document; the window redraws afterwards.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

inline const QString TooManyPiecesMessage =
    QStringLiteral("木材は%1本までしか追加できません。").arg(MaxPieces);
inline const QString NoMaterialMessage =
    QStringLiteral("材料が登録されていません。「材料の登録・変更」で材料を登録してください。");

// Adds a piece of `materialIndex` and `length` after the last one: 50 mm left of and above the
// piece before it, current and newly selected (the previous current piece is deselected, other
// selected pieces stay selected). Takes an undo snapshot first. Returns the refusal message, or an
// empty string when the piece was added.
QString AddPiece(Document& doc, int materialIndex, double length);

// Gives `materialIndex` to every selected piece that has another; true when any piece changed.
bool ApplyMaterialChoice(Document& doc, int materialIndex);
// Gives `materialIndex` to the current piece; true when it changed.
bool SyncCurrentMaterial(Document& doc, int materialIndex);

// The length typed into the editing panel: the leading number of "0" + text, so an empty box or a
// leading minus sign reads as 0. Every selected piece gets it, after an undo snapshot.
void ApplyLengthText(Document& doc, const QString& text);

// Steps every selected piece's length by `step` where the result stays above 0, after an undo
// snapshot. Returns the new text of the length box: its old number plus `step`, "0" when negative.
QString StepLength(Document& doc, const QString& text, double step);

// Turns the current piece into its next orientation (1→2→…→6→1) about its minimum corner, after an
// undo snapshot.
void RotatePiece(Document& doc);

}  // namespace kizamo
