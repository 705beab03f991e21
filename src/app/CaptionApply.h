// Puts the caption table's texts on a window's controls, found by their object names.
#pragma once

#include <QString>
#include <initializer_list>

#include "model/Settings.h"

class QWidget;

namespace kizamo {

struct CaptionEntry {
    int entry;
    const char* objectName;
};

// Sets the text of `widget` whether it is a label, a button or a frame with a title.
void SetCaption(QWidget* widget, const QString& text);

// When the table replaces captions, each named control under `root` (or `root` itself) gets its
// entry's text; controls the window does not have are passed over.
void ApplyCaptions(QWidget* root, const CaptionTable& table,
                   std::initializer_list<CaptionEntry> entries);

}  // namespace kizamo
