#include "platform/collider2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/physics_body_pose.h"
#include "platform/physics_convert.h"
#include "platform/rigidbody2d.h"

namespace zed {
namespace {

// Box2D's linear slop: a thinner box would collapse its polygon.
constexpr float kMinHalfExtent = 0.005f;

std::string OwnerName(const Component& c) { return c.gameObject() ? c.gameObject()->name : "(no object)"; }

}  // namespace

Collider2D::Collider2D() : physics_(Physics2D::Get()) {
  if (physics_) physics_->Register(this);
}

Collider2D::~Collider2D() {
  if (physics_) physics_->Unregister(this);
}

void Collider2D::ReportBadShape(std::string_view problem) const {
  if (shapeReported_) return;
  shapeReported_ = true;
  Log::Error("collider on '" + OwnerName(*this) + "': " + std::string(problem));
}

ColliderBox Collider2D::SafeBox() const {
  ColliderBox box = LocalBox();
  if (!IsFinite(box.center)) {
    ReportBadShape("its offset or scale is not finite; centring it on the object");
    box.center = {};
  }
  if (!IsFinite(box.halfExtents)) {
    ReportBadShape("its size or scale is not finite; using the smallest box");
    box.halfExtents = {};
  }
  // A zero scale is legal (an object shrunk away); Box2D still needs a real polygon.
  box.halfExtents = {std::max(std::fabs(box.halfExtents.x), kMinHalfExtent),
                     std::max(std::fabs(box.halfExtents.y), kMinHalfExtent)};
  return box;
}

b2Body* Collider2D::SyncOwnBody() {
  GameObject& object = *gameObject();
  // A trigger's body is dynamic so that Box2D's sensor contacts form against static and kinematic bodies too.
  b2BodyType type = isTrigger ? b2_dynamicBody : b2_staticBody;
  if (ownBody_ && ownBody_->GetType() != type) ReleaseFromWorld();
  if (!ownBody_) {
    b2BodyDef def = BodyDefAt(object, type);
    if (isTrigger) {
      def.gravityScale = 0;
      def.fixedRotation = true;
      def.allowSleep = false;  // a sleeping trigger would stop seeing a static collider moved into it
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    ownBody_ = physics_->world_->CreateBody(&def);
  }
  FollowObject(*ownBody_, object);
  return ownBody_;
}

bool Collider2D::SyncToWorld() {
  GameObject* object = gameObject();
  if (!object) return false;
  b2Body* body = host_ ? host_->body_ : SyncOwnBody();
  if (!body) return false;

  ColliderBox box = SafeBox();
  if (fixture_ && (box != appliedBox_ || fixture_->IsSensor() != isTrigger)) {
    body->DestroyFixture(fixture_);
    fixture_ = nullptr;
  }
  int layer = object->layer;
  if (LayerBit(layer) == 0 && !layerReported_) {
    layerReported_ = true;
    Log::Error("collider on '" + object->name + "': layer " + std::to_string(layer) +
               " is outside 0..31; it meets nothing and no cast finds it");
  }
  bool on = isActiveAndEnabled() && LayerBit(layer) != 0;

  if (!fixture_) {
    appliedOn_ = on;
    appliedLayer_ = layer;
    appliedBox_ = box;
    b2PolygonShape shape;
    shape.SetAsBox(box.halfExtents.x, box.halfExtents.y, ToB2(box.center), 0);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger;
    def.density = 0;  // the Rigidbody2D sets the mass itself
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
    if (host_) host_->massDirty_ = true;
    return false;  // Box2D pairs a new fixture at the start of the next step by itself
  }
  if (on == appliedOn_ && layer == appliedLayer_) return false;
  appliedOn_ = on;
  appliedLayer_ = layer;
  fixture_->Refilter();
  return true;
}

void Collider2D::ReleaseFromWorld() {
  if (ownBody_) {
    physics_->world_->DestroyBody(ownBody_);  // takes the fixture with it
    ownBody_ = nullptr;
  } else if (fixture_ && host_ && host_->body_) {
    host_->body_->DestroyFixture(fixture_);
    host_->massDirty_ = true;
  }
  fixture_ = nullptr;
}

}  // namespace zed
