#include "app/app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/app_session.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "scenes/scenes.h"

namespace zed {
namespace {

std::atomic<bool> gTerminate{false};

void OnTerminateSignal(int) { gTerminate = true; }

void RunWindowLoop(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  // Vsync paces most displays; where it does not (no GPU, vsync off, a hidden window) the loop still waits out
  // the rest of a 60 Hz frame instead of spinning the cores.
  constexpr auto kFrameBudget = std::chrono::microseconds(16'667);
  auto last = Clock::now();
  while (!engine.quitRequested() && !gTerminate) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A stall (a dragged window, a debugger) must not turn into one giant step.
    if (dt > 0.1f) dt = 0.1f;
    engine.RunFrame(dt);
    std::this_thread::sleep_until(now + kFrameBudget);
  }
}

int RunScript(AppSession& session) {
  auto driver = session.MakeDriver(std::cout);
  const std::string& script = session.options().script;
  if (script == "-") return driver->Run(std::cin);
  std::ifstream file(script);
  if (!file) {
    std::cerr << "zedline: cannot read script " << script << '\n';
    return 2;
  }
  return driver->Run(file);
}

}  // namespace

int RunApp(const AppOptions& options) {
  AppOptions o = options;
  if (!o.seed) o.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  if (std::string error = SetUpDataDir(o); !error.empty()) {
    std::cerr << "zedline: " << error << '\n';
    return 2;
  }
  std::signal(SIGTERM, OnTerminateSignal);
  std::signal(SIGINT, OnTerminateSignal);
  int status = 0;
  try {
    AppSession session(o);
    session.engine().LoadSceneNow(FirstSceneName());
    if (o.headless) {
      status = RunScript(session);
    } else {
      RunWindowLoop(session.engine());
    }
  } catch (const std::exception& e) {
    // A missing asset, no display for the window: one line that names the cause.
    std::cerr << "zedline: " << e.what() << '\n';
    status = 1;
  }
  Resources::UnloadAll();
  return status;
}

}  // namespace zed
