#pragma once
// Private to the physics files: decides inside Box2D's step which fixtures may touch, from the state each
// collider had at the last sync and the layer matrix.
#include <box2d/b2_world_callbacks.h>

namespace zed {

class Physics2D;
class Collider2D;

class PhysicsContactFilter : public b2ContactFilter {
 public:
  explicit PhysicsContactFilter(const Physics2D& physics) : physics_(physics) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  static Collider2D* ColliderOf(b2Fixture& fixture);

 private:
  const Physics2D& physics_;
};

}  // namespace zed
