// The settings the start menu reads once per run: drawing folder and colour table.
#include "app/SessionSetup.h"

#include <QDir>

namespace kizamo {

void LoadStartMenuSettings(Session& session) {
    ReadSettings(session.AppFolder, session.DrawingFolder);
    // The drawing chooser and the save command need the folder; a fresh installation lacks it.
    if (!session.DrawingFolder.isEmpty()) QDir().mkpath(session.DrawingFolder);
    SetBuiltInColors(session.Colors);
    ReadColorTable(session.AppFolder, session.Colors);
}

}  // namespace kizamo
