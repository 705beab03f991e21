// Reads what the start menu needs for the whole run into the session.
#pragma once

#include "model/Session.h"

namespace kizamo {

// app.sys into DrawingFolder (the folder is created when missing), then the built-in colours
// and color.tbl over them. The caption table is read earlier, by the splash.
void LoadStartMenuSettings(Session& session);

}  // namespace kizamo
