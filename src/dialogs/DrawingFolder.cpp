// Listing and sorting a folder's drawings.
#include "dialogs/DrawingFolder.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <algorithm>

namespace kizamo {

QStringList DrawingFileNames(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*.dtf")},
                                               QDir::Files, QDir::NoSort);
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

}  // namespace kizamo
