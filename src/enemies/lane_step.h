#pragma once
// The one-slot walk of a zombie along its lane: the target is fixed when the walk starts (one unit in the lane
// direction, only x changes); every frame, beginning with the frame it starts in, the walker moves towards it
// by at most speed x frame time and is placed there, until it stands on the target. The walk keeps its own
// running position, so overlapping walks each finish one unit from where they began.
#include "platform/routine.h"

namespace zed {

class GameObject;

Routine WalkOneSlot(GameObject* walker, int moveDir, float speed);

}  // namespace zed
