#include "app/services_setup.h"

#include "app/script_driver.h"
#include "platform/engine.h"

namespace zed {

void ConfigureServices(Engine& /*engine*/, const AppOptions& /*options*/) {}

void RegisterDriverCommands(ScriptDriver& /*driver*/) {}

}  // namespace zed
