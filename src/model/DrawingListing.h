// The text of `kizamo --list`: a drawing's catalogue and its piece list, for reading without a
// window.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

// One line per catalogue entry (index, name, thickness, width, maximum length and unit price,
// separated by tabs), then the piece list lines as the list shows them; each line ends in "\n".
QString DrawingListing(const Document& doc);

struct ListingResult {
    int exitCode = 0;  // 1 when the drawing could not be read
    QString out;       // the listing
    QString err;       // why it could not be read, or which pieces were repaired
};

// Reads the drawing at `path` as the main window opens it: a file without a catalogue gets the
// default one of `appFolder` (the built-in materials when that is empty or its Zairyo.dat cannot
// be read, which is warned about), pieces with values no
// table has are repaired, which is warned about but still lists the drawing, and the pieces are
// listed in the whole millimetres the window's first redraw gives them.
ListingResult ListDrawingFile(const QString& path, const QString& appFolder);

}  // namespace kizamo
