// Catalogue edits, and the renumbering of the pieces' material indexes that a removal needs.
#include "model/CatalogueEdits.h"

#include <algorithm>

#include "model/Undo.h"

namespace kizamo {
namespace {

bool holdsMaterial(const std::array<WoodPiece, MaxPieces + 1>& pieces, int count, int index) {
    const int last = std::clamp(count, 0, MaxPieces);
    return std::any_of(pieces.begin() + 1, pieces.begin() + 1 + last,
                       [index](const WoodPiece& piece) { return piece.MaterialIndex == index; });
}

void followRemoval(std::array<WoodPiece, MaxPieces + 1>& pieces, int count, int removed) {
    const int last = std::clamp(count, 0, MaxPieces);
    for (int n = 1; n <= last; ++n) {
        int& material = pieces[static_cast<size_t>(n)].MaterialIndex;
        if (material > removed) --material;
    }
}

// Drops the snapshots up to the newest one that holds a piece of `removed`, then renumbers the
// pieces of the snapshots that stay.
void forgetMaterialInUndo(Document& doc, int removed) {
    ForgetStepsForward(doc);
    UndoStore& store = doc.Undo;
    const int depth = std::clamp(doc.UndoDepth, 0, MaxUndoLevels);
    int dropped = 0;
    for (int level = depth; level >= 1 && dropped == 0; --level) {
        if (holdsMaterial(store.UndoLevels[static_cast<size_t>(level)],
                          store.UndoPieceCount[static_cast<size_t>(level)], removed))
            dropped = level;
    }
    if (dropped > 0) {
        auto moveDown = [&](auto& levels) {
            std::move(levels.begin() + 1 + dropped, levels.begin() + 1 + depth, levels.begin() + 1);
        };
        moveDown(store.UndoLevels);
        moveDown(store.UndoPieceCount);
        moveDown(store.UndoCurrentPiece);
    }
    doc.UndoDepth = depth - dropped;
    for (int level = 1; level <= doc.UndoDepth; ++level) {
        followRemoval(store.UndoLevels[static_cast<size_t>(level)],
                      store.UndoPieceCount[static_cast<size_t>(level)], removed);
    }
}

}  // namespace

bool AppendMaterial(CatalogueTable& catalogue, int& count, const ZairyoRecord& entry) {
    const int n = EntriesInTable(count);
    if (n >= CatalogueSlots) return false;
    ZairyoRecord& slot = catalogue[static_cast<size_t>(n)];
    slot = entry;
    slot.Code = QString::number(n);
    count = n + 1;
    return true;
}

bool ReplaceMaterial(CatalogueTable& catalogue, int count, int index, const ZairyoRecord& entry) {
    if (index < 0 || index >= EntriesInTable(count)) return false;
    ZairyoRecord& slot = catalogue[static_cast<size_t>(index)];
    const QString code = slot.Code;
    slot = entry;
    slot.Code = code;
    return true;
}

bool RemoveMaterial(CatalogueTable& catalogue, int& count, int index) {
    const int n = EntriesInTable(count);
    if (index < 0 || index >= n) return false;
    std::move(catalogue.begin() + index + 1, catalogue.begin() + n, catalogue.begin() + index);
    catalogue[static_cast<size_t>(n - 1)] = ZairyoRecord{};
    count = n - 1;
    return true;
}

bool MaterialInUse(const Document& doc, int index) {
    return holdsMaterial(doc.Pieces, doc.PieceCount, index);
}

MaterialRemoval RemoveDrawingMaterial(Document& doc, int index) {
    if (index < 0 || index >= EntriesInTable(doc.CatalogueCount))
        return MaterialRemoval::NoSuchEntry;
    if (MaterialInUse(doc, index)) return MaterialRemoval::InUse;
    RemoveMaterial(doc.Catalogue, doc.CatalogueCount, index);
    followRemoval(doc.Pieces, doc.PieceCount, index);
    forgetMaterialInUndo(doc, index);
    return MaterialRemoval::Removed;
}

}  // namespace kizamo
