#pragma once
// Platform services that depend on the command line (the simulated advertising network, the review service),
// and the driver commands that steer them.
#include "app/app_options.h"

namespace zed {

class Engine;
class ScriptDriver;

void ConfigureServices(Engine& engine, const AppOptions& options);
void RegisterDriverCommands(ScriptDriver& driver);

}  // namespace zed
