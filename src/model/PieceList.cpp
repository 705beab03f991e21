// Piece list lines: number, material name and rounded length.
#include "model/PieceList.h"

#include "model/NumberFormat.h"

namespace kizamo {

QString PieceListText(const Document& doc, int pieceNumber, LengthField field) {
    const WoodPiece& piece = doc.Pieces.at(static_cast<size_t>(pieceNumber));
    return FormatDigits(pieceNumber, u"##0") + QStringLiteral("{ ") + MaterialOf(doc, piece).Name +
           QStringLiteral(" } L=") +
           FormatDigits(piece.Length, field == LengthField::Padded ? u" ###0" : u"###0");
}

}  // namespace kizamo
