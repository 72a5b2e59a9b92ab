#pragma once
// The app: sets up the engine with its subsystems for a window or for headless runs, opens the first scene,
// and runs the frame loop or the script driver until the app quits.
#include "app/app_options.h"

namespace zed {

// Runs the whole app; returns the process exit status.
int RunApp(const AppOptions& options);

}  // namespace zed
