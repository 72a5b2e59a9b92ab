// The real game scene's maps, camera, pause and settings screens, sound switches, back key, focus loss and
// control hints, driven as a player drives them.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "combat/game_over_zone.h"
#include "combat/player.h"
#include "combat/throw_zone.h"
#include "platform/input.h"
#include "platform/sprite.h"
#include "run/cloud_manager.h"
#include "run/control_info_box_highlight.h"
#include "run/shake_camera.h"
#include "scenarios/run_fixture.h"

namespace zed {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The six maps lie in two columns of three, 23 units apart in x and 14 in y, GREEN (0) at the origin.
Vector3 MapOffset(int map) { return {static_cast<float>(map / 3) * 23, static_cast<float>(map % 3) * -14, 0}; }

std::string Where(bool android, bool inRun) {
  return std::string(android ? "android" : "desktop") + (inRun ? ", in a run" : ", on the title");
}

class MapsPauseScenario : public RunScenario {
 protected:
  // Boots (again, on the same data directory) with the current options, up to the title screen.
  void RelaunchToTitle() {
    driver.reset();
    session.reset();
    BootToTitle();
  }
  Vector3 CameraAt() { return game().mainCamera->position(); }
  // The picture a button shows (found hidden or not).
  std::string Picture(const std::string& button) {
    std::string path;
    engine().WalkAll([&](GameObject* o) {
      if (o->name != button || !o->GetComponent<Button>()) return true;
      const Image* image = o->GetComponent<Button>()->targetImage;
      path = image && image->sprite ? image->sprite->path : "";
      return false;
    });
    return path;
  }
  std::string SaveFileBytes() {
    std::ifstream in(dataDir / "SaveFile.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool Logged(const nlohmann::json& dump, const std::string& line) {
    return std::find(dump["log"].begin(), dump["log"].end(), line) != dump["log"].end();
  }
  float HintAlpha(int label) {
    return Dump()["texts"]["text" + std::to_string(label)]["color"][3].get<float>();
  }
  void PauseAndGoHome() {
    Press("Pause");
    Press("Home");
  }
  // Calls the window's focus-lost actions as the input system does, then runs the frame that handles them.
  void LoseFocus() {
    for (const auto& action : Input::Get()->onFocusLost) action();
    Frames(1);
  }
};

TEST_F(MapsPauseScenario, SeededRunsVisitAllSixMapsEachPlacedAtItsOffsets) {
  BootToTitle();
  const Vector3 rightInit = game().rightTargetZoneInitPos;
  const Vector3 leftInit = game().leftTargetZoneInitPos;
  const Vector3 overInit = game().gameOverZoneInitPos;
  CloudManager& clouds = *CloudManager::instance;
  const std::array<GameObject*, 6> layers{clouds.greenCloud,     clouds.darkCloud,        clouds.pinkCloud,
                                          clouds.deepGreenCloud, clouds.iceMountainCloud, clouds.pinkIceMountainCloud};
  Press("Start");
  std::set<int> seen;
  for (int run = 0; run < 100 && seen.size() < 6; ++run) {
    if (run > 0) {
      PauseAndGoHome();
      Press("Start");
    }
    const nlohmann::json dump = Dump();
    const int map = dump["game"]["currentMap"].get<int>();
    ASSERT_GE(map, 0);
    ASSERT_LT(map, 6);
    SCOPED_TRACE("map " + std::to_string(map));
    seen.insert(map);
    const Vector3 offset = MapOffset(map);
    const Vector3 rest = offset + Vector3{0, 0, -10};
    EXPECT_EQ(CameraAt(), rest);
    EXPECT_EQ(game().mainCamera->GetComponent<ShakeCamera>()->initialPosition, rest);
    EXPECT_EQ(dump["camera"]["x"].get<float>(), offset.x);
    EXPECT_EQ(dump["camera"]["y"].get<float>(), offset.y);
    EXPECT_EQ(dump["camera"]["z"].get<float>(), -10.0f);
    EXPECT_EQ(Player::instance->gameObject()->position(), (offset + Vector3{0, -0.44f, 0}));
    EXPECT_EQ(game().rightTargetZone->gameObject()->position(), rightInit + offset);
    EXPECT_EQ(game().leftTargetZone->gameObject()->position(), leftInit + offset);
    EXPECT_EQ(game().gameOverZone->gameObject()->position(), overInit + offset);
    if (map == 0) {
      // GREEN is the scene itself: the zones stand exactly where the scene put them.
      EXPECT_EQ(game().rightTargetZone->gameObject()->position(), rightInit);
      EXPECT_EQ(game().gameOverZone->gameObject()->position(), overInit);
      EXPECT_EQ(CameraAt(), (Vector3{0, 0, -10}));
    }

    // Only this map's clouds drift, by at most the drift speed.
    EXPECT_EQ(dump["clouds"]["current"], map);
    std::array<float, 6> before{};
    for (std::size_t i = 0; i < 6; ++i) before[i] = layers[i]->position().x;
    Frames(3);
    for (std::size_t i = 0; i < 6; ++i) {
      const float moved = std::abs(layers[i]->position().x - before[i]);
      if (static_cast<int>(i) == map) {
        EXPECT_GT(moved, 0.0f);
        EXPECT_LE(moved, clouds.speed * 3 * kFrame + 1e-5f);
      } else {
        EXPECT_EQ(moved, 0.0f) << "layer " << i;
      }
    }
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(MapsPauseScenario, ViewportIsFittedToSixteenByNineWithBlackBars) {
  struct Case {
    int width, height;
    ViewportRect rect;
    int barsTop, barsLeft;  // bar thickness in pixels
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1, 1}, 0, 0},
      {1024, 768, {0, 0.125f, 1, 0.75f}, 96, 0},
      {1440, 720, {0.0555556f, 0, 0.888889f, 1}, 0, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    options.width = c.width;
    options.height = c.height;
    RelaunchToTitle();
    const nlohmann::json viewport = Dump()["camera"]["viewport"];
    EXPECT_NEAR(viewport[0].get<float>(), c.rect.x, 1e-4);
    EXPECT_NEAR(viewport[1].get<float>(), c.rect.y, 1e-4);
    EXPECT_NEAR(viewport[2].get<float>(), c.rect.width, 1e-4);
    EXPECT_NEAR(viewport[3].get<float>(), c.rect.height, 1e-4);

    const std::string shot = (dataDir / "shot.png").string();
    ASSERT_EQ(Run("screenshot " + shot), "");
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, c.width);
    ASSERT_EQ(rgba->h, c.height);
    auto black = [&](int x, int y) {
      const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    // Every pixel of the bars is black (a pixel of slack for rounding at the picture's edge); the picture
    // itself, just inside, is not.
    int barPixels = 0, litInside = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const bool inBar = y < c.barsTop - 1 || y > c.height - c.barsTop || x < c.barsLeft - 1 || x > c.width - c.barsLeft;
        const bool justInside = (c.barsTop > 0 && (y == c.barsTop + 2 || y == c.height - c.barsTop - 3)) ||
                                (c.barsLeft > 0 && (x == c.barsLeft + 2 || x == c.width - c.barsLeft - 3)) ||
                                (c.barsTop == 0 && c.barsLeft == 0 && (x == 0 || y == 0));
        if (inBar) {
          ++barPixels;
          if (!black(x, y)) {
            ADD_FAILURE() << "bar pixel " << x << "," << y << " is not black";
            x = c.width;
            y = c.height;
          }
        } else if (justInside && !black(x, y)) {
          ++litInside;
        }
      }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(barPixels > 0, c.barsTop > 0 || c.barsLeft > 0);
    EXPECT_GT(litInside, 100);
  }
}

TEST_F(MapsPauseScenario, StrikeShakesAlwaysSettleExactlyAtRest) {
  BootToTitle();
  for (int run = 0; run < 4; ++run) {
    StartRun();
    const int map = static_cast<int>(game().currentMap);
    SCOPED_TRACE("map " + std::to_string(map));
    const Vector3 rest = MapOffset(map) + Vector3{0, 0, -10};
    SetField({1, 2, 3, -1, -2, -3});
    // Three both-sides strikes, each as soon as the queues have stepped up (a tenth of a second), so every
    // strike's two shakes start while the previous ones still run.
    float furthest = 0;
    auto follow = [&](int frames) {
      for (int frame = 0; frame < frames; ++frame) {
        Frames(1);
        furthest = std::max(furthest, (CameraAt() - rest).Length());
      }
    };
    for (int strike = 0; strike < 3; ++strike) {
      Press("AttackLR");
      furthest = std::max(furthest, (CameraAt() - rest).Length());
      follow(6);
    }
    follow(20);
    EXPECT_EQ(game().score, 3);  // a both-sides kill scores one point
    EXPECT_GT(furthest, 0.0f);
    EXPECT_LE(furthest, 0.035f + 1e-5f);
    EXPECT_EQ(CameraAt(), rest);
    DieWithScore(1);
  }
}

TEST_F(MapsPauseScenario, PauseStopsTheDrainAndTheControlsAndResumeRestartsTheDrain) {
  BootToTitle();
  for (bool pressedFirst : {true, false}) {
    SCOPED_TRACE(pressedFirst ? "paused mid-run" : "paused before the first press");
    StartRun();
    SetField({5, -5});
    if (pressedFirst) Press("Attack");
    Seconds(0.25);
    Press("Pause");
    EXPECT_FALSE(game().playing);
    EXPECT_TRUE(Screen("pauseCanvas"));
    const float hp = Hp();
    for (const char* control : {"Turn", "Attack", "AttackLR"}) {
      const std::string error = Run(std::string("press ") + control);
      EXPECT_NE(error.find("disabled"), std::string::npos) << control << ": " << error;
    }
    Seconds(1);
    EXPECT_EQ(Hp(), hp);
    EXPECT_EQ(game().score, 0);

    Press("Resume");
    EXPECT_TRUE(game().playing);
    EXPECT_FALSE(Screen("pauseCanvas"));
    for (const char* control : {"Turn", "Attack", "AttackLR"}) EXPECT_TRUE(Dump()["buttons"][control]["enabled"]) << control;
    Seconds(0.5);
    EXPECT_LT(Hp(), hp);  // draining again, with no control pressed since the resume
    DieWithScore(0);
  }
}

TEST_F(MapsPauseScenario, HomeAbandonsTheRunWithoutSavingOrCounting) {
  BootToTitle();
  StartRun();
  DieWithScore(4);  // one finished run: saved and counted
  ASSERT_EQ(game().totalGameOverCount, 1);
  const std::string saved = SaveFileBytes();
  ASSERT_FALSE(saved.empty());

  StartRun();
  SetField({1, -1, 2, -2});
  Press("AttackLR");
  ASSERT_EQ(game().score, 1);
  PauseAndGoHome();
  const float hp = Hp();
  Seconds(1);
  EXPECT_FALSE(game().playing);
  EXPECT_EQ(Hp(), hp);
  EXPECT_EQ(SaveFileBytes(), saved);
  auto expectOneRunOfFour = [&] {
    EXPECT_EQ(game().totalGameOverCount, 1);
    EXPECT_EQ(game().totalScore, 4);
    EXPECT_EQ(game().bestScore, 4);
  };
  expectOneRunOfFour();
  RelaunchToTitle();
  expectOneRunOfFour();
}

TEST_F(MapsPauseScenario, EverySwitchSavesAtOnceAndSurvivesARelaunch) {
  struct Switch {
    const char* button;
    bool inRun;  // on the pause screen of a run, else on the settings screen
    bool GameManager::* field;
    const char* onPicture;
    const char* offPicture;
    const char* logName;
  };
  const Switch switches[] = {
      {"SettingSfx", false, &GameManager::listenSfx, "Sprite/UI/sfx_on.png", "Sprite/UI/sfx_off.png", "Sfx"},
      {"SettingBgm", false, &GameManager::listenBgm, "Sprite/UI/bgm_on.png", "Sprite/UI/bgm_off.png", "Bgm"},
      {"PauseSfx", true, &GameManager::listenSfx, "Sprite/UI/sfx_on.png", "Sprite/UI/sfx_off.png", "Sfx"},
      {"PauseBgm", true, &GameManager::listenBgm, "Sprite/UI/bgm_on.png", "Sprite/UI/bgm_off.png", "Bgm"},
  };
  BootToTitle();
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.button);
    for (bool on : {false, true}) {
      if (s.inRun) {
        StartRun();
        Press("Pause");
      } else {
        Press("Settings");
      }
      EXPECT_EQ(Picture(s.button), on ? s.offPicture : s.onPicture);  // shows the saved state
      const std::string before = SaveFileBytes();
      Dump();
      Press(s.button);
      const nlohmann::json dump = Dump();
      EXPECT_EQ(game().*s.field, on);
      EXPECT_EQ(Picture(s.button), on ? s.onPicture : s.offPicture);
      EXPECT_TRUE(Logged(dump, std::string("Save : ") + s.logName + (on ? " True" : " False")));
      EXPECT_NE(SaveFileBytes(), before);  // written at the press, not at the next save
      RelaunchToTitle();
      EXPECT_EQ(game().*s.field, on);
    }
  }
}

