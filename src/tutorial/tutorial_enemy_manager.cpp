/*
 * Takes the launch decision in Start, under the loading screen that Awake put up, then builds the
 * line-up and walks it on request. The saved flag must be loaded before it is tested, because
 * CallLoad is what writes it into the tutorial manager.
 */
#include "tutorial/tutorial_enemy_manager.h"

#include <array>

#include "tutorial/tuto_zombie.h"
#include "tutorial/tutorial_db_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zed {
namespace {

// Slots from the hero, in creation order: nine on the right, six on the left.
constexpr std::array<int, 15> kLineUp = {1, 2, 3, -4, -5, -6, 7, 8, 9, 10, -10, 11, -11, 12, -12};

}  // namespace

void TutorialEnemyManager::Awake() {
  if (loadSceneCancas) loadSceneCancas->SetActive(true);
}

void TutorialEnemyManager::Start() {
  Engine& e = Engine::Get();
  tutorialManger = e.FindObjectOfType<TutorialManager>();
  tutoDBManager = e.FindObjectOfType<TutorialDBManager>();
  if (tutoDBManager) tutoDBManager->CallLoad();
  if (tutorialManger && !tutorialManger->GetViewTutorialFlag()) {
    tutorialManger->GoRealGameWorld();  // the loading screen stays up while the game loads
    return;
  }
  if (loadSceneCancas) loadSceneCancas->SetActive(false);
  CreateTutorialZombies();
}

void TutorialEnemyManager::CreateTutorialZombies() {
  Engine& e = Engine::Get();
  Vector3 p = tutoPlayer->position();
  std::array<GameObject*, kLineUp.size()> made{};
  for (std::size_t i = 0; i < kLineUp.size(); ++i) {
    made[i] = e.Instantiate(template_zombie, {p.x + static_cast<float>(kLineUp[i]), p.y, p.z});
    if (kLineUp[i] < 0) made[i]->GetComponent<TutoZombie>()->Flip();
  }
  // A replay appends another fifteen; the entries of destroyed zombies stay behind and resolve to
  // null in GoNextTurn.
  for (GameObject* z : made) tutoZombie.emplace_back(z);
  // Step 0 shows nothing, so this is what lets the manager's Update present the first step.
  if (tutorialManger) tutorialManger->SetTutoStep(1);
}

void TutorialEnemyManager::GoNextTurn() {
  for (const ObjectRef& ref : tutoZombie)
    if (GameObject* z = ref.get()) z->GetComponent<TutoZombie>()->Move();
}

}  // namespace zed
