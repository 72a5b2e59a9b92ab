/*
 * Slides a walker one unit along x as a coroutine, by at most 0.2 per frame at speed 10 and
 * 0.02-second frames.
 */
#include "enemies/lane_step.h"

#include "platform/frame_clock.h"
#include "platform/game_object.h"

namespace zed {

Routine WalkOneSlot(GameObject* walker, int moveDir, float speed) {
  Vector3 p = walker->position();
  // With moveDir 0 the target equals the start, so there is no distance to cover.
  const Vector3 target = p + Vector3{static_cast<float>(moveDir), 0, 0};
  for (;;) {
    p = MoveTowards(p, target, speed * Time::deltaTime());
    walker->SetPosition(p);
    if (p == target) co_return;
    co_await NextFrame();
  }
}

}  // namespace zed
