// Physics2D's line cast: Box2D's ray cast for the nearest crossing plus a point query for a collider that holds
// the start point, which Box2D's ray never reports.
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/collider2d.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/physics_contact_filter.h"
#include "platform/physics_convert.h"

namespace zed {
namespace {

// Half the side of the box queried around the start point; TestPoint decides.
constexpr float kPointQueryMargin = 1e-4f;

template <class Accept>
class NearestRayHit : public b2RayCastCallback {
 public:
  explicit NearestRayHit(Accept accept) : accept_(accept) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = PhysicsContactFilter::ColliderOf(*fixture);
    if (!c || !accept_(*c)) return -1;  // ignore it and go on
    hit.collider = c;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    return fraction;  // clip the ray here, so only nearer fixtures are reported from now on
  }
  LinecastHit hit;

 private:
  Accept accept_;
};

template <class Accept>
class ContainingFixture : public b2QueryCallback {
 public:
  ContainingFixture(b2Vec2 point, Accept accept) : point_(point), accept_(accept) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = PhysicsContactFilter::ColliderOf(*fixture);
    if (c && accept_(*c) && fixture->TestPoint(point_)) found = c;
    return found == nullptr;
  }
  Collider2D* found = nullptr;

 private:
  b2Vec2 point_;
  Accept accept_;
};

}  // namespace

bool Physics2D::Castable(const Collider2D& collider, uint32_t layerMask) const {
  return collider.isActiveAndEnabled() && (layerMask & LayerBit(collider.gameObject()->layer)) != 0;
}

Collider2D* Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask, LinecastHit* hit) {
  if (hit) *hit = {};
  Physics2D* physics = Get();
  if (!physics) {
    Log::Error("Linecast: the engine has no Physics2D system");
    return nullptr;
  }
  if (!IsFinite(start) || !IsFinite(end)) {
    Log::Error("Linecast: start and end must be finite");
    return nullptr;
  }
  return physics->Cast(start, end, layerMask, hit);
}

Collider2D* Physics2D::Cast(Vector2 start, Vector2 end, uint32_t layerMask, LinecastHit* hit) {
  Sync();  // game code moves objects by transform and casts right after
  auto accept = [this, layerMask](const Collider2D& c) { return Castable(c, layerMask); };
  LinecastHit best;

  ContainingFixture inside(ToB2(start), accept);
  b2AABB around;
  around.lowerBound = ToB2(start) - b2Vec2(kPointQueryMargin, kPointQueryMargin);
  around.upperBound = ToB2(start) + b2Vec2(kPointQueryMargin, kPointQueryMargin);
  world_->QueryAABB(&inside, around);
  if (inside.found) {
    best.collider = inside.found;
    best.point = start;
  } else if (start != end) {  // Box2D cannot cast a ray of zero length
    NearestRayHit nearest(accept);
    world_->RayCast(&nearest, ToB2(start), ToB2(end));
    best = nearest.hit;
  }
  if (hit) *hit = best;
  return best.collider;
}

}  // namespace zed