TEST_F(MapsPauseScenario, MusicSwitchActsAtOnceAndEffectsOffSilencesTheNextAttack) {
  BootToTitle();
  ASSERT_TRUE(Dump()["music"]["playing"]);
  Press("Settings");
  Press("SettingBgm");
  EXPECT_FALSE(Dump()["music"]["playing"]);
  Press("SettingBgm");
  EXPECT_TRUE(Dump()["music"]["playing"]);
  Press("SettingBack");

  StartRun();
  Press("Pause");
  Press("PauseBgm");
  EXPECT_FALSE(Dump()["music"]["playing"]);
  Press("PauseBgm");
  EXPECT_TRUE(Dump()["music"]["playing"]);

  for (bool sfx : {false, true}) {
    SCOPED_TRACE(sfx ? "effects on" : "effects off");
    Press("PauseSfx");
    EXPECT_EQ(game().listenSfx, sfx);
    EXPECT_TRUE(Dump()["music"]["playing"]);  // the music is left alone
    Press("Resume");
    SetField({1, -1});
    Dump();
    Press("AttackLR");
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["game"]["score"], sfx ? 2 : 1);
    EXPECT_EQ(dump["sounds"].empty(), !sfx) << dump["sounds"];
    Press("Pause");
  }
}

TEST_F(MapsPauseScenario, BackKeyQuitsOnlyOnAndroidAndPausesARunOnTheDesktop) {
  struct Case {
    bool android;
    bool inRun;
    bool quits;
    bool pauses;
  };
  const Case cases[] = {
      {false, false, false, false},
      {false, true, false, true},
      {true, false, true, false},
      {true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Where(c.android, c.inRun));
    options.android = c.android;
    RelaunchToTitle();
    if (c.inRun) StartRun();
    ASSERT_EQ(Run("key Escape"), "");
    EXPECT_EQ(engine().quitRequested(), c.quits);
    EXPECT_EQ(Screen("pauseCanvas"), c.pauses);
    EXPECT_EQ(Screen("TitleCanvas"), !c.inRun);
  }
}

