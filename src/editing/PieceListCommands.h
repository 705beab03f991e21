// The model side of the piece list: choosing a piece, hiding it, copying it in place, deleting
// the selection and selecting everything.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

// Makes piece `piece` current and the only selected one; false when it already was current.
bool SelectOnlyPiece(Document& doc, int piece);

// Copies the current piece onto its own place as a new last piece, which becomes current and the
// only newly selected piece (the source gives up its selection). Takes an undo snapshot first.
// Returns the refusal message, or an empty string when the copy was made.
QString CopyPieceInPlace(Document& doc);

// Removes every selected piece, the others closing up in their order, after an undo snapshot.
// The last remaining piece becomes current and selected; an emptied table has no current piece.
void DeleteSelectedPieces(Document& doc);

void SelectAllPieces(Document& doc);

}  // namespace kizamo
