// Feeds arbitrary bytes to the drawing reader. Besides never crashing or hanging, a refused file
// must leave the drawing untouched, and an accepted one must write and read back to the same bytes.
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

bool hasDeletedEntry(const Document& doc) {
    for (int i = 0; i < doc.CatalogueCount; ++i)
        if (doc.Catalogue[static_cast<size_t>(i)].Name == DeletedMaterialName) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QByteArray openBody = WriteDrawingBody(openDrawing());
    static auto doc = std::make_unique<Document>();
    *doc = openDrawing();

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DrawingReadResult result = ReadDrawing(bytes, *doc);
    if (!result.ok) {
        if (result.message.isEmpty() || WriteDrawingBody(*doc) != openBody ||
            doc->CurrentPiece != openDrawing().CurrentPiece ||
            doc->Pieces[2].PartNumber != openDrawing().Pieces[2].PartNumber)
            std::abort();
        return 0;
    }
    if (doc->CurrentPiece != 1 || doc->PieceCount < 0 || doc->PieceCount > MaxPieces) std::abort();

    // Deleted entries are left out on writing, which moves the entries after them: not a round
    // trip.
    if (hasDeletedEntry(*doc)) return 0;
    const QByteArray written = WriteDrawingBody(*doc);
    *doc = openDrawing();
    if (!ReadDrawing(written, *doc).ok || WriteDrawingBody(*doc) != written) std::abort();
    return 0;
}
