/*
 * Answers Box2D's question whether two fixtures may touch, using the collider pointer stored as an
 * integer in each fixture's user data.
 */
#include "platform/physics_contact_filter.h"

#include <box2d/b2_fixture.h>

#include "platform/collider2d.h"
#include "platform/physics2d.h"

namespace zed {

Collider2D* PhysicsContactFilter::ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool PhysicsContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = ColliderOf(*a);
  const Collider2D* cb = ColliderOf(*b);
  // A fixture that carries no collider touches nothing.
  if (!ca || !cb) return false;
  return ca->appliedOn_ && cb->appliedOn_ && physics_.GetLayerCollision(ca->appliedLayer_, cb->appliedLayer_);
}

}  // namespace zed