TEST_F(MapsPauseScenario, LosingTheWindowFocusPausesARunOnTheDesktop) {
  struct Case {
    bool android;
    bool inRun;
    bool pauses;
  };
  const Case cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Where(c.android, c.inRun));
    options.android = c.android;
    RelaunchToTitle();
    if (c.inRun) {
      StartRun();
      SetField({5});
      Press("Attack");
    }
    LoseFocus();
    EXPECT_EQ(Screen("pauseCanvas"), c.pauses);
    EXPECT_EQ(game().playing, c.inRun && !c.pauses);
    if (c.pauses) {
      const float hp = Hp();
      Seconds(0.5);
      EXPECT_EQ(Hp(), hp);
      LoseFocus();  // losing it again while paused changes nothing
      EXPECT_TRUE(Screen("pauseCanvas"));
      EXPECT_FALSE(game().playing);
    }
  }
}

TEST_F(MapsPauseScenario, HintsPulseFromEachRunStartAndFreezeAtTheFirstPress) {
  BootToTitle();
  EXPECT_EQ(ControlInfoBoxHighlight::instance, nullptr);  // the box has not been shown yet
  const nlohmann::json colour = Dump()["texts"]["text2"]["color"];
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    if (run == 1) {
      // Left mid-fade in the first run: the next start sets it opaque again whatever it was.
      ASSERT_LT(HintAlpha(1), 0.9f);
    }
    StartRun();  // the first run's pulses come from the box's first frame, later ones from the run start
    ASSERT_NE(ControlInfoBoxHighlight::instance, nullptr);
    EXPECT_TRUE(Screen("Info"));
    // About one second to clear, one back to opaque; the three labels in step.
    struct Sample {
      double after;
      float alpha;
      bool falling;
    };
    double elapsed = 0;
    for (Sample s : {Sample{0.5, 0.5f, true}, Sample{1.0, 0.0f, true}, Sample{1.5, 0.5f, false}, Sample{2.0, 1.0f, false},
                     Sample{2.5, 0.5f, true}}) {
      Seconds(s.after - elapsed - kFrame);
      const float previous = HintAlpha(1);
      Frames(1);
      elapsed = s.after;
      const float alpha = HintAlpha(1);
      EXPECT_NEAR(alpha, s.alpha, 0.04f) << s.after << " s";
      if (s.alpha > 0.1f && s.alpha < 0.9f) {
        EXPECT_EQ(alpha < previous, s.falling) << s.after << " s";
      }
      EXPECT_EQ(HintAlpha(2), alpha);
      EXPECT_EQ(HintAlpha(3), alpha);
    }
    // Only the alpha changes.
    const nlohmann::json now = Dump()["texts"]["text2"]["color"];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(now[i], colour[i]);

    // The first press hides the box and the labels keep their alpha.
    SetField({5, -5});
    Press("Turn");
    EXPECT_FALSE(Screen("Info"));
    const float kept = HintAlpha(1);
    Seconds(0.5);
    EXPECT_EQ(HintAlpha(1), kept);
    DieWithScore(0);
  }
}

}  // namespace
}  // namespace zed
