// What lives for the whole run: the application folder and the settings read at start.
#pragma once

#include <QString>
#include <memory>

#include "model/Document.h"
#include "model/Settings.h"

namespace kizamo {

class PrinterSetup;

struct Session {
    QString AppFolder;      // settings files, bitmaps, release.txt and the backup folder
    QString DrawingFolder;  // from app.sys
    ColorTable Colors{};
    CaptionTable Captions;
    CatalogueTable DefaultCatalogue{};
    int DefaultCount = 0;
    QString LastTitleInput;  // the default text of the next title box
    // The printer chosen and its page set-up, from the first print on; windows create it.
    std::shared_ptr<PrinterSetup> Printers;
};

}  // namespace kizamo
