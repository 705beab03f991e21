// Feeds arbitrary bytes to the drawing reader. Besides never crashing or hanging, a refused file
// must leave the drawing untouched, an accepted one must hold only pieces that fit the tables, and
// what it writes must read back, without repairs, to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "model/DrawingFile.h"

using namespace kizamo;

namespace {

// A drawing already open in the window, so that fields kept from the slots are exercised too.
const Document& openDrawing() {
    static const std::unique_ptr<Document> doc = [] {
        auto d = std::make_unique<Document>();
        d->Catalogue[0].Name = QStringLiteral("2×4");
        d->Catalogue[1].Name = QStringLiteral("1×4");
        d->CatalogueCount = 2;
        for (int n = 1; n <= 3; ++n) {
            WoodPiece& p = d->Pieces[static_cast<size_t>(n)];
            p.MaterialIndex = n % 2;
            p.Length = 100 * n;
            p.Orientation = n;
            p.Visible = true;
            p.CornerCut.fill(n);
            p.PartNumber = n;
        }
        d->PieceCount = 3;
        d->CurrentPiece = 2;
        d->Sunpo[1].Measure = 40;
        d->Sunpo[1].Axis = QStringLiteral("X");
        d->SunpoCount = 1;
        return d;
    }();
    return *doc;
}

// Only what a read may change is put back between runs; the undo store alone is a megabyte.
void resetToOpenDrawing(Document& doc) {
    const Document& open = openDrawing();
    doc.Pieces = open.Pieces;
    doc.PieceCount = open.PieceCount;
    doc.CurrentPiece = open.CurrentPiece;
    doc.Catalogue = open.Catalogue;
    doc.CatalogueCount = open.CatalogueCount;
    doc.Sunpo = open.Sunpo;
    doc.SunpoCount = open.SunpoCount;
}

// Lines of measure 0 are left out on writing and the others come back in slots 1..M, so a
// drawing is compared with what it reads back as once its lines are closed up the same way.
void closeUpDimensionLines(Document& doc) {
    int kept = 0;
    for (int n = 1; n <= qBound(0, doc.SunpoCount, MaxSunpoLines); ++n)
        if (doc.Sunpo[static_cast<size_t>(n)].Measure != 0)
            doc.Sunpo[static_cast<size_t>(++kept)] = doc.Sunpo[static_cast<size_t>(n)];
    doc.SunpoCount = kept;
}

// Every later step indexes its tables with these, so the reader must have mended them.
bool piecesFitTheTables(const Document& doc) {
    const int materials = doc.CatalogueCount > 0 ? doc.CatalogueCount : CatalogueSlots;
    for (int n = 1; n <= doc.PieceCount; ++n) {
        const WoodPiece& p = doc.Pieces[static_cast<size_t>(n)];
        if (p.Orientation < 1 || p.Orientation > OrientationCount || p.MaterialIndex < 0 ||
            p.MaterialIndex >= materials)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray openBody = WriteDrawingBody(openDrawing());
    static auto doc = std::make_unique<Document>();
    resetToOpenDrawing(*doc);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DrawingReadResult result = ReadDrawing(bytes, *doc);
    if (!result.ok) {
        if (result.message.isEmpty() || WriteDrawingBody(*doc) != openBody ||
            doc->CurrentPiece != openDrawing().CurrentPiece ||
            doc->Pieces[2].PartNumber != openDrawing().Pieces[2].PartNumber)
            std::abort();
        return 0;
    }
    if (doc->CurrentPiece != 1 || doc->PieceCount < 0 || doc->PieceCount > MaxPieces ||
        !piecesFitTheTables(*doc) || result.repairs.isEmpty() != result.repairMessage.isEmpty())
        std::abort();

    closeUpDimensionLines(*doc);
    const QByteArray written = WriteDrawingBody(*doc);
    resetToOpenDrawing(*doc);
    const DrawingReadResult again = ReadDrawing(written, *doc);
    if (!again.ok || !again.repairs.isEmpty() || WriteDrawingBody(*doc) != written) std::abort();
    return 0;
}
