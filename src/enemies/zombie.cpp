#include "enemies/zombie.h"

#include "combat/player.h"
#include "platform/frame_clock.h"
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

void Zombie::Move() { StartCoroutine(Step()); }

// One slot towards the hero. The target is fixed when the step starts and the routine keeps its own running
// position, so a second step started half-way ends one unit beyond where that step began, and a zombie
// thrown mid-step stays on its path until the step is over.
Routine Zombie::Step() {
  Vector3 p = gameObject()->position();
  const Vector3 target = p + Vector3{static_cast<float>(moveDir), 0, 0};
  while (true) {
    p = MoveTowards(p, target, speed * Time::deltaTime());
    gameObject()->SetPosition(p);
    if (p == target) co_return;
    co_await NextFrame();
  }
}

void Zombie::MoveReverse() {
  Vector3 p = gameObject()->position();
  gameObject()->SetPosition({p.x - static_cast<float>(moveDir), p.y, p.z});
}

void Zombie::Flip() {
  Vector3 s = gameObject()->localScale();
  gameObject()->SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace zed
