#pragma once
// What a strike does to a zombie, shared by the right and left throw zones, which differ only in the sign of
// the horizontal force and of the torque.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/vector.h"

namespace zed {

class Collider2D;
class ShakeCamera;

class ThrowZone : public Component {
 public:
  ShakeCamera* shakeCamera = nullptr;

  void Start() override;
  void ThrowZombie(Collider2D* collider);

  // Knocked-off helmets still flying (each lives half a second).
  static int LiveHelmetCount();

 protected:
  // +1 throws to the right, -1 to the left.
  explicit ThrowZone(int side) : side_(side) {}

 private:
  // Adds this zone's [x, y] to the dump's "zones" section ("right" or "left").
  void Describe(nlohmann::json& dump) const override;

  struct Throw {
    Vector2 force;
    float torque = 0;
  };
  Throw DrawThrow() const;
  void Shake();
  Routine DestroyHelmet(GameObject* helmet);

  static inline std::vector<ObjectRef> helmets_;
  int side_;
};

class RightTargetZone : public ThrowZone {
 public:
  RightTargetZone() : ThrowZone(+1) {}
};

class LeftTargetZone : public ThrowZone {
 public:
  LeftTargetZone() : ThrowZone(-1) {}
};

}  // namespace zed
