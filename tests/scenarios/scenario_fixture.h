#pragma once
// Boots the real app headless (the same set-up as `zedline --headless`), in a fresh data directory, and drives
// it through the script driver's own commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "app/app_session.h"
#include "app/state_dump.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace zed {

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    std::random_device rd;
    dataDir = std::filesystem::temp_directory_path() / ("zedline-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dataDir);
    options.headless = true;
    options.seed = 7;
    options.dataDir = dataDir.string();
  }
  void TearDown() override {
    driver.reset();
    session.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Starts the app in `scene` (the game scene unless told otherwise).
  void Boot(const std::string& scene = "SampleScene") {
    Resources::SetAssetRoot(ZED_TEST_ASSET_DIR);
    ASSERT_EQ(SetUpDataDir(options), "");
    session = std::make_unique<AppSession>(options);
    session->engine().LoadSceneNow(scene);
    driver = session->MakeDriver(out);
  }
  // Ends the app (quit hooks run) and boots it again on the same data directory, as a relaunch would.
  void Relaunch(const std::string& scene = "SampleScene") {
    driver.reset();
    session.reset();
    Boot(scene);
  }

  // Runs one driver line; returns "" when it succeeded, else the error line it printed.
  std::string Run(const std::string& line) {
    out.str("");
    out.clear();
    driver->RunLine(line);
    std::string printed = out.str();
    return printed.rfind("error: ", 0) == 0 ? printed : "";
  }
  void Frames(int n) { ASSERT_EQ(Run("frames " + std::to_string(n)), ""); }
  void Seconds(double s) { ASSERT_EQ(Run("seconds " + std::to_string(s)), ""); }
  void Press(const std::string& button) { ASSERT_EQ(Run("press " + button), "") << "pressing " << button; }
  nlohmann::json Dump() { return DumpState(); }

  Engine& engine() { return session->engine(); }

  AppOptions options;
  std::filesystem::path dataDir;
  std::unique_ptr<AppSession> session;
  std::unique_ptr<ScriptDriver> driver;
  std::ostringstream out;
};

}  // namespace zed
