// Reads what the start menu needs for the whole run into the session.
#pragma once

#include "model/Session.h"

namespace kizamo {

// The drawing folder (app.sys, with the application folder's DATA wherever it gives no usable
// folder; created when missing), the removal of temporaries a killed run left in the application
// folder, the backup folder and the drawing folder, then the built-in colours and color.tbl over
// them. The caption table is read earlier, by the splash.
void LoadStartMenuSettings(Session& session);

}  // namespace kizamo
