/*
 * Copies poses both ways between a scene object, in degrees, and its Box2D body, in radians. After
 * WritePose the two agree within the tolerances, so the next FollowObject leaves the body alone.
 */
#include "platform/physics_body_pose.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/physics_convert.h"

namespace zed {
namespace {

// Moves below these are float noise from a round trip through a parent's transform.
constexpr float kPositionTolerance = 1e-5f;
// In radians: about 0.0006 degrees.
constexpr float kAngleTolerance = 1e-5f;

}  // namespace

b2BodyDef BodyDefAt(const GameObject& object, b2BodyType type) {
  b2BodyDef def;
  def.type = type;
  Vector3 p = object.position();
  def.position.Set(p.x, p.y);
  def.angle = object.rotation() * kPhysicsDegToRad;
  def.enabled = object.activeInHierarchy();
  return def;
}

void FollowObject(b2Body& body, const GameObject& object) {
  bool active = object.activeInHierarchy();
  // An inactive object's moves are not copied; the comparison below catches up once it is active
  // again.
  if (!active) {
    if (body.IsEnabled()) body.SetEnabled(false);
    return;
  }
  Vector3 p = object.position();
  float angle = object.rotation() * kPhysicsDegToRad;
  b2Vec2 at = body.GetPosition();
  if (std::fabs(p.x - at.x) > kPositionTolerance || std::fabs(p.y - at.y) > kPositionTolerance ||
      std::fabs(angle - body.GetAngle()) > kAngleTolerance) {
    body.SetTransform(b2Vec2(p.x, p.y), angle);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
  }
  // Enabled only after the move, so Box2D enters the shapes at the new place, not the old one.
  if (!body.IsEnabled()) body.SetEnabled(true);
}

void WritePose(const b2Body& body, GameObject& object) {
  b2Vec2 p = body.GetPosition();
  object.SetPosition({p.x, p.y, object.position().z});
  object.SetRotation(body.GetAngle() * kPhysicsRadToDeg);
}

}  // namespace zed
