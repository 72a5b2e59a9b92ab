// A run of the real game scene, driven as a player drives it: the title screen, the start, the drain, kills,
// the two ways a run ends, the map choice, the advert cadence and the keyboard.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "combat/game_over_zone.h"
#include "combat/player.h"
#include "combat/throw_zone.h"
#include "run/control_info_box_highlight.h"
#include "scenarios/run_fixture.h"

namespace zed {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct MapOffset {
  float x, y;
};
constexpr std::array<MapOffset, 6> kMapOffsets{{{0, 0}, {0, -14}, {0, -28}, {23, 0}, {23, -14}, {23, -28}}};

bool HasSoundStartingWith(const nlohmann::json& dump, const std::string& prefix) {
  for (const auto& s : dump["sounds"])
    if (s.get<std::string>().rfind(prefix, 0) == 0) return true;
  return false;
}

// The camera, the hero and the zones all stand where the current map puts them (the zones relative to their
// places on map GREEN: the throw zones one unit either side of the hero, the game-over zone on its spot).
void ExpectPlacedOnCurrentMap(const nlohmann::json& dump) {
  const int map = dump["game"]["currentMap"].get<int>();
  ASSERT_GE(map, 0);
  ASSERT_LT(map, 6);
  const MapOffset o = kMapOffsets[static_cast<std::size_t>(map)];
  EXPECT_FLOAT_EQ(dump["camera"]["x"].get<float>(), o.x) << map;
  EXPECT_FLOAT_EQ(dump["camera"]["y"].get<float>(), o.y) << map;
  EXPECT_FLOAT_EQ(dump["camera"]["z"].get<float>(), -10) << map;
  EXPECT_FLOAT_EQ(dump["player"]["x"].get<float>(), o.x) << map;
  EXPECT_NEAR(dump["player"]["y"].get<float>(), o.y - 0.44f, 1e-5) << map;
  const GameManager* game = GameManager::instance;
  const Vector3 right = game->rightTargetZone->gameObject()->position();
  const Vector3 left = game->leftTargetZone->gameObject()->position();
  const Vector3 over = game->gameOverZone->gameObject()->position();
  EXPECT_FLOAT_EQ(right.x, o.x + 1) << map;
  EXPECT_FLOAT_EQ(left.x, o.x - 1) << map;
  EXPECT_FLOAT_EQ(over.x, o.x) << map;
  for (const Vector3& zone : {right, left, over}) EXPECT_NEAR(zone.y, o.y - 0.44f, 1e-5) << map;
}

TEST_F(RunScenario, FirstFrameShowsTheTitleOnAPickedMap) {
  Boot();
  Frames(1);
  nlohmann::json dump = Dump();
  for (const char* shown : {"TitleCanvas", "Title Panel", "loadingCanvas"}) EXPECT_TRUE(dump["screens"][shown]) << shown;
  for (const char* hidden : {"GameOver Panel", "scoreCanvas", "controlCanvas", "shopCanvas", "pauseCanvas", "settingCanvas",
                             "reviveCanvas"})
    EXPECT_FALSE(dump["screens"][hidden]) << hidden;
  // The bar shows its scene value until a run starts.
  EXPECT_EQ(dump["game"]["hp"], dump["game"]["hpMax"]);
  EXPECT_EQ(dump["game"]["hpMin"], 0);
  EXPECT_FALSE(dump["game"]["playing"]);
  EXPECT_TRUE(dump["game"]["firstGame"]);
  EXPECT_TRUE(dump["game"]["gameOverCheck"]);
  EXPECT_EQ(dump["game"]["gameCount"], 0);
  EXPECT_TRUE(dump["music"]["playing"]);
  EXPECT_FLOAT_EQ(dump["music"]["volume"].get<float>(), 0.2f);
  EXPECT_TRUE(dump["music"]["loop"]);
  EXPECT_TRUE(dump["zombies"].empty());
  ExpectPlacedOnCurrentMap(dump);
}

TEST_F(RunScenario, StartSetsUpTheRunButNothingDrainsBeforeTheFirstPress) {
  BootToTitle();
  const int map = static_cast<int>(game().currentMap);
  Press("Start");
  nlohmann::json dump = Dump();
  EXPECT_FLOAT_EQ(dump["game"]["hp"].get<float>(), 15);
  EXPECT_FLOAT_EQ(dump["game"]["hpDecreaseSpeed"].get<float>(), 4);
  EXPECT_EQ(dump["game"]["score"], 0);
  EXPECT_EQ(dump["texts"]["scoreText"]["text"], "0");
  EXPECT_FALSE(dump["game"]["playing"]);
  EXPECT_FALSE(dump["game"]["firstGame"]);
  EXPECT_EQ(dump["game"]["gameCount"], 1);
  EXPECT_EQ(dump["game"]["currentMap"], map);  // the first run keeps the map of the title screen
  for (const char* shown : {"scoreCanvas", "controlCanvas", "Info"}) EXPECT_TRUE(dump["screens"][shown]) << shown;
  EXPECT_FALSE(dump["screens"]["TitleCanvas"]);
  // One opening zombie at each distance from 1 to 9.
  std::vector<int> distances;
  for (const auto& z : dump["zombies"])
    distances.push_back(static_cast<int>(std::lround(std::abs(z["x"].get<float>() - dump["player"]["x"].get<float>()))));
  std::sort(distances.begin(), distances.end());
  EXPECT_EQ(distances, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  Seconds(3);
  EXPECT_FLOAT_EQ(Hp(), 15);
}

TEST_F(RunScenario, FirstPressStartsTheDrainWhetherOrNotItHits) {
  BootToTitle();
  for (const char* action : {"press Attack", "press Turn", "press AttackLR", "key Right"}) {
    Press("Start");
    SetField({5});
    ASSERT_EQ(Run(action), "") << action;
    EXPECT_TRUE(game().playing) << action;
    EXPECT_FALSE(Screen("Info")) << action;
    Frames(29);
    EXPECT_NEAR(Hp(), 15 - 30 * 4 * kFrame, 1e-3) << action;
    Press("Pause");
    Frames(30);  // paused: no drain
    EXPECT_NEAR(Hp(), 15 - 30 * 4 * kFrame, 1e-3) << action;
    Press("Home");
  }
}

TEST_F(RunScenario, KillScoresAPointFiveHpAndAFasterDrain) {
  BootToTitle();
  Press("Start");
  SetField({1, 3});
  Dump();  // drop the sounds so far
  Press("Attack");
  nlohmann::json dump = Dump();
  EXPECT_EQ(dump["game"]["score"], 1);
  EXPECT_EQ(dump["texts"]["scoreText"]["text"], "1");
  EXPECT_FLOAT_EQ(dump["game"]["hpDecreaseSpeed"].get<float>(), 4.03f);
  EXPECT_NEAR(dump["game"]["hp"].get<float>(), 20 - 4.03f * kFrame, 1e-3);
  EXPECT_TRUE(HasSoundStartingWith(dump, "slash"));
  EXPECT_TRUE(HasSoundStartingWith(dump, "damaged"));
  EXPECT_EQ(dump["flying"], 1);
  Seconds(0.6);
  EXPECT_EQ(Dump()["flying"], 0);

  // At a full bar the kill still scores and speeds up the drain; the HP gain is lost.
  const float full = game().hpSlider->maxValue;
  game().hpSlider->SetValue(full);
  SetField({1});
  Press("Attack");
  EXPECT_EQ(game().score, 2);
  EXPECT_FLOAT_EQ(game().hpDecreaseSpeed, 4.03f + 0.03f);
  EXPECT_NEAR(Hp(), full - game().hpDecreaseSpeed * kFrame, 1e-3);

  // The next run starts from the starting drain again.
  Press("Pause");
  Press("Home");
  Press("Start");
  EXPECT_FLOAT_EQ(game().hpDecreaseSpeed, 4);
}

TEST_F(RunScenario, AnEmptyBarEndsTheRunOnceAndTheTotalsAreSaved) {
  BootToTitle();
  Press("Start");
  SetField({5});
  Press("Attack");
  game().score = 7;
  Dump();
  game().hpSlider->SetValue(0.05f);  // less than one frame of drain
  Frames(1);
  nlohmann::json dump = Dump();
  for (const char* shown : {"TitleCanvas", "GameOver Panel", "newRecordText"}) EXPECT_TRUE(dump["screens"][shown]) << shown;
  for (const char* hidden : {"Title Panel", "scoreCanvas", "controlCanvas", "reviveCanvas"}) EXPECT_FALSE(dump["screens"][hidden]) << hidden;
  EXPECT_EQ(dump["game"]["totalGameOverCount"], 1);
  EXPECT_EQ(dump["game"]["totalScore"], 7);
  EXPECT_EQ(dump["game"]["bestScore"], 7);
  EXPECT_FALSE(dump["game"]["playing"]);
  EXPECT_FALSE(dump["game"]["gameOverCheck"]);
  EXPECT_FALSE(dump["game"]["gameOverRunning"]);  // no offer below 50: the sequence is over at once
  EXPECT_EQ(dump["texts"]["gameOverScoreText"]["text"], "7");
  EXPECT_EQ(dump["texts"]["gameOverBestScoreText"]["text"], "7");
  EXPECT_TRUE(dump["player"]["die"]);
  EXPECT_FALSE(dump["music"]["playing"]);
  EXPECT_TRUE(HasSoundStartingWith(dump, "gameover"));

  Frames(30);
  EXPECT_EQ(game().totalGameOverCount, 1);
  EXPECT_EQ(game().totalScore, 7);

  Relaunch();
  Frames(1);
  dump = Dump();
  EXPECT_EQ(dump["game"]["bestScore"], 7);
  EXPECT_EQ(dump["game"]["totalScore"], 7);
  EXPECT_EQ(dump["game"]["totalGameOverCount"], 1);
}

TEST_F(RunScenario, AZombieSteppingOntoTheHeroEndsTheRunOnce) {
  BootToTitle();
  Press("Start");
  SetField({1, -1});
  Press("Attack");  // throws the right zombie; the left one steps onto the hero's spot
  EXPECT_GE(Hp(), 15);
  Frames(15);
  EXPECT_TRUE(Screen("GameOver Panel"));
  EXPECT_EQ(game().totalGameOverCount, 1);
  EXPECT_EQ(game().totalScore, 1);
  EXPECT_TRUE(Dump()["player"]["die"]);
  Frames(60);  // the zombie still stands in the zone
  EXPECT_EQ(game().totalGameOverCount, 1);
}

TEST_F(RunScenario, AZombieInSlotOneDoesNotReachTheGameOverZone) {
  BootToTitle();
  Press("Start");
  SetField({1, -1, 2, -2});
  Seconds(2);
  EXPECT_TRUE(Screen("scoreCanvas"));
  EXPECT_EQ(game().totalGameOverCount, 0);
}

TEST_F(RunScenario, EveryLaterStartPicksAMapAndShowsTheHintsAgain) {
  BootToTitle();
  Press("Start");
  std::set<int> maps;
  for (int run = 0; run < 20; ++run) {
    Press("Pause");
    Press("Home");
    ControlInfoBoxHighlight::instance->text1->color.a = 0.3f;
    Press("Start");
    nlohmann::json dump = Dump();
    ExpectPlacedOnCurrentMap(dump);
    maps.insert(dump["game"]["currentMap"].get<int>());
    EXPECT_GT(dump["texts"]["text1"]["color"][3].get<float>(), 0.95f);  // back to opaque, fading again
    EXPECT_TRUE(dump["screens"]["Info"]);
    EXPECT_EQ(dump["zombies"].size(), 9u);
  }
  EXPECT_GT(maps.size(), 2u);
}

TEST_F(RunScenario, InterstitialCadenceCountsRunStarts) {
  BootToTitle();
  std::vector<int> counts;
  for (int start = 1; start <= 11; ++start) {
    Press("Start");
    counts.push_back(game().gameCount);
    Press("Pause");
    Press("Home");
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}));
}

