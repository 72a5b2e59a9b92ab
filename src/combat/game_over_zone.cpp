#include "combat/game_over_zone.h"

#include <nlohmann/json.hpp>

#include "enemies/zombie.h"
#include "platform/collider2d.h"
#include "platform/game_object.h"
#include "run/game_manager.h"

namespace zed {

void GameOverZone::OnTriggerStay2D(Collider2D* other) {
  Zombie* z = other && other->gameObject() ? other->gameObject()->GetComponent<Zombie>() : nullptr;
  if (!z) return;
  if (z->name != "Zombie1" && z->name != "Zombie2" && z->name != "ArmorZombie") return;
  GameManager* game = GameManager::instance;
  // The flag makes the sequence start once, however many steps the zombie stays in the zone.
  if (game && game->gameOverCheck) {
    game->StartGameOverRoutine();
    game->gameOverCheck = false;
  }
}

void GameOverZone::Describe(nlohmann::json& dump) const {
  const Vector3 p = gameObject()->position();
  dump["zones"]["gameOver"] = {p.x, p.y};
}

}  // namespace zed
