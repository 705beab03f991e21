// The product title and version text shown in captions, the splash and on the command line.
#pragma once

#include <QString>

#include "Version.h"

namespace kizamo {

inline QString ProductTitle() {
    return QStringLiteral("きざも");
}

// "major.minor.revision", e.g. 1.0.0
inline QString VersionText() {
    return QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

// The main window's caption: the product title followed by "Ver " and the version.
inline QString MainWindowCaption() {
    return ProductTitle() + QStringLiteral("Ver ") + VersionText();
}

// The families the windows use: a proportional Gothic for the interface, a fixed-pitch one for
// the sheets that line figures up in columns.
inline QString InterfaceFontFamily() {
    return QStringLiteral("IPAPGothic");
}
inline QString FixedFontFamily() {
    return QStringLiteral("IPAGothic");
}
constexpr int InterfaceFontPointSize = 9;

}  // namespace kizamo
