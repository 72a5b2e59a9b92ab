/*
 * Turns a step number into a row of settings and applies that row to the buttons, markers and
 * screens. Presses elsewhere only change tutoStep and raise nextTuto; Update sees the flag in a
 * later frame and presents the step once. The pulsing button is driven by two coroutines that
 * start each other until the next step stops them.
 */
#include "tutorial/tutorial_manager.h"

#include <nlohmann/json.hpp>

#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/ui.h"
#include "tutorial/tuto_zombie.h"
#include "tutorial/tutorial_db_manager.h"
#include "tutorial/tutorial_enemy_manager.h"
#include "tutorial/tutorial_player.h"

namespace zed {
namespace {

constexpr const char* kGameScene = "SampleScene";

// A change a step makes; Keep leaves the current state alone.
enum class Set { Keep, On, Off };
enum class Pulse { None, Attack, Turn, Both };

struct StepLook {
  bool turnAlpha, bothAlpha;  // which buttons besides attack get full alpha
  Pulse pulse;
  Set right, left;            // the side markers
  Set turn, attack, both;     // the buttons' enabled flags
  bool done;                  // the exercise is over: success screen
};

// The tests run from low to high, so each row covers the steps above the previous limit: step 5
// fails the first two and takes the row for 5 and 6.
StepLook LookOf(int step) {
  using S = Set;
  if (step <= 3) return {false, false, Pulse::Attack, S::On, S::Keep, S::Off, S::Keep, S::Off, false};
  if (step == 4) return {true, false, Pulse::Turn, S::Off, S::On, S::On, S::Off, S::Off, false};
  // The markers are kept because step 4 has already moved the mark to the left side; steps 8 and 9
  // rely on step 7 in the same way.
  if (step <= 6) return {true, false, Pulse::Attack, S::Keep, S::Keep, S::Off, S::On, S::Off, false};
  if (step == 7) return {true, false, Pulse::Turn, S::On, S::Off, S::On, S::Off, S::Off, false};
  if (step <= 9) return {true, false, Pulse::Attack, S::Keep, S::Keep, S::Off, S::On, S::Off, false};
  if (step <= 12) return {true, true, Pulse::Both, S::On, S::On, S::Off, S::Off, S::On, false};
  return {true, true, Pulse::None, S::Off, S::Off, S::Off, S::On, S::Off, true};
}

void Apply(Set s, GameObject* o) {
  if (o && s != Set::Keep) o->SetActive(s == Set::On);
}

void Apply(Set s, Button* b) {
  if (b && s != Set::Keep) b->SetEnabled(s == Set::On);
}

void FullAlpha(Button* b) {
  if (b && b->targetImage) b->targetImage->color.a = 1;
}

bool Shown(const Component* c) { return c && c->gameObject()->activeSelf(); }

}  // namespace

void TutorialManager::Start() {
  tutoEnemyManager = Engine::Get().FindObjectOfType<TutorialEnemyManager>();
  tutoDBManager = Engine::Get().FindObjectOfType<TutorialDBManager>();
}

void TutorialManager::Update() {
  // Steps outside 1 to 13 return with nextTuto still raised, so a request made at step 0 is served
  // as soon as the step becomes 1.
  if (tutoStep < 1 || tutoStep > 13 || !nextTuto) return;
  PresentStep(tutoStep);
}

void TutorialManager::PresentStep(int step) {
  const StepLook look = LookOf(step);
  // Lowered so that the step is presented once; otherwise every frame would restart the pulse from
  // full alpha.
  nextTuto = false;
  FullAlpha(attackBtn);
  if (look.turnAlpha) FullAlpha(turnBtn);
  if (look.bothAlpha) FullAlpha(leftRightAttackBtn);
  // The old pulse has to end before the new one starts, or two buttons would pulse at once. The
  // pair of fades never finishes by itself.
  StopAllCoroutines();
  Button* pulsing = look.pulse == Pulse::Attack ? attackBtn
                    : look.pulse == Pulse::Turn ? turnBtn
                    : look.pulse == Pulse::Both ? leftRightAttackBtn
                                                : nullptr;
  if (pulsing) StartCoroutine(FadeBtnToZeroAlpha(pulsing));
  Apply(look.right, outRectRight ? outRectRight->gameObject() : nullptr);
  Apply(look.left, outRectLeft ? outRectLeft->gameObject() : nullptr);
  if (look.done) {
    Apply(Set::Off, tutoControlCanvas);
    Apply(Set::On, tutoSuccessCanvas);
  }
  Apply(look.turn, turnBtn);
  Apply(look.attack, attackBtn);
  Apply(look.both, leftRightAttackBtn);
}

// Fades to about half alpha, not to zero, then hands over to the opposite fade. With frames of
// 1/60 second the way from 1 to 0.5 takes about 30 frames.
Routine TutorialManager::FadeBtnToZeroAlpha(Button* btn) {
  Color& c = btn->targetImage->color;
  c.a = 1;
  while (c.a > 0.5f) {
    c.a -= Time::deltaTime();
    co_await NextFrame();
  }
  StartCoroutine(FadeBtnToFullAlpha(btn));
}

Routine TutorialManager::FadeBtnToFullAlpha(Button* btn) {
  Color& c = btn->targetImage->color;
  // Starts at 0.7 whatever the other fade left, so the button jumps up from about 0.5 and then
  // needs some 0.3 seconds to reach full alpha.
  c.a = 0.7f;
  while (c.a < 1) {
    c.a += Time::deltaTime();
    co_await NextFrame();
  }
  StartCoroutine(FadeBtnToZeroAlpha(btn));
}

void TutorialManager::AgainTutorial() {
  StopAllCoroutines();
  Apply(Set::On, tutoControlCanvas);
  Apply(Set::Off, tutoSuccessCanvas);
  // Must come before the zombies are created: CreateTutorialZombies sets the step to 1, and a
  // reset after it would leave the tutorial at step 0 with nothing presented.
  tutoStep = 0;
  nextTuto = true;
  if (tutoEnemyManager) tutoEnemyManager->CreateTutorialZombies();
}

void TutorialManager::GoRealGameWorld() { Engine::Get().LoadScene(kGameScene); }

void TutorialManager::AlwaysTutoSkip() {
  // CallSave reads the flag back from its tutorial manager, so the flag has to change before the
  // save, and the save comes before the scene is left.
  viewTutorialFlag = false;
  if (tutoDBManager) tutoDBManager->CallSave();
  GoRealGameWorld();
}

void TutorialManager::Describe(nlohmann::json& dump) const {
  nlohmann::json t = {{"tutoStep", tutoStep},
                      {"nextTuto", nextTuto},
                      {"viewTutorialFlag", viewTutorialFlag},
                      {"outRectRight", Shown(outRectRight)},
                      {"outRectLeft", Shown(outRectLeft)},
                      {"tutoControlCanvas", tutoControlCanvas && tutoControlCanvas->activeSelf()},
                      {"tutoSuccessCanvas", tutoSuccessCanvas && tutoSuccessCanvas->activeSelf()}};
  // A dump can be taken before Start has filled the pointer, hence the second lookup.
  auto* enemies = tutoEnemyManager ? tutoEnemyManager : Engine::Get().FindObjectOfType<TutorialEnemyManager>();
  t["loadSceneCancas"] = enemies && enemies->loadSceneCancas && enemies->loadSceneCancas->activeSelf();
  if (GameObject* hero = Engine::Get().Find("TutorialPlayer")) {
    auto* p = hero->GetComponent<TutorialPlayer>();
    t["player"] = {{"x", hero->position().x}, {"isRight", p && p->isRight}, {"scaleX", hero->localScale().x}};
  }
  nlohmann::json zombies = nlohmann::json::array();
  if (enemies) {
    for (const ObjectRef& ref : enemies->tutoZombie) {
      GameObject* z = ref.get();
      // Destroyed zombies are left out, but one that was just thrown is still listed for half a
      // second, with its collider reported as off.
      if (!z) continue;
      auto* tz = z->GetComponent<TutoZombie>();
      auto* collider = z->GetComponent<Collider2D>();
      zombies.push_back({{"x", z->position().x},
                         {"y", z->position().y},
                         {"moveDir", tz ? tz->moveDir : 0},
                         {"scaleX", z->localScale().x},
                         {"collider", collider && collider->enabled()}});
    }
  }
  t["zombies"] = zombies;
  dump["tutorial"] = t;
}

}  // namespace zed
