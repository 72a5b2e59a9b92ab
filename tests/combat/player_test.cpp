// The hero's three combat controls, the one-unit hit test and the menu handlers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "enemies/zombie_field.h"
#include "platform/application.h"
#include "progress/char_select_manager.h"

namespace zed {
namespace {

using testing::ZombieField;

// Adds a captured log and a few short queries to the shared zombie field. The tests press the
// hero's controls directly and then let time run, because a press settles hits, score and HP at
// once while the walking takes some frames.
class PlayerTest : public ZombieField {
 protected:
  void SetUp() override {
    ZombieField::SetUp();
    BareGameManager();
    // The line is a view, so emplace_back makes a string of its own that outlives the log call.
    sink = std::make_unique<ScopedLogSink>([this](LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
  float Hp() const { return hpBar->value(); }
  bool OnField(GameObject* z) const {
    const auto& f = enemies->existSceneZombies;
    return std::find(f.begin(), f.end(), z) != f.end();
  }

  // Declared before the sink on purpose: members are destroyed in reverse order, so the sink that
  // writes here goes first.
  std::vector<std::string> log;
  std::unique_ptr<ScopedLogSink> sink;
};

// Both sides are empty here, so whatever changes comes from the press itself and not from a hit.
TEST_F(PlayerTest, FirstActionStartsTheDrainAndHidesTheHints) {
  GameObject* info = game->controlCanvas->FindChild("Info");
  ASSERT_TRUE(info->activeSelf());
  player->LeftRightAttackButton();  // finds nothing: no turn, no score, no HP change
  EXPECT_TRUE(game->playing);
  EXPECT_FALSE(info->activeSelf());
  EXPECT_TRUE(animator->IsTriggerSet("LRAttackTrigger"));
  EXPECT_TRUE(enemies->existSceneZombies.empty()) << "the field did not advance";
  EXPECT_EQ(game->score, 0);
  EXPECT_FLOAT_EQ(Hp(), 15);
  EXPECT_TRUE(player->isRight);
  EXPECT_GT(playerObject->localScale().x, 0);
}

// The cases pair reach with facing: slot 2 is too far even when faced, and slot -1 is near enough
// but missed while the hero faces right.
TEST_F(PlayerTest, StrikeReachesTheNextSlotOnly) {
  struct Case {
    int slot;  // signed: left < 0
    bool faceRight;
    bool hit;
  } cases[] = {{1, true, true}, {2, true, false}, {-1, false, true}, {-2, false, false}, {-1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Clears the field left by the previous case and lets its delayed work run out before the next
    // zombie is placed.
    enemies->ResetEnemy();
    RunSeconds(0.6f);
    log.clear();
    // Flip mirrors the current scale, so it is called just when the facing really changes;
    // otherwise the picture and isRight would disagree.
    if (player->isRight != c.faceRight) {
      player->isRight = c.faceRight;
      player->Flip();
    }
    GameObject* z = Place(c.slot);
    // The score runs on from case to case, so each one is measured against its own starting value.
    const int score = game->score;
    player->AttackButton();
    EXPECT_EQ(OnField(z), !c.hit);
    EXPECT_EQ(z->GetComponent<BoxCollider2D>()->enabled(), !c.hit);
    EXPECT_EQ(game->score, score + (c.hit ? 1 : 0));
    EXPECT_EQ(Count("No Hit"), c.hit ? 0 : 1);
    // Hit or miss, the field advances: something arrives at the far end and the rest step closer.
    EXPECT_GE(enemies->existSceneZombies.size(), c.hit ? 1u : 2u);
    RunSeconds(0.2f);
    if (!c.hit) {
      // A missed zombie ends one slot closer: from slot 2 to distance 1, and from slot -1 to
      // distance 0, the hero's own place.
      EXPECT_NEAR(std::abs(z->position().x - kPlayerAt.x), std::abs(c.slot) - 1, 1e-4);
    }
  }
}

TEST_F(PlayerTest, TurnFacesTheOtherSideAndStrikesThere) {
  GameObject* left = Place(-1);
  player->TurnButton();
  EXPECT_FALSE(player->isRight);
  EXPECT_LT(playerObject->localScale().x, 0);
  EXPECT_TRUE(animator->IsTriggerSet("AttackTrigger"));
  EXPECT_FALSE(OnField(left));
  EXPECT_EQ(game->score, 1);
  // The kill adds 5 HP to the 15 the hero starts with.
  EXPECT_FLOAT_EQ(Hp(), 20);

  // A turn towards an empty side is still a full turn, and logs nothing.
  log.clear();
  player->TurnButton();
  EXPECT_TRUE(player->isRight);
  EXPECT_GT(playerObject->localScale().x, 0);
  EXPECT_EQ(Count("No Hit"), 0);
  EXPECT_GE(enemies->existSceneZombies.size(), 2u) << "two turns, an arrival each";
}

TEST_F(PlayerTest, BothSidesAttack) {
  struct Case {
    bool right, left;
    int score;
    float hp;
    bool advances;
  } cases[] = {
      {true, true, 1, 20, true},     // two kills: one point and 5 HP, once
      {true, false, 0, 0, true},     // one side only: thrown, no point, 15 HP lost after the advance
      {false, true, 0, 0, true},
      {false, false, 0, 15, false},  // nothing found: the field stays as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + std::to_string(c.left));
    enemies->ResetEnemy();
    RunSeconds(0.6f);
    // Score and HP are set afresh, so the table can give final values: 15 + 5 = 20 after a double
    // kill, 15 - 15 = 0 after a single hit.
    game->score = 0;
    hpBar->SetValue(15);
    GameObject* right = c.right ? Place(1) : nullptr;
    GameObject* left = c.left ? Place(-1) : nullptr;
    // A zombie out of reach serves as the gauge for the turn: it ends at distance 2 if the field
    // advanced and stays at 3 if not.
    GameObject* far = Place(3);
    player->LeftRightAttackButton();
    EXPECT_EQ(game->score, c.score);
    EXPECT_FLOAT_EQ(Hp(), c.hp);
    for (GameObject* struck : {right, left}) {
      if (struck) {
        EXPECT_FALSE(OnField(struck));
      }
    }
    // The far zombie alone remains after the strikes, so any count above one means a newcomer
    // arrived with the turn.
    const std::size_t standing = 1;
    EXPECT_EQ(enemies->existSceneZombies.size() > standing, c.advances);
    RunSeconds(0.2f);
    EXPECT_NEAR(far->position().x - kPlayerAt.x, c.advances ? 2 : 3, 1e-4);
  }
}

// The first strike takes the helmet and leaves the zombie standing with its collider on, which is
// what allows the second strike to find and kill it.
TEST_F(PlayerTest, ArmouredZombieLosesItsHelmetThenDies) {
  GameObject* armored = Place(1, "ArmorZombie");
  Zombie* z = armored->GetComponent<Zombie>();
  player->AttackButton();
  EXPECT_EQ(z->hp, 1);
  EXPECT_EQ(game->score, 0) << "a helmet scores nothing";
  EXPECT_FLOAT_EQ(Hp(), 15);
  EXPECT_TRUE(OnField(armored));
  EXPECT_TRUE(armored->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(armored->GetComponent<SpriteRenderer>()->sprite, &testing::kBareArmorSprite);
  EXPECT_EQ(ThrowZone::LiveHelmetCount(), 1);
  GameObject* helmet = engine.Find("Helmet");
  ASSERT_NE(helmet, nullptr);
  EXPECT_NEAR(helmet->position().y, armored->position().y + 0.3f, 1e-4);
  // Alone in its lane the zombie holds its slot and the newcomer comes on the left.
  RunSeconds(0.2f);
  EXPECT_EQ(Lane(+1), (std::vector<int>{1}));
  EXPECT_EQ(Lane(-1), (std::vector<int>{9}));
  // Together with the 0.2 seconds above this makes 0.55 seconds after the strike, by which time
  // the helmet must be gone.
  RunSeconds(0.35f);
  EXPECT_EQ(ThrowZone::LiveHelmetCount(), 0);
  EXPECT_EQ(engine.Find("Helmet"), nullptr);

  player->AttackButton();
  EXPECT_EQ(z->hp, 0);
  EXPECT_FALSE(OnField(armored));
  EXPECT_FALSE(armored->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(game->score, 1);
  EXPECT_EQ(ThrowZone::LiveHelmetCount(), 0);
}

// Killing the right zombie uses up the turn, so the left one steps from slot 1 onto the hero. The
// flag is read twice, right after the press and again once the walk has ended, since its value
// differs between the two.
TEST_F(PlayerTest, KillOnOneSideWalksTheOtherSlotOneZombieIntoTheHero) {
  Place(1);
  Place(-1);
  player->AttackButton();
  EXPECT_TRUE(game->gameOverCheck);
  RunSeconds(0.2f);
  EXPECT_FALSE(game->gameOverCheck) << "the left zombie reached the game-over zone";
}

// With three characters, going right from 2 gives 0, going left from 0 gives 2, and left again
// gives 1. Every move builds a new model, so three moves make three.
TEST_F(PlayerTest, CharacterBrowsingWraps) {
  int made = 0;
  auto* roster = engine.CreateObject("Shop")->AddComponent<CharSelectManager>();
  for (int i = 0; i < 3; ++i)
    roster->charTemplates.push_back([&made] {
      ++made;
      GameObject* o = Engine::Get().CreateObject("Hero");
      // The bare minimum of a model: one state, the trigger an attack sets and the flag for dying.
      AnimatorController controller;
      controller.states.push_back({"Idle", {}, 8, true, ""});
      controller.triggers = {"AttackTrigger"};
      controller.bools = {"Die"};
      o->AddComponent<Animator>(controller);
      return o;
    });
  player->characterNo = 2;
  player->RightCharacter();
  EXPECT_EQ(player->characterNo, 0);
  player->LeftCharacter();
  EXPECT_EQ(player->characterNo, 2);
  player->LeftCharacter();
  EXPECT_EQ(player->characterNo, 1);
  EXPECT_EQ(made, 3);
  engine.RunFrame(kDt);  // the replaced models are freed

  // The controls reach the model shown now.
  player->AttackButton();
  // The trigger must show on the newest model's animator; one kept from a replaced model would
  // leave this check failing.
  Animator* shown = player->GetAnimator();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->IsTriggerSet("AttackTrigger"));
}

TEST_F(PlayerTest, MissingCharacterModelIsHarmless) {
  engine.Destroy(playerObject->FindChild("Character"));
  // The frame lets the destruction take effect, so the presses below run with the model really
  // gone.
  engine.RunFrame(kDt);
  Place(1);
  player->AttackButton();
  player->TurnButton();
  player->LeftRightAttackButton();
  EXPECT_EQ(player->GetAnimator(), nullptr);
  nlohmann::json dump;
  player->Describe(dump);
  // With no animator to ask, the dump still has the entry and reports false.
  EXPECT_EQ(dump["player"]["die"], false);
}

TEST_F(PlayerTest, DumpAndStorePage) {
  // Only the number is set and no model is swapped, so the name in the dump has to come from the
  // number.
  player->characterNo = 22;
  animator->SetBool("Die", true);
  player->TurnButton();
  nlohmann::json dump;
  player->Describe(dump);
  // The whole object is compared, so a key added to the player's dump must be added here too.
  EXPECT_EQ(dump["player"], (nlohmann::json{{"x", kPlayerAt.x},
                                            {"y", kPlayerAt.y},
                                            {"z", kPlayerAt.z},
                                            {"scaleX", -1.0f},
                                            {"isRight", false},
                                            {"characterNo", 22},
                                            {"character", "Santa"},
                                            {"die", true}}));

  // In headless mode the page request can be checked through the log line it leaves.
  Application::SetHeadless(true);
  player->removeAdsUrl = "https://store.example/zedline-ad-free";
  player->RemoveAds();
  EXPECT_EQ(Count("Open URL : https://store.example/zedline-ad-free"), 1);
}

}  // namespace
}  // namespace zed
