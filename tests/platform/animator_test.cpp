// The animator's state machine: triggers, bools, frame timing and the frames it shows.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace zed {
namespace {

// A power of two, so frame times add up exactly: at 16 frames per second each picture lasts 4 frames.
constexpr float kDt = 1.0f / 64.0f;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using When = AnimatorTransition::When;
    controller.states = {{"Idle", {&idle[0], &idle[1]}, 4, true, ""},
                         {"Attack", {&attack[0], &attack[1], &attack[2]}, 16, false, "Idle"},
                         {"Die", {&die[0], &die[1]}, 8, false, ""}};
    controller.transitions = {{"", "Die", When::BoolTrue, "Die"},
                              {"Die", "Die", When::BoolFalse, "Idle"},
                              {"", "Attack", When::Trigger, "Attack"},
                              {"Idle", "Combo", When::Trigger, "Attack"}};
    controller.triggers = {"Attack", "Combo"};
    controller.bools = {"Die"};
  }

  // Builds the hero-like object and runs its first frame.
  void Spawn() {
    GameObject* o = engine.CreateObject("Hero");
    renderer = o->AddComponent<SpriteRenderer>();
    animator = o->AddComponent<Animator>(controller);
    engine.RunFrame(kDt);
  }
  // Runs `n` frames and returns the picture shown after each.
  std::vector<const Sprite*> Run(int n) {
    std::vector<const Sprite*> shown;
    for (int i = 0; i < n; ++i) {
      engine.RunFrame(kDt);
      shown.push_back(renderer->sprite);
    }
    return shown;
  }

  Sprite idle[2], attack[3], die[2];
  AnimatorController controller;
  Engine engine;
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysAttackOnceThenReturnsToIdle) {
  Spawn();
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(renderer->sprite, &idle[0]);

  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->IsTriggerSet("Attack"));
  const std::vector<const Sprite*> shown = Run(13);
  EXPECT_FALSE(animator->IsTriggerSet("Attack")) << "the transition consumes its trigger";
  const std::vector<const Sprite*> expected = {&attack[0], &attack[0], &attack[0], &attack[0], &attack[1],
                                               &attack[1], &attack[1], &attack[1], &attack[2], &attack[2],
                                               &attack[2], &attack[2], &idle[0]};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, LoopingStateCyclesItsFrames) {
  Spawn();
  const std::vector<const Sprite*> shown = Run(32);
  // The first frame already ran for 1/64 s, so shown[i] is (i + 2)/64 s into the state.
  EXPECT_EQ(shown[13], &idle[0]);
  EXPECT_EQ(shown[14], &idle[1]);  // 16/64 s in, at 4 pictures a second
  EXPECT_EQ(shown[29], &idle[1]);
  EXPECT_EQ(shown[30], &idle[0]);  // and round again
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionFromTheCurrentStateTakesIt) {
  Spawn();
  animator->SetTrigger("Attack");
  Run(1);
  animator->SetTrigger("Combo");  // only fires from Idle
  Run(11);
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_TRUE(animator->IsTriggerSet("Combo"));
  Run(1);  // the attack ends, Idle is entered...
  Run(1);  // ...and the waiting trigger starts the next attack
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_EQ(renderer->sprite, &attack[0]);
  EXPECT_FALSE(animator->IsTriggerSet("Combo"));

  animator->SetTrigger("Combo");
  animator->ResetTrigger("Combo");
  Run(13);
  EXPECT_EQ(animator->currentState(), "Idle");
  Run(1);
  EXPECT_EQ(animator->currentState(), "Idle") << "a reset trigger never fires";
}

TEST_F(AnimatorTest, DieBoolHoldsTheDeathStateUntilCleared) {
  Spawn();
  animator->SetBool("Die", true);
  EXPECT_TRUE(animator->GetBool("Die"));
  Run(1);
  EXPECT_EQ(animator->currentState(), "Die");
  EXPECT_EQ(renderer->sprite, &die[0]);
  // The any-state transition still holds, but it must not restart the state it leads to.
  const std::vector<const Sprite*> shown = Run(60);
  EXPECT_EQ(shown[7], &die[1]);
  EXPECT_EQ(shown.back(), &die[1]) << "a state without a next stays on its last frame";
  EXPECT_EQ(animator->currentState(), "Die");

  animator->SetBool("Die", false);
  Run(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(renderer->sprite, &idle[0]);
}

TEST_F(AnimatorTest, UnknownParametersAreIgnored) {
  Spawn();
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  animator->SetBool("Fly", true);
  EXPECT_FALSE(animator->IsTriggerSet("Jump"));
  EXPECT_FALSE(animator->GetBool("Fly"));
  Run(10);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(renderer->sprite, &idle[0]);
}

TEST_F(AnimatorTest, ControllerNamingWhatItLacksIsRejected) {
  using When = AnimatorTransition::When;
  const std::vector<std::pair<std::function<void(AnimatorController&)>, std::string>> cases = {
      {[](AnimatorController& c) { c.transitions.push_back({"", "Attack", When::Trigger, "Fly"}); }, "Fly"},
      {[](AnimatorController& c) { c.transitions.push_back({"Swim", "Attack", When::Trigger, "Idle"}); }, "Swim"},
      {[](AnimatorController& c) { c.transitions.push_back({"", "Hurt", When::Trigger, "Idle"}); }, "Hurt"},
      {[](AnimatorController& c) { c.transitions.push_back({"", "Attack", When::BoolTrue, "Idle"}); }, "Attack"},
      {[](AnimatorController& c) { c.states[1].next = "Rest"; }, "Rest"},
  };
  for (const auto& [spoil, named] : cases) {
    AnimatorController bad = controller;
    spoil(bad);
    try {
      Animator a(bad);
      ADD_FAILURE() << "accepted a controller naming " << named;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zed
