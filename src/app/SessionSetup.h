// Reads what the start menu needs for the whole run into the session.
#pragma once

#include <QString>

#include "model/Session.h"

namespace kizamo {

// The drawing folder (app.sys, with the application folder's DATA wherever it gives no usable
// folder; created when missing), the removal of temporaries a killed run left in the application
// folder, the backup folder and the drawing folder, then the built-in colours and color.tbl over
// them. The caption table is read earlier, by the splash. Answers what the user is to be told:
// the message of a color.tbl that is there but cannot be read, else nothing.
QString LoadStartMenuSettings(Session& session);

}  // namespace kizamo
