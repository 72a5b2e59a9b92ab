#include "app/app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/script_driver.h"
#include "app/services_setup.h"
#include "app/state_dump.h"
#include "platform/application.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/render_system.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "scenes/scenes.h"

namespace zed {
namespace {

std::atomic<bool> gTerminate{false};

void OnTerminateSignal(int) { gTerminate = true; }

// Prepares the data directory; returns "" or why it cannot be used.
std::string SetUpDataDir(const AppOptions& o) {
  std::string dir = o.dataDir.empty() ? Application::DefaultDataPath() : o.dataDir;
  if (dir.empty()) return "no per-user data directory is available; pass --data-dir";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) return "cannot use data directory " + dir + ": " + ec.message();
  Application::SetPersistentDataPath(dir);
  return "";
}

void RunWindowLoop(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!engine.quitRequested() && !gTerminate) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A stall (a dragged window, a debugger) must not turn into one giant step.
    if (dt > 0.1f) dt = 0.1f;
    engine.RunFrame(dt);
  }
}

int RunScript(const AppOptions& o) {
  ScriptDriver driver(std::cout);
  RegisterDriverCommands(driver);
  if (o.script == "-") return driver.Run(std::cin);
  std::ifstream file(o.script);
  if (!file) {
    std::cerr << "zedline: cannot read script " << o.script << '\n';
    return 2;
  }
  return driver.Run(file);
}

}  // namespace

int RunApp(const AppOptions& o) {
  if (std::string error = SetUpDataDir(o); !error.empty()) {
    std::cerr << "zedline: " << error << '\n';
    return 2;
  }
  Random::Seed(o.seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  Application::SetPlatform(o.android ? RuntimePlatform::Android : RuntimePlatform::Desktop);
  Application::SetHeadless(o.headless);
  Screen::SetSize(o.width, o.height);
  std::signal(SIGTERM, OnTerminateSignal);
  std::signal(SIGINT, OnTerminateSignal);

  int status = 0;
  try {
    Resources::SetAssetRoot(Resources::FindAssetRoot());
    Engine engine;
    if (o.headless) StartDumpLog();
    auto* input = engine.AddSystem(std::make_unique<Input>(!o.headless));
    engine.AddSystem(std::make_unique<Physics2D>());
    if (o.headless) {
      engine.AddSystem(RenderSystem::CreateHeadless(o.width, o.height));
      engine.AddSystem(AudioSystem::CreateRecording());
      engine.SetRenderEnabled(false);
    } else {
      auto* render = engine.AddSystem(RenderSystem::CreateWindow("Zedline", o.width, o.height, o.fullscreen));
      engine.AddSystem(AudioSystem::CreateDevice());
      input->onQuit.push_back([] { Application::Quit(); });
      input->onResized.push_back([render] { render->OnWindowResized(); });
    }
    ConfigureServices(engine, o);
    RegisterScenes(engine);
    engine.LoadSceneNow(FirstSceneName());
    if (o.headless) {
      status = RunScript(o);
    } else {
      RunWindowLoop(engine);
    }
    engine.Quit();
    StopDumpLog();
  } catch (const AssetError& e) {
    std::cerr << "zedline: " << e.what() << '\n';
    status = 1;
  }
  Resources::UnloadAll();
  return status;
}

}  // namespace zed
