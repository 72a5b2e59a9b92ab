#pragma once
// A moving body for its object. The colliders on the same object are its shapes.
//
// - Dynamic: moved by gravity, forces and collisions; its pose is written back to the object after each step.
// - Kinematic: moved by its velocity (its pose is written back too) or by the object's transform; pushes
//   dynamic bodies, feels nothing.
// - Static: moved only by the object's transform.
//
// The Box2D body is made at the next physics sync; until then the setters record the values and the getters
// return them. The body is enabled while the object is active in the hierarchy (this component's own enabled
// flag has no effect on it). Box2D limits one step's travel to 2 units and 90 degrees.
#include "platform/component.h"
#include "platform/vector.h"

class b2Body;

namespace zed {

class Physics2D;

enum class BodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  BodyType2D bodyType() const { return type_; }
  void SetBodyType(BodyType2D type);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise, like the transform's rotation.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // Mass in kg (default 1), positive.
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Rotational inertia about the centre of mass in kg*m^2, positive. Until set, that of the colliders' area
  // filled evenly with this mass (0, no rotation, while there is no collider).
  float inertia() const { return inertia_ > 0 ? inertia_ : autoInertia_; }
  void SetInertia(float inertia);

  // How much of the world's gravity acts on the body (default 1).
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  // A continuous force (newtons, through the centre of mass) or torque (N*m) that acts during the next physics
  // step only, so one step of force F changes the velocity by F / mass * dt. Calls before a step add up.
  // Dynamic bodies only; an inactive object's force is dropped.
  void AddForce(Vector2 force);
  void AddTorque(float torque);

 private:
  friend class Physics2D;
  friend class Collider2D;

  // Creates the body if needed and follows the object's activation and pose.
  void SyncToWorld();
  void ApplyPendingForces();
  void WritePoseToObject();
  // Sets Box2D's mass data from mass_ and inertia_ (Box2D resets it whenever fixtures or the type change).
  void ApplyMass();

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType2D type_ = BodyType2D::Dynamic;
  Vector2 velocity_;
  float angularVelocity_ = 0;  // radians per second
  float mass_ = 1;
  float inertia_ = 0;      // 0: derived from the colliders
  float autoInertia_ = 0;
  float gravityScale_ = 1;
  Vector2 force_;
  float torque_ = 0;
  bool massDirty_ = true;
};

}  // namespace zed
