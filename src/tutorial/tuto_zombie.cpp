/*
 * Derives the walking direction from the side of the hero the zombie stands on.
 */
#include "tutorial/tuto_zombie.h"

#include "enemies/lane_step.h"
#include "platform/engine.h"

namespace zed {

void TutoZombie::Start() {
  if (GameObject* hero = Engine::Get().Find("TutorialPlayer")) tutoPlayerVector = hero->position();
  CalcMoveDir();
}

void TutoZombie::CalcMoveDir() {
  float d = gameObject()->position().x - tutoPlayerVector.x;
  // Zombie at x = 3, hero at 0: d = 3, so moveDir is -1.
  moveDir = d < 0 ? 1 : (d > 0 ? -1 : 0);
}

void TutoZombie::Move() { StartCoroutine(WalkOneSlot(gameObject(), moveDir, speed)); }

void TutoZombie::Flip() { gameObject()->FlipX(); }

}  // namespace zed
