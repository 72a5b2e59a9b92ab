/*
 * Builds and tears down one run of the game. The data directory is prepared by a separate call,
 * then the constructor sets the global state, creates the engine, adds its systems, and finally
 * configures services and registers scenes. Loading the first scene is left to the caller.
 */
#include "app/app_session.h"

#include <filesystem>

#include "app/services_setup.h"
#include "app/state_dump.h"
#include "platform/application.h"
#include "platform/audio_system.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/render_system.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "scenes/scenes.h"

namespace zed {

std::string SetUpDataDir(const AppOptions& o) {
  std::string dir = o.dataDir.empty() ? Application::DefaultDataPath() : o.dataDir;
  if (dir.empty()) return "no per-user data directory is available; pass --data-dir";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) return "cannot use data directory " + dir + ": " + (ec ? ec.message() : "not a directory");
  // Stored only once the directory is known to exist, so a failure leaves the earlier path in
  // place.
  Application::SetPersistentDataPath(dir);
  return "";
}

AppSession::AppSession(const AppOptions& o) : options_(o) {
  if (o.seed) Random::Seed(*o.seed);
  Application::SetPlatform(o.android ? RuntimePlatform::Android : RuntimePlatform::Desktop);
  Application::SetHeadless(o.headless);
  Screen::SetSize(o.width, o.height);
  // A root set beforehand is kept, which lets a benchmark choose its own assets.
  if (Resources::assetRoot().empty()) Resources::SetAssetRoot(Resources::FindAssetRoot());

  engine_ = std::make_unique<Engine>();
  Engine& engine = *engine_;
  if (o.headless) StartDumpLog();
  auto* input = engine.AddSystem(std::make_unique<Input>(!o.headless));
  engine.AddSystem(std::make_unique<Physics2D>());
  if (o.headless) {
    engine.AddSystem(RenderSystem::CreateHeadless(o.width, o.height));
    engine.AddSystem(AudioSystem::CreateRecording());
    // Frames skip drawing in headless runs. The render system is still added, so the screenshot
    // command can find it.
    engine.SetRenderEnabled(false);
  } else {
    auto* render = engine.AddSystem(RenderSystem::CreateWindow("Zedline", o.width, o.height, o.fullscreen));
    engine.AddSystem(AudioSystem::CreateDevice());
    input->onQuit.push_back([] { Application::Quit(); });
    input->onResized.push_back([render] { render->OnWindowResized(); });
  }
  ConfigureServices(engine, o);
  RegisterScenes(engine);
}

AppSession::~AppSession() {
  // The engine quits while the dump log is still running, and is destroyed only after the log has
  // stopped.
  if (engine_) engine_->Quit();
  StopDumpLog();
  engine_.reset();
}

std::unique_ptr<ScriptDriver> AppSession::MakeDriver(std::ostream& out) {
  auto driver = std::make_unique<ScriptDriver>(out);
  RegisterDriverCommands(*driver);
  return driver;
}

}  // namespace zed
