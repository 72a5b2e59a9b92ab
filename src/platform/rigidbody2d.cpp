/*
 * Keeps one object's motion settings in step with a Box2D body. Setters check a value, record it
 * in a field and pass it on if the body exists; SyncToWorld creates the body from those fields, so
 * earlier settings are not lost. SyncToWorld and ApplyPendingForces belong before a physics step
 * and WritePoseToObject after it. ApplyMass computes the mass data, and massDirty_ records that it
 * still has to run.
 */
#include "platform/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/physics_body_pose.h"
#include "platform/physics_convert.h"

namespace zed {
namespace {

b2BodyType ToB2Type(BodyType2D type) {
  switch (type) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Logs and returns false unless `value` is finite and, if asked, positive.
bool CheckValue(const Rigidbody2D& body, const char* what, float value, bool positive) {
  if (std::isfinite(value) && (!positive || value > 0)) return true;
  std::string owner = body.gameObject() ? body.gameObject()->name : "(no object)";
  Log::Error("Rigidbody2D on '" + owner + "': " + what + " " + std::to_string(value) + " is not " +
             (positive ? "a positive number" : "a finite number") + "; kept the old value");
  return false;
}

}  // namespace

Rigidbody2D::Rigidbody2D() : physics_(Physics2D::Get()) {
  if (physics_) physics_->Register(this);
}

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->Unregister(this);
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2Type(type));
  // SetType recomputes the mass from the fixtures' densities, so mass_ and the inertia have to be
  // put back afterwards.
  ApplyMass();
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  // Both components are checked before either is stored, so a bad y also leaves x unchanged.
  if (!CheckValue(*this, "velocity.x", velocity.x, false) || !CheckValue(*this, "velocity.y", velocity.y, false))
    return;
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kPhysicsRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!CheckValue(*this, "angular velocity", degreesPerSecond, false)) return;
  angularVelocity_ = degreesPerSecond * kPhysicsDegToRad;
  if (body_) body_->SetAngularVelocity(angularVelocity_);
}

void Rigidbody2D::SetMass(float mass) {
  if (!CheckValue(*this, "mass", mass, true)) return;
  mass_ = mass;
  // A derived inertia scales with the mass, so it is recomputed here; one given to SetInertia
  // stays as it is.
  ApplyMass();
}

void Rigidbody2D::SetInertia(float inertia) {
  if (!CheckValue(*this, "inertia", inertia, true)) return;
  inertia_ = inertia;
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (!CheckValue(*this, "gravity scale", scale, false)) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::AddForce(Vector2 force) {
  if (!CheckValue(*this, "force.x", force.x, false) || !CheckValue(*this, "force.y", force.y, false)) return;
  force_ = force_ + force;
}

void Rigidbody2D::AddTorque(float torque) {
  if (!CheckValue(*this, "torque", torque, false)) return;
  torque_ += torque;
}

void Rigidbody2D::SyncToWorld() {
  GameObject* object = gameObject();
  if (!object) return;
  if (!body_) {
    b2BodyDef def = BodyDefAt(*object, ToB2Type(type_));
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_;
    def.gravityScale = gravityScale_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->world_->CreateBody(&def);
    massDirty_ = true;
  }
  FollowObject(*body_, *object);
}

void Rigidbody2D::ApplyPendingForces() {
  if (body_ && body_->IsEnabled() && body_->GetType() == b2_dynamicBody) {
    // A zero force is skipped because `true` wakes the body, and a call in every step would keep a
    // resting one from sleeping.
    if (force_.x != 0 || force_.y != 0) body_->ApplyForceToCenter(ToB2(force_), true);
    if (torque_ != 0) body_->ApplyTorque(torque_, true);
  }
  // Cleared even when nothing was applied, so forces on a disabled or non-dynamic body do not
  // build up and hit it later.
  force_ = {};
  torque_ = 0;
}

void Rigidbody2D::WritePoseToObject() {
  GameObject* object = gameObject();
  // A sleeping body has not moved and a static one follows the object, so neither has a new pose
  // to write.
  if (object && body_ && body_->IsEnabled() && body_->IsAwake() && body_->GetType() != b2_staticBody)
    WritePose(*body_, *object);
}

void Rigidbody2D::ApplyMass() {
  massDirty_ = true;
  // Box2D refuses mass changes during a step, so the flag stays set in that case and also while
  // there is no body.
  if (!body_ || physics_->world_->IsLocked()) return;
  massDirty_ = false;
  if (body_->GetType() != b2_dynamicBody) return;
  // The colliders' area at unit density gives the centre of mass and the shape of the inertia.
  float area = 0, areaInertia = 0;
  b2Vec2 centroid(0, 0);
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData shape;
    f->GetShape()->ComputeMass(&shape, 1.0f);
    area += shape.mass;
    centroid += shape.mass * shape.center;
    areaInertia += shape.I;
  }
  if (area > 0) centroid *= 1.0f / area;
  float centroidSq = b2Dot(centroid, centroid);
  // ComputeMass gives the inertia about the body's origin; the subtraction moves it to the
  // centroid before it is scaled from area to mass. For a 2 by 2 box centred at (1, 0) with mass_
  // 3, area is 4 and areaInertia 6.67; less 4 * 1 that is 2.67, and times 3/4 it gives 2. Without
  // a set inertia, data.I then becomes 2 + 3 * 1 = 5.
  autoInertia_ = area > 0 ? (areaInertia - area * centroidSq) * (mass_ / area) : 0;
  b2MassData data;
  data.mass = mass_;
  data.center = centroid;
  // Box2D takes the inertia about the body's origin; 0 keeps the body from turning.
  data.I = inertia() > 0 ? inertia() + mass_ * centroidSq : 0;
  body_->SetMassData(&data);
}

}  // namespace zed
