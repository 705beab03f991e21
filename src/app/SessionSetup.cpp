// The settings the start menu reads once per run: drawing folder and colour table.
#include "app/SessionSetup.h"

#include <QFileInfo>

#include "model/DrawingSave.h"
#include "model/TextFile.h"

namespace kizamo {

QString LoadStartMenuSettings(Session& session) {
    ReadDrawingFolder(session.AppFolder, session.DrawingFolder);
    // A run killed in the middle of a save leaves its temporary beside the file it was replacing.
    RemoveStrayTemporaries(session.AppFolder);
    RemoveStrayTemporaries(QFileInfo(BackupFilePath(session.AppFolder)).absolutePath());
    RemoveStrayTemporaries(session.DrawingFolder);
    SetBuiltInColors(session.Colors);
    if (!ReadColorTable(session.AppFolder, session.Colors)) return UnreadableColorTableMessage();
    return {};
}

}  // namespace kizamo
