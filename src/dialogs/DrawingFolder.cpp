// Listing and sorting a folder's drawings; the chooser's starting folder.
#include "dialogs/DrawingFolder.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "model/Settings.h"

namespace kizamo {

namespace {

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QStringList DrawingFileNames(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*.dtf")},
                                               QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

QString ChooserStartFolder(const QString& drawingFolder, const QString& appFolder) {
    if (IsFolder(drawingFolder)) return drawingFolder;
    const QString data = AppFilePath(appFolder, QStringLiteral("DATA"));
    return IsFolder(data) ? data : QDir::currentPath();
}

}  // namespace kizamo
