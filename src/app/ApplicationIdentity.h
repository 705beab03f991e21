// The program's name and version as the toolkit knows them.
#pragma once

namespace kizamo {

// Sets the application name and version. No display name is set: the window system would append
// it to every caption ("開始 — きざも"), and each window's caption is complete as it stands.
void SetApplicationIdentity();

}  // namespace kizamo
