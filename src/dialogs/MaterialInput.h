// The five boxes of the material dialog's "木材の仕様" frame: checking what was typed and
// filling them from a catalogue entry.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

inline const QString MaterialNameMissingMessage =
    QStringLiteral("材料の名前を入れましょう。(2×4など)");
inline const QString MaxLengthMissingMessage =
    QStringLiteral("材料のカット前の長さを入れましょう。(1880など)");
inline const QString ThicknessMissingMessage = QStringLiteral("材料の厚みを入れましょう。(39など)");
inline const QString WidthMissingMessage = QStringLiteral("原材の幅を入れましょう。(89など)");

struct MaterialBoxes {
    QString Name;       // "名前"
    QString MaxLength;  // "最大長", mm
    QString Thickness;  // "厚み", mm
    QString Width;      // "幅", mm
    QString UnitPrice;  // "単価", 円
};

struct MaterialCheck {
    QString refusal;  // not empty: the first fault found, to be shown; nothing may be stored
    ZairyoRecord entry;
    bool ok() const { return refusal.isEmpty(); }
};

// Refuses, in this order: an empty name; a maximum length, thickness or width whose leading
// number is 0; a name that the record files cannot hold (a double quote, a line break, the
// deleted-entry marker, a character the files' code page has no form for); a size or price box that is not a plain non-negative number (an empty
// price box included). Otherwise gives the entry with the trimmed name.
MaterialCheck CheckMaterialInput(const MaterialBoxes& boxes);

// The box texts for `entry`, numbers written plainly.
MaterialBoxes BoxesOf(const ZairyoRecord& entry);

}  // namespace kizamo
