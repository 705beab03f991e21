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

// Sets the text of `widget` whether it is a label, a button or a frame with a title; labels show
// it as plain text.
void SetCaption(QWidget* widget, const QString& text);

// Each named control under `root` (or `root` itself) whose entry the table gives gets that text;
// controls the window does not have, and entries the table does not give, are passed over.
void ApplyCaptions(QWidget* root, const CaptionTable& table,
                   std::initializer_list<CaptionEntry> entries);

}  // namespace kizamo
