// The model side of the piece list: choosing a piece, hiding it, copying it in place, deleting
// the selection and selecting everything. Lines are numbered from 0 for piece 1.
#pragma once

#include <QString>

#include "editing/PieceCommands.h"
#include "model/Document.h"

namespace kizamo {

// A click on `line`: its piece becomes current and the only selected one. Nothing while the list
// is being rebuilt or when the piece already is the current one.
Refresh SelectPieceFromList(Document& doc, int line);

// The check mark of `line` shows or hides its piece. Rewriting a line's text also reports its
// check mark; only a mark that differs from the piece counts.
Refresh SetPieceVisible(Document& doc, int line, bool visible);

// Copies the current piece onto its own place as a new last piece, which becomes current and the
// only newly selected piece (the source gives up its selection). Takes an undo snapshot first.
// Without a current piece nothing is copied and the command asks for nothing but the ghosts.
CommandResult CopyPieceInPlace(Document& doc);

// Removes every selected piece, the others closing up in their order, after an undo snapshot.
// The last remaining piece becomes current and selected; an emptied table has no current piece.
Refresh DeleteSelectedPieces(Document& doc);

Refresh SelectAllPieces(Document& doc);

}  // namespace kizamo
