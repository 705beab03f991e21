// The text of a piece's line in the piece list: "3{ 2×4 } L= 600".
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

// Padded is the form of every full rebuild (" ###0"); Plain ("###0") is what a copy in place or a
// deletion appends until the next rebuild.
enum class LengthField { Padded, Plain };

QString PieceListText(const Document& doc, int pieceNumber,
                      LengthField field = LengthField::Padded);

}  // namespace kizamo
