#pragma once
// One run of the app: the engine with its subsystems for a window or for headless runs, the services the
// command line selects, and the registered scenes. The app and the scenario tests set up the game through it,
// so tests drive exactly what players and the script driver get.
#include <memory>
#include <sstream>
#include <string>

#include "app/app_options.h"
#include "app/script_driver.h"
#include "platform/engine.h"

namespace zed {

class AppSession {
 public:
  // Throws AssetError when the assets cannot be found.
  explicit AppSession(const AppOptions& options);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  Engine& engine() { return *engine_; }
  const AppOptions& options() const { return options_; }
  // A script driver that writes to `out`, with every command of the app registered.
  std::unique_ptr<ScriptDriver> MakeDriver(std::ostream& out);

 private:
  AppOptions options_;
  std::unique_ptr<Engine> engine_;
};

// Prepares the persistent data directory; returns "" or why it cannot be used.
std::string SetUpDataDir(const AppOptions& options);

}  // namespace zed