TEST_F(RunScenario, StartPlaysTheMusicOnlyWhenItIsOnAndSilent) {
  struct Case {
    bool listenBgm;
    bool playingAfterStart;
  };
  BootToTitle();
  for (Case c : {Case{false, false}, Case{true, true}}) {
    AudioManager::instance->Stop("background");
    game().listenBgm = c.listenBgm;
    Press("Start");
    EXPECT_EQ(AudioManager::instance->IsPlaying("background"), c.playingAfterStart) << c.listenBgm;
    Press("Pause");
    Press("Home");
  }
}

TEST_F(RunScenario, KeysPressTheButtonsOfTheScreenShown) {
  BootToTitle();
  ASSERT_EQ(Run("key Return"), "");
  EXPECT_TRUE(Screen("scoreCanvas"));
  Player* player = Player::instance;

  // Facing right, Right strikes ahead and Left turns; facing left, the other way round.
  struct Step {
    const char* key;
    bool facesRightAfter;
  };
  for (Step s : {Step{"key Right", true}, Step{"key Left", false}, Step{"key A", false}, Step{"key D", true}}) {
    SetField({});
    ASSERT_EQ(Run(s.key), "") << s.key;
    EXPECT_EQ(player->isRight, s.facesRightAfter) << s.key;
  }
  SetField({1, -1});
  ASSERT_EQ(Run("key Space"), "");
  EXPECT_EQ(game().score, 1);  // both sides struck at once

  SetField({});
  ASSERT_EQ(Run("key Escape"), "");
  EXPECT_TRUE(Screen("pauseCanvas"));
  ASSERT_EQ(Run("key P"), "");
  EXPECT_FALSE(Screen("pauseCanvas"));
  EXPECT_TRUE(game().playing);

  DieWithScore(3);
  EXPECT_TRUE(Screen("GameOver Panel"));
  ASSERT_EQ(Run("key Return"), "");  // restart
  EXPECT_TRUE(Screen("scoreCanvas"));
  EXPECT_EQ(game().score, 0);
}

}  // namespace
}  // namespace zed
