// Small files for tests: bytes in and out, CP932 text with CR LF line ends, and a caption table.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QStringList>

namespace kizamo::test {

// Text as the program's settings files and drawings hold it.
inline QByteArray cp932(const QString& text) {
    return QStringEncoder("CP932").encode(text);
}

// A file's bytes, or "<missing>" where it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void PutFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Writes `lines`, each ended by CR LF, in CP932; creates the folder when needed.
inline void WriteCp932Lines(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringEncoder encoder("CP932");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (const QString& line : lines) file.write(encoder.encode(line + QStringLiteral("\r\n")));
}

// Language.txt with entry 0 = `code` and entry n = "C<n>" for n = 1..50.
inline void WriteCaptionTable(const QString& appFolder, const QString& code) {
    QStringList lines{'"' + code + '"'};
    for (int n = 1; n <= 50; ++n) lines << QStringLiteral("\"C%1\"").arg(n);
    WriteCp932Lines(appFolder + QStringLiteral("/Language.txt"), lines);
}

}  // namespace kizamo::test
