// What lives for the whole run: the application folder and the settings read at start.
#pragma once

#include <QSet>
#include <QString>
#include <memory>

#include "model/Document.h"
#include "model/Prompter.h"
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
    // What the user was told the program falls back from in this run (a file's path each), so
    // that each is told once.
    QSet<QString> FallbacksTold;
};

// Shows `message` unless `cause` was told before in this run; true when it was shown now.
inline bool TellOnce(Session& session, Prompter& prompter, const QString& cause,
                     const QString& message) {
    if (session.FallbacksTold.contains(cause)) return false;
    session.FallbacksTold.insert(cause);
    prompter.message(message);
    return true;
}

}  // namespace kizamo
