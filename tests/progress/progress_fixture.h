#pragma once
// A bare game scene for the progress classes: the managers they talk to, without the rest of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "combat/player.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "progress/char_select_manager.h"
#include "progress/db_manager.h"
#include "progress/timer.h"
#include "run/game_manager.h"

namespace zed {

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("zedline-progress-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    Application::SetPersistentDataPath(dir.string());
    // No frames run in these tests, so no first-frame hook needs a whole scene.
    gm = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    player = engine.CreateObject("Player")->AddComponent<Player>();
    // Frames may run (the stopwatch), but the run controller and the hero have no scene to start here.
    gm->SetEnabled(false);
    player->SetEnabled(false);
    GameObject* managers = engine.CreateObject("Managers");
    db = managers->AddComponent<DBManager>();
    roster = managers->AddComponent<CharSelectManager>();
    for (int i = 0; i < kCharacterCount; ++i)
      roster->charTemplates.push_back([i] { return Engine::Get().CreateObject("hero" + std::to_string(i)); });
    roster->RequireText = engine.CreateObject("RequireText")->AddComponent<Text>();
    roster->RequireInfoText = engine.CreateObject("RequireInfoText")->AddComponent<Text>();
    gm->shopSelectButton = engine.CreateObject("CharSelect")->AddComponent<Button>();
    selectNo = engine.CreateObject("SelectNo", gm->shopSelectButton->gameObject());
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::filesystem::path SavePath() const { return dir / "SaveFile.dat"; }
  std::vector<std::string> CollectLog(const std::function<void()>& action) {
    std::vector<std::string> lines;
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
      lines.push_back((level == LogLevel::Error ? "error: " : "") + std::string(line));
    });
    action();
    return lines;
  }

  std::filesystem::path dir;
  Engine engine;
  GameManager* gm = nullptr;
  Player* player = nullptr;
  DBManager* db = nullptr;
  CharSelectManager* roster = nullptr;
  GameObject* selectNo = nullptr;
};

}  // namespace zed
