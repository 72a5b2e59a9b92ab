// The end of a run in the real game scene: the revive offer and its three answers, the new-record label, and
// the screens the game-over panel leads to.
#include <cmath>
#include <string>
#include <vector>

#include "combat/player.h"
#include "run/revive_manager.h"
#include "scenarios/run_fixture.h"
#include "services/admob_manager.h"

namespace zed {
namespace {

// Drives whole runs to their end through the booted game and checks what the player is left with:
// a revive offer, a finished and counted run, or an abandoned one. Each test boots to the title,
// sets up the field, empties the bar at a chosen score, presses buttons by name, and then reads
// the outcome from a JSON dump or from the live managers. The dump is a snapshot, so it is taken
// again after each step that changes the game. Totals such as the game-over count build up over
// the runs of one test, which is why the looping tests keep their own expected counter.
class GameOverScenario : public RunScenario {
 protected:
  // The revive offer needs the advertising manager; without it no advert is ever ready.
  bool AdsReady() { return AdmobManager::instance != nullptr; }
  // Starts a run and ends it through an emptied bar at `score` points, with a revive possible.
  void DieOfferedAt(int score) {
    // The order matters: the run must exist before its field is replaced, and the press comes
    // before the bar is emptied. Slots 3 and -4 leave both slots beside the hero free, so the
    // attack has no neighbour to hit.
    StartRun();
    SetField({3, -4});
    Press("Attack");
    DieWithScore(score);
  }
  // Positions are world coordinates in the dump's own order, so two snapshots can be compared
  // index by index as long as no zombie is added or removed between them.
  std::vector<float> ZombieXs() {
    std::vector<float> xs;
    for (const auto& z : Dump()["zombies"]) xs.push_back(z["x"].get<float>());
    return xs;
  }
  Color NewRecordColor() { return game().newRecordText->color; }
};

// The three cases pin the threshold and the advert condition apart: 49 is one point short, 50 is
// just enough, and 80 would be enough but is refused because of the advert flag.
TEST_F(GameOverScenario, ReviveIsOfferedFromFiftyPointsWhenAnAdvertCanShow) {
  BootToTitle();
  ASSERT_TRUE(AdsReady());
  struct Case {
    int score;
    bool lastLoadFailed;
    bool offered;
  };
  // Counts the runs that have really ended. It goes 1 after the 49 case, stays 1 while the offer
  // at 50 stands, becomes 2 once that is declined, and 3 after the 80 case.
  int finished = 0;
  for (Case c : {Case{49, false, false}, Case{50, false, true}, Case{80, true, false}}) {
    AdmobManager::instance->adsSuccessOrClosed = c.lastLoadFailed;
    DieOfferedAt(c.score);
    nlohmann::json dump = Dump();
    EXPECT_EQ(dump["screens"]["reviveCanvas"], c.offered) << c.score;
    EXPECT_EQ(dump["screens"]["TitleCanvas"], !c.offered) << c.score;
    // The single revive is spent when the offer appears, not when it is accepted, so the flag is
    // already false here while the player is still deciding.
    EXPECT_EQ(dump["game"]["canRevive"], !c.offered) << c.score;
    EXPECT_EQ(dump["game"]["gameOverRunning"], c.offered) << c.score;
    EXPECT_TRUE(dump["player"]["die"]) << c.score;
    if (c.offered) {
      EXPECT_FLOAT_EQ(dump["revive"]["value"].get<float>(), dump["revive"]["max"].get<float>());
      EXPECT_TRUE(dump["revive"]["showRevive"]);
      EXPECT_EQ(dump["game"]["totalGameOverCount"], finished);  // nothing counted while the offer stands
      Press("ReviveNo");
      // The waiting game-over sequence needs a frame to pick up the answer before the count is
      // read.
      Frames(1);
    }
    EXPECT_EQ(game().totalGameOverCount, ++finished) << c.score;
    AdmobManager::instance->adsSuccessOrClosed = false;
  }
}

TEST_F(GameOverScenario, DecliningAndLettingTheCountdownRunOutEndTheRunAlike) {
  BootToTitle();
  ASSERT_TRUE(AdsReady());
  int runs = 0;
  for (const char* answer : {"press ReviveNo", "seconds 5.05"}) {
    DieOfferedAt(50);
    ++runs;
    // The "seconds" answer only selects this branch. Its 5.05 seconds are split into 4.9 and 0.15,
    // so that the offer can be seen still open shortly before it expires.
    if (std::string(answer).rfind("seconds", 0) == 0) {
      Seconds(4.9);
      EXPECT_TRUE(Screen("reviveCanvas"));  // still counting down
      EXPECT_GT(Dump()["revive"]["value"].get<float>(), 0);
      ASSERT_EQ(Run("seconds 0.15"), "");
    } else {
      ASSERT_EQ(Run(answer), "");
    }
    Frames(1);
    nlohmann::json dump = Dump();
    EXPECT_FALSE(dump["screens"]["reviveCanvas"]) << answer;
    EXPECT_TRUE(dump["screens"]["GameOver Panel"]) << answer;
    EXPECT_FALSE(dump["revive"]["anyBtnClicked"]) << answer;  // the sequence took the answer
    EXPECT_FALSE(dump["revive"]["showRevive"]) << answer;
    EXPECT_FALSE(dump["revive"]["showRewardAds"]) << answer;
    EXPECT_FALSE(dump["game"]["gameOverRunning"]) << answer;
    EXPECT_EQ(dump["game"]["totalGameOverCount"], runs) << answer;
    // Both runs end at 50 points in the same session, so the total reads 50 and then 100.
    EXPECT_EQ(dump["game"]["totalScore"], 50 * runs) << answer;
    EXPECT_EQ(dump["ads"]["rewardShows"], 0) << answer;
  }
}

TEST_F(GameOverScenario, WatchedAdvertRevivesTheRunOnceAndTheEmptyBarEndsItAgain) {
  BootToTitle();
  ASSERT_TRUE(AdsReady());
  DieOfferedAt(60);
  // Taken while the offer stands, before the revive pushes the zombies outwards.
  const std::vector<float> before = ZombieXs();
  const float hpAtDeath = Hp();
  Press("ReviveWatch");
  // Choosing the advert does not end the sequence; it stays running until the reward arrives and
  // the run is restored.
  EXPECT_TRUE(game().gameOverRunning());
  ASSERT_EQ(Run("ads reward-earned"), "");
  ASSERT_EQ(Run("ads reward-closed"), "");
  Frames(1);
  nlohmann::json dump = Dump();
  for (const char* shown : {"scoreCanvas", "controlCanvas"}) EXPECT_TRUE(dump["screens"][shown]) << shown;
  for (const char* hidden : {"reviveCanvas", "TitleCanvas"}) EXPECT_FALSE(dump["screens"][hidden]) << hidden;
  EXPECT_FALSE(dump["player"]["die"]);
  EXPECT_TRUE(dump["music"]["playing"]);
  EXPECT_TRUE(dump["enemy"]["restOneTurnCreateZombie"]);
  EXPECT_FALSE(dump["ads"]["successRewardAds"]);
  EXPECT_FALSE(dump["game"]["playing"]);
  EXPECT_FALSE(dump["game"]["gameOverCheck"]);  // re-armed half a second later
  EXPECT_FLOAT_EQ(dump["game"]["hp"].get<float>(), hpAtDeath);
  EXPECT_EQ(dump["game"]["totalGameOverCount"], 0);
  // Every zombie stands one slot further out.
  const std::vector<float> after = ZombieXs();
  ASSERT_EQ(after.size(), before.size());
  const float px = dump["player"]["x"].get<float>();
  // Distances from the hero are compared rather than positions, so one formula covers both sides:
  // a zombie 2 to the left must end 3 to the left, and one 3 to the right must end 4 to the right.
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(std::abs(after[i] - px), std::abs(before[i] - px) + 1, 1e-4);

  Seconds(0.5);
  EXPECT_TRUE(game().gameOverCheck);
  EXPECT_FALSE(game().gameOverRunning());
  EXPECT_FLOAT_EQ(Hp(), hpAtDeath);  // nothing drains before the next press

  // The next press brings no new zombie, restarts the drain on the empty bar, and the run ends without an
  // offer this time.
  const std::size_t count = ZombieXs().size();
  Press("Attack");
  EXPECT_EQ(ZombieXs().size(), count);
  dump = Dump();
  EXPECT_FALSE(dump["enemy"]["restOneTurnCreateZombie"]);
  EXPECT_TRUE(dump["screens"]["GameOver Panel"]);
  EXPECT_FALSE(dump["screens"]["reviveCanvas"]);
  // The count was 0 after the revive, so the death that was bought back is never counted and the
  // 60 points enter the total once.
  EXPECT_EQ(dump["game"]["totalGameOverCount"], 1);
  EXPECT_EQ(dump["game"]["totalScore"], 60);
}

TEST_F(GameOverScenario, AKillDuringTheRearmWaitDoesNotStopTheSequence) {
  BootToTitle();
  ASSERT_TRUE(AdsReady());
  DieOfferedAt(50);
  Press("ReviveWatch");
  ASSERT_EQ(Run("ads reward-earned"), "");
  Frames(1);
  ASSERT_TRUE(game().gameOverRunning());
  // The zombie is put on the side the hero faces, so that the attack is sure to hit and raise the
  // score from 50 to 51 inside the half-second wait.
  SetField({Player::instance->isRight ? 1 : -1});
  Press("Attack");
  EXPECT_EQ(game().score, 51);
  Seconds(0.5);
  EXPECT_TRUE(game().gameOverCheck);  // the revive re-armed detection all the same
  EXPECT_TRUE(Screen("scoreCanvas"));
}

TEST_F(GameOverScenario, NewRecordOnlyWhenStrictlyHigherAndItBlinks) {
  BootToTitle();
  const Color sceneColor = NewRecordColor();
  // The blink alternates between white and the scene's colour, so the checks below could not tell
  // the two apart if the scene's colour were white.
  ASSERT_NE(sceneColor, Color::White());
  struct Case {
    int score;
    bool record;
  };
  for (Case c : {Case{10, false}, Case{11, true}}) {
    // Set again for each case, so both are measured against 10: a score of 10 only equals it,
    // while 11 beats it. Both stay below 50, so no revive offer gets in the way.
    game().bestScore = 10;
    StartRun();
    DieWithScore(c.score);
    nlohmann::json dump = Dump();
    EXPECT_EQ(dump["screens"]["newRecordText"], c.record) << c.score;
    EXPECT_EQ(dump["game"]["bestScore"], c.record ? 11 : 10) << c.score;
    EXPECT_EQ(dump["texts"]["gameOverBestScoreText"]["text"], c.record ? "11" : "10") << c.score;
    if (!c.record) continue;
    EXPECT_EQ(NewRecordColor(), Color::White());
    Seconds(0.25);
    EXPECT_EQ(NewRecordColor(), sceneColor);
    Seconds(0.2);
    EXPECT_EQ(NewRecordColor(), Color::White());
  }
}

TEST_F(GameOverScenario, AKillCutsTheHighlightAndTheFlashShortAndPutsBackTheirLook) {
  BootToTitle();
  const Color sceneColor = NewRecordColor();
  Press("Start");
  DieWithScore(5);
  ASSERT_TRUE(Screen("newRecordText"));
  Press("Restart");
  SetField({Player::instance->isRight ? 1 : -1});
  Press("Attack");
  EXPECT_EQ(NewRecordColor(), sceneColor);
  // Looks again later, because a blink still running could have been on the scene's colour at the
  // moment of the kill.
  Seconds(0.5);
  EXPECT_EQ(NewRecordColor(), sceneColor);

  GameObject* fill = game().hpSlider->gameObject()->FindChild("Fill Area/Fill");
  // Read before the first flash and compared as a pointer, so the bar must get back the very same
  // sprite.
  const Sprite* normal = fill->GetComponent<Image>()->sprite;
  // Two changes in one frame: the second flash must not take the white of the first for the bar's own look.
  game().RecoveryHP(5);
  EXPECT_EQ(fill->GetComponent<Image>()->sprite->path, "Sprite/hp_white_bg.png");
  game().RecoveryHP(5);
  Frames(2);
  EXPECT_EQ(fill->GetComponent<Image>()->sprite, normal);
}

TEST_F(GameOverScenario, CharacterSelectFromTheGameOverPanelClearsTheDeathPoseAndTheField) {
  BootToTitle();
  Press("Start");
  SetField({5});
  Press("Turn");  // now facing left
  // Without this the later check that the hero faces right would prove nothing.
  ASSERT_FALSE(Player::instance->isRight);
  DieWithScore(4);
  Press("Characters");
  nlohmann::json dump = Dump();
  EXPECT_TRUE(dump["screens"]["shopCanvas"]);
  EXPECT_FALSE(dump["screens"]["TitleCanvas"]);
  EXPECT_FALSE(dump["screens"]["newRecordText"]);
  EXPECT_FALSE(dump["player"]["die"]);
  EXPECT_TRUE(dump["player"]["isRight"]);
  EXPECT_GT(dump["player"]["scaleX"].get<float>(), 0);
  EXPECT_TRUE(dump["zombies"].empty());
  EXPECT_EQ(dump["texts"]["shopBestScoreText"]["text"], "4");
  EXPECT_EQ(dump["texts"]["shopTotalScoreText"]["text"], "4");
}

TEST_F(GameOverScenario, HomeFromThePauseScreenAbandonsTheRun) {
  BootToTitle();
  Press("Start");
  SetField({5});
  Press("Attack");
  // A score that is not zero makes a wrongly counted run visible in the total below.
  game().score = 12;
  Press("Pause");
  Press("Home");
  nlohmann::json dump = Dump();
  EXPECT_TRUE(dump["screens"]["Title Panel"]);
  EXPECT_FALSE(dump["screens"]["GameOver Panel"]);
  EXPECT_FALSE(dump["screens"]["pauseCanvas"]);
  EXPECT_TRUE(dump["zombies"].empty());
  EXPECT_EQ(dump["game"]["totalGameOverCount"], 0);
  EXPECT_EQ(dump["game"]["totalScore"], 0);
  EXPECT_FALSE(dump["game"]["playing"]);
  // Pausing disables these three controls, so leaving through Home has to enable them again for
  // the next run.
  for (const char* b : {"Turn", "Attack", "AttackLR"}) EXPECT_TRUE(dump["buttons"][b]["enabled"]) << b;
}

}  // namespace
}  // namespace zed
