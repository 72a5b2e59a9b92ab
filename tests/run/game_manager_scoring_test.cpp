// The run controller's arithmetic on a bare object: kill reports, the drain's growth and cap, HP clamping,
// and the play-time text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "enemies/zombie.h"
#include "platform/box_collider2d.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "run/game_manager.h"

namespace zed {
namespace {

class GameManagerScoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    gm = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->hpSlider = engine.CreateObject("hpSlider")->AddComponent<Slider>();
    gm->hpSlider->minValue = 0;
    gm->hpSlider->maxValue = 100;
    gm->hpSlider->SetValue(15);
    gm->scoreText = engine.CreateObject("scoreText")->AddComponent<Text>();
  }
  // A struck zombie's collider whose zombie has `hp` left after the throw.
  Collider2D* Struck(std::optional<int> hp) {
    if (!hp) return nullptr;
    GameObject* o = engine.CreateObject("Zombie1");
    o->AddComponent<Zombie>()->hp = *hp;
    return o->AddComponent<BoxCollider2D>();
  }

  Engine engine;
  GameManager* gm = nullptr;
};

TEST_F(GameManagerScoringTest, KillReportsScoreOncePerStrike) {
  struct Case {
    std::optional<int> hp1, hp2;
    bool scores;
  };
  const Case cases[] = {
      {0, std::nullopt, true},             // a kill
      {1, std::nullopt, false},            // an armoured zombie that only lost its helmet
      {0, 0, true},                        // a double kill scores once
      {1, 0, true},                        // one of the two killed
      {1, 1, false},                       // two helmets off
      {std::nullopt, 0, false},            // no first collider: nothing happens
      {std::nullopt, std::nullopt, false}  // nothing struck
  };
  for (const Case& c : cases) {
    gm->score = 3;
    gm->hpDecreaseSpeed = 4;
    gm->hpSlider->SetValue(15);
    gm->attackZombieSuccess(Struck(c.hp1), Struck(c.hp2));
    const std::string what = std::to_string(c.hp1.value_or(-1)) + "," + std::to_string(c.hp2.value_or(-1));
    EXPECT_EQ(gm->score, c.scores ? 4 : 3) << what;
    EXPECT_FLOAT_EQ(gm->GetHp(), c.scores ? 20.0f : 15.0f) << what;
    EXPECT_FLOAT_EQ(gm->hpDecreaseSpeed, c.scores ? 4.03f : 4.0f) << what;
    EXPECT_EQ(gm->scoreText->text, c.scores ? "4" : "") << what;
    gm->scoreText->text.clear();
  }
}

TEST_F(GameManagerScoringTest, DrainGrowsUntilJustAboveTwentyThenStays) {
  gm->hpDecreaseSpeed = 4;
  int calls = 0;
  while (gm->hpDecreaseSpeed < 20) {
    gm->AddScore(1);
    ++calls;
  }
  EXPECT_EQ(calls, 534);
  EXPECT_GT(gm->hpDecreaseSpeed, 20.0f);
  EXPECT_LT(gm->hpDecreaseSpeed, 20.05f);
  const float capped = gm->hpDecreaseSpeed;
  for (int i = 0; i < 10; ++i) gm->AddScore(1);
  EXPECT_EQ(gm->hpDecreaseSpeed, capped);
  EXPECT_EQ(gm->score, 544);
  EXPECT_EQ(gm->scoreText->text, "544");
}

TEST_F(GameManagerScoringTest, HpChangesStayOnTheBar) {
  struct Case {
    float before;
    int change;
    float after;
  };
  for (Case c : {Case{100, 5, 100}, Case{98, 5, 100}, Case{10, -15, 0}, Case{40, -15, 25}}) {
    gm->hpSlider->SetValue(c.before);
    gm->RecoveryHP(c.change);
    EXPECT_FLOAT_EQ(gm->GetHp(), c.after) << c.before << " " << c.change;
  }
}

TEST_F(GameManagerScoringTest, PlayTimeTextHasAtLeastTwoDigitsEachSide) {
  struct Case {
    int hours, minutes;
    const char* text;
  };
  for (Case c : {Case{0, 5, "00:05"}, Case{7, 3, "07:03"}, Case{12, 30, "12:30"}, Case{123, 7, "123:07"}, Case{0, 0, "00:00"}}) {
    gm->totalHour = c.hours;
    gm->totalMin = c.minutes;
    EXPECT_EQ(gm->GetTotalPlayTimeText(), c.text);
  }
}

}  // namespace
}  // namespace zed
