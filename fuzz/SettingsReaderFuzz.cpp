// Feeds arbitrary bytes to the readers of the settings files, as app.sys, color.tbl, Zairyo.dat or
// Language.txt by the first byte, or as a drawing folder to store. Besides never crashing or
// hanging, each reader must leave what it does not own alone, and what is written must read back.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "model/Settings.h"

using namespace kizamo;

namespace {

// One application folder for the whole run, in memory where the system has it.
const QString& appFolder() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                 ? QStringLiteral("/dev/shm/kizamo-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kizamo-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

void put(const QString& name, const QByteArray& bytes) {
    QFile file(AppFilePath(appFolder(), name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void require(bool condition) {
    if (!condition) std::abort();
}

void appSys(const QByteArray& bytes) {
    put(QStringLiteral("app.sys"), bytes);
    QString folder = QStringLiteral("kept");
    ReadDrawingFolder(appFolder(), folder);
    require(QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir());
}

void colorTable(const QByteArray& bytes) {
    put(QStringLiteral("color.tbl"), bytes);
    ColorTable table{};
    SetBuiltInColors(table);
    const ColorTable builtIn = table;
    ReadColorTable(appFolder(), table);
    require(table[0] == builtIn[0]);
    for (int row = 21; row < ColorRowCount; ++row)
        require(table[static_cast<size_t>(row)] == builtIn[static_cast<size_t>(row)]);
}

QByteArray contents(const QString& name) {
    QFile file(AppFilePath(appFolder(), name));
    require(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Once written, the catalogue must read back to what writes the same bytes. (The first writing
// leaves out "******DEL" entries, which leaves gaps in the positions that the next one closes.)
void catalogue(const QByteArray& bytes) {
    const QString name = QStringLiteral("Zairyo.dat");
    put(name, bytes);
    CatalogueTable entries{};
    int count = -1;
    LoadDefaultCatalogue(appFolder(), entries, count);
    require(count >= -1 && count <= CatalogueSlots);
    if (count < 0) return;  // refused

    QByteArray written;
    for (int round = 0; round < 3; ++round) {
        WriteDefaultCatalogue(appFolder(), entries, count);
        const QByteArray file = contents(name);
        require(round < 2 || file == written);
        written = file;
        const int before = count;
        count = -1;
        LoadDefaultCatalogue(appFolder(), entries, count);
        require(count >= 0 && count <= before);
    }
}

void captions(const QByteArray& bytes) {
    put(QStringLiteral("Language.txt"), bytes);
    CaptionTable table;
    ReadCaptionTable(appFolder(), table);
    for (int entry = -1; entry <= 101; ++entry)
        require(!table.caption(entry, QStringLiteral("built-in")).isEmpty());
}

// Any folder the user can choose must be found again at the next start.
void storedFolder(const QByteArray& bytes) {
    const QString folder = QString::fromUtf8(bytes);
    if (!WriteSettings(appFolder(), folder)) std::abort();
    QString read = QStringLiteral("kept");
    ReadSettings(appFolder(), read);
    require(read == folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    switch (data[0] % 5) {
        case 0:
            appSys(bytes);
            break;
        case 1:
            colorTable(bytes);
            break;
        case 2:
            catalogue(bytes);
            break;
        case 3:
            captions(bytes);
            break;
        default:
            storedFolder(bytes);
            break;
    }
    return 0;
}
