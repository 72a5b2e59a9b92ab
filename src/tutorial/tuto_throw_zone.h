#pragma once
// The tutorial's throw zones: a struck training zombie loses its collider, flies off to the zone's side with a
// random force and spin, shakes the camera a little, and is destroyed half a second later.
#include "platform/component.h"

namespace zed {

class Collider2D;
class ShakeCamera;

class TutoThrowZone : public Component {
 public:
  ShakeCamera* shakeCamera = nullptr;

  void Start() override;
  void ThrowZombie(Collider2D* collider);

 protected:
  // +1 throws to the right, -1 to the left.
  explicit TutoThrowZone(int side) : side_(side) {}

 private:
  Routine DeleteZombie(GameObject* zombie);
  int side_;
};

class TutoRightTargetZone : public TutoThrowZone {
 public:
  TutoRightTargetZone() : TutoThrowZone(+1) {}
};

class TutoLeftTargetZone : public TutoThrowZone {
 public:
  TutoLeftTargetZone() : TutoThrowZone(-1) {}
};

}  // namespace zed
