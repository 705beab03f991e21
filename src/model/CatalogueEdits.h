// Adding, changing and removing materials of the drawing's catalogue and of the default one,
// keeping every piece on its own material.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

inline const QString CatalogueFullMessage =
    QStringLiteral("材料は%1種類までしか登録できません。").arg(CatalogueSlots);
inline const QString MaterialInUseMessage =
    QStringLiteral("この材料は使用中です。削除できません。");

// The number of entries, held to the table, so that no count can walk past slot 50.
inline int EntriesInTable(int count) {
    return count < 0 ? 0 : count > CatalogueSlots ? CatalogueSlots : count;
}

// Appends `entry` as the new last entry, its Code set to its position; false, and nothing
// changed, when the catalogue already holds 51 entries.
bool AppendMaterial(CatalogueTable& catalogue, int& count, const ZairyoRecord& entry);

// Overwrites the sizes, price and name of entry `index`; false when there is no such entry.
bool ReplaceMaterial(CatalogueTable& catalogue, int count, int index, const ZairyoRecord& entry);

// Removes entry `index` of a catalogue no piece refers to (the default one); later entries move
// down one place. False when there is no such entry.
bool RemoveMaterial(CatalogueTable& catalogue, int& count, int index);

// True when a piece of the drawing is cut from catalogue entry `index`.
bool MaterialInUse(const Document& doc, int index);

enum class MaterialRemoval { Removed, InUse, NoSuchEntry };

// Removes entry `index` of the drawing's catalogue unless a piece uses it. Pieces of later entries
// follow their material down one place, in the undo snapshots too; snapshots that still hold a
// piece of the removed material are dropped with all older ones, so stepping back can never bring
// back a piece whose material is gone.
MaterialRemoval RemoveDrawingMaterial(Document& doc, int index);

}  // namespace kizamo
