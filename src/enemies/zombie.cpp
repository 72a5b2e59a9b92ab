#include "enemies/zombie.h"

#include "combat/player.h"
#include "enemies/lane_step.h"
#include "platform/game_object.h"
#include "platform/vector.h"

namespace zed {

void Zombie::Start() { CalcMoveDir(); }

void Zombie::CalcMoveDir() {
  if (!Player::instance) return;
  float dx = gameObject()->position().x - Player::instance->gameObject()->position().x;
  // A zombie level with the hero (or at a position that is not a number) walks nowhere.
  if (dx < 0)
    moveDir = +1;
  else if (dx > 0)
    moveDir = -1;
  else
    moveDir = 0;
}

void Zombie::Move() { StartCoroutine(WalkOneSlot(gameObject(), moveDir, speed)); }

void Zombie::MoveReverse() {
  Vector3 p = gameObject()->position();
  gameObject()->SetPosition({p.x - static_cast<float>(moveDir), p.y, p.z});
}

void Zombie::Flip() { gameObject()->FlipX(); }

}  // namespace zed
