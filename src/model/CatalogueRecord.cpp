// The material record shared by the default catalogue file and the drawing file.
#include "model/CatalogueRecord.h"

namespace kizamo {

void WriteCatalogueRecord(RecordWriter& w, const ZairyoRecord& entry, int position) {
    w.string(entry.Name).integer(position);
    w.number(entry.Thickness).number(entry.Width).number(entry.MaxLength).number(entry.UnitPrice);
    w.endRecord();
}

void ReadCatalogueRecord(RecordReader& r, ZairyoRecord& entry) {
    entry.Name = r.readString();
    entry.Code = r.readString();
    entry.Thickness = r.readNumber();
    entry.Width = r.readNumber();
    entry.MaxLength = r.readNumber();
    entry.UnitPrice = r.readNumber();
}

}  // namespace kizamo
