#pragma once
// The game scene booted to its title screen, with helpers that set up the field exactly.
#include <initializer_list>
#include <string>

#include "enemies/enemy_manager.h"
#include "enemies/zombie.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "run/game_manager.h"
#include "scenarios/scenario_fixture.h"

namespace zed {

class RunScenario : public ScenarioTest {
 protected:
  using TakeZombie = GameObject* (EnemyManager::*)(Vector3);

  // Boots the game scene and lifts the launch cover, as a banner answer would.
  void BootToTitle() {
    Boot();
    Frames(1);
    ASSERT_EQ(Run("ads banner-failed"), "");
    Frames(1);
  }
  GameManager& game() { return *GameManager::instance; }
  EnemyManager& enemies() { return *EnemyManager::instance; }
  float Hp() { return game().GetHp(); }
  bool Screen(const char* name) { return Dump()["screens"][name].get<bool>(); }

  // Starts a run from the title or the game-over panel, whichever is shown.
  void StartRun() { Press(Dump()["screens"]["GameOver Panel"].get<bool>() ? "Restart" : "Start"); }
  // Empties the field and stands a zombie of one kind at each slot (negative: left of the hero), in order.
  void SetField(std::initializer_list<int> slots, TakeZombie take = &EnemyManager::GetQueueZombie1) {
    EnemyManager& em = enemies();
    em.ResetEnemy();
    const Vector3 p = em.playerVector;
    for (int slot : slots) {
      const Vector3 v{p.x + static_cast<float>(slot), p.y - 0.015f, p.z};
      GameObject* z = (em.*take)(v);
      z->SetParent(em.zombieContainer);
      em.CalcFlip(v, z->GetComponent<Zombie>());
      em.existSceneZombies.push_back(z);
    }
  }
  // Ends the run through an emptied bar, with the given score.
  void DieWithScore(int score) {
    game().score = score;
    game().playing = true;
    game().hpSlider->SetValue(0);
    Frames(1);
  }
};

}  // namespace zed
