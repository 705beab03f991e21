// Picks the folder for settings, bitmaps and the backup, and makes sure the program can write
// there.
#include "app/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kizamo {
namespace {

QString absoluteFolder(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Permission bits say nothing for root or on read-only mounts; only a real file tells.
bool canWriteIn(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.kizamo-write-test-XXXXXX"));
    return probe.open();
}

// Creates `folder` when missing; an error text when it cannot be made or written.
QString prepareFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        return QStringLiteral("フォルダ「%1」を作成できません。").arg(folder);
    if (!canWriteIn(folder)) return QStringLiteral("フォルダ「%1」に書き込めません。").arg(folder);
    return {};
}

}  // namespace

AppFolderChoice ChooseAppFolder(const QString& executableFolder,
                                const std::optional<QString>& explicitFolder,
                                const QString& userDataFolder) {
    const QString exeFolder = absoluteFolder(executableFolder);
    QString folder;
    if (explicitFolder) {
        if (explicitFolder->isEmpty())
            return {{}, QStringLiteral("アプリケーションフォルダが指定されていません。")};
        folder = absoluteFolder(*explicitFolder);
    } else if (canWriteIn(exeFolder)) {
        return {exeFolder, {}};
    } else {
        folder = absoluteFolder(userDataFolder);
    }
    if (const QString error = prepareFolder(folder); !error.isEmpty()) return {{}, error};

    const QString notes = QStringLiteral("/release.txt");
    if (folder != exeFolder && !QFileInfo::exists(folder + notes) &&
        QFileInfo(exeFolder + notes).isFile())
        QFile::copy(exeFolder + notes, folder + notes);
    return {folder, {}};
}

}  // namespace kizamo
