// The text of `kizamo --list`: a drawing's catalogue and its piece list, for reading without a
// window.
#pragma once

#include <QString>

#include "model/Document.h"

namespace kizamo {

// One line per catalogue entry (index, name, thickness, width, maximum length and unit price,
// separated by tabs), then the piece list lines as the list shows them; each line ends in "\n".
QString DrawingListing(const Document& doc);

}  // namespace kizamo
