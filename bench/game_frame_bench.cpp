// Whole frames of the real game scene, headless: a steady frame (title screen, a run waiting for its first
// press, a run draining HP) and a turn (a press with its throw and advance). Reports heap allocations per
// frame: a steady frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>

#include "app/app_session.h"
#include "heap_counter.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/resources.h"
#include "run/game_manager.h"

namespace zed {
namespace {

struct Game {
  std::unique_ptr<AppSession> session;
  std::ostringstream out;
  std::unique_ptr<ScriptDriver> driver;

  Game() {
    Log::SetEcho(false);
    Resources::SetAssetRoot(ZED_TEST_ASSET_DIR);
    AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.dataDir = "/tmp/zedline-bench";
    SetUpDataDir(o);
    session = std::make_unique<AppSession>(o);
    session->engine().LoadSceneNow("SampleScene");
    driver = session->MakeDriver(out);
    Run("ads banner-failed");
    Run("frames 120");
  }
  void Run(const std::string& line) { driver->RunLine(line); }
};

void MeasureFrames(benchmark::State& state, Game& game) {
  Engine& engine = game.session->engine();
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0f / 60);  // warm-up: pools and caches reach their size
  int64_t before = bench::HeapAllocations();
  long long frames = 0;
  for (auto _ : state) {
    engine.RunFrame(1.0f / 60);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(frames);
}

void BM_TitleScreenFrame(benchmark::State& state) {
  Game game;
  MeasureFrames(state, game);
}
BENCHMARK(BM_TitleScreenFrame);

void BM_RunWaitingForFirstPressFrame(benchmark::State& state) {
  Game game;
  game.Run("press Start");
  MeasureFrames(state, game);
}
BENCHMARK(BM_RunWaitingForFirstPressFrame);

void BM_DrainingRunFrame(benchmark::State& state) {
  Game game;
  game.Run("press Start");
  // Keep the run alive however long the benchmark runs: the drain is measured, not the game over.
  GameManager::instance->hpDecreaseSpeed = 0;
  GameManager::instance->playing = true;
  MeasureFrames(state, game);
}
BENCHMARK(BM_DrainingRunFrame);

void BM_TurnWithStrike(benchmark::State& state) {
  Game game;
  game.Run("press Start");
  Engine& engine = game.session->engine();
  int64_t before = bench::HeapAllocations();
  long long turns = 0;
  for (auto _ : state) {
    GameManager::instance->hpSlider->SetValue(GameManager::instance->hpSlider->maxValue);
    game.Run("press AttackLR");
    for (int i = 0; i < 9; ++i) engine.RunFrame(1.0f / 60);
    if (!GameManager::instance->gameOverCheck) {
      state.PauseTiming();
      game.Run("seconds 1");
      game.Run("press Restart");
      state.ResumeTiming();
    }
    ++turns;
  }
  state.counters["allocs/turn"] = static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(turns);
}
BENCHMARK(BM_TurnWithStrike);

}  // namespace
}  // namespace zed
