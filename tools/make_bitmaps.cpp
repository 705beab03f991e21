// Build tool: kizamo_make_bitmaps DIR draws every program bitmap into DIR, replacing old ones.
#include <QDir>
#include <QString>
#include <cstdio>

#include "app/Bitmaps.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kizamo_make_bitmaps DIR\n");
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "kizamo_make_bitmaps: cannot create %s\n", argv[1]);
        return 1;
    }
    const QStringList failed = kizamo::WriteProgramBitmaps(folder);
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "kizamo_make_bitmaps: cannot write in %s: %s\n", argv[1],
                     qPrintable(failed.join(", ")));
        return 1;
    }
    return 0;
}
