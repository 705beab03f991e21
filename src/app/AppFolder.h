// Chooses the application folder: the one named on the command line, else the executable's folder
// when it is writable, else a per-user data folder seeded with the program's bitmaps.
#pragma once

#include <QString>
#include <optional>

namespace kizamo {

struct AppFolderChoice {
    QString folder;  // empty when no folder could be made
    QString error;   // why, in Japanese, when folder is empty
};

// `explicitFolder` comes from --app-folder and is created when missing. `userDataFolder` is
// normally ~/.local/share/kizamo. A folder other than the executable's gets the release notes
// copied from the executable's folder when it lacks them; the caller draws missing bitmaps.
AppFolderChoice ChooseAppFolder(const QString& executableFolder,
                                const std::optional<QString>& explicitFolder,
                                const QString& userDataFolder);

}  // namespace kizamo
