// One material as a record of Zairyo.dat and of a drawing's catalogue: name, position,
// thickness, width, stock length, unit price.
#pragma once

#include "model/Document.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

namespace kizamo {

void WriteCatalogueRecord(RecordWriter& w, const ZairyoRecord& entry, int position);

// Reads the six items into `entry`; the position goes into Code as text. The reader's fault
// tells whether it succeeded.
void ReadCatalogueRecord(RecordReader& r, ZairyoRecord& entry);

}  // namespace kizamo
