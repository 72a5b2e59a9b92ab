#pragma once
// The 2D physics system: owns the Box2D world, keeps it in step with the scene and answers line casts.
//
// - Bodies and fixtures are made lazily at the next sync, which runs before every step and every line cast.
//   A sync moves each body whose object's world position or rotation differs from it (velocity is kept),
//   disables the bodies of inactive objects and brings colliders' on/off state and layers into Box2D.
// - One step: sync, apply the forces and torques added since the last step, step the world, write the pose of
//   every awake moving body back to its object, then call the trigger-stay hooks.
// - Trigger-stay: for every trigger touching a collider (both switched on, both objects active, their layers
//   colliding), each component of the trigger's object gets OnTriggerStay2D(other) and each component of the
//   other object gets OnTriggerStay2D(trigger), every step while they touch. An overlap made by moving an
//   object's transform counts from the next step; one made by a body's own motion a step later, since Box2D
//   pairs shapes that moved into each other only after solving.
// - Layers are GameObject::layer (0..31); a mask holds 1 << layer. Every pair of layers collides unless
//   SetLayerCollision turns it off.
// - Create the system before any collider or rigidbody: a component made while no Physics2D exists is inert.
// - Box2D forms sensor contacts only when one body is dynamic. A trigger without a Rigidbody2D therefore gets a
//   dynamic body without gravity or rotation, pinned to its object, so it also sees static and kinematic
//   colliders; a trigger on a kinematic or static Rigidbody2D sees only dynamic bodies.
// - Game code never runs inside a Box2D callback, so every call here may be made from any hook.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine_system.h"
#include "platform/vector.h"

class b2World;

namespace zed {

class Collider2D;
class Rigidbody2D;
class PhysicsContactFilter;

// Where a line cast met its collider.
struct LinecastHit {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;       // zero when the cast starts inside the collider
  float fraction = 0;   // 0 at the start, 1 at the end of the line
};

class Physics2D : public EngineSystem {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kLayerCount = 32;

  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The current engine's physics system, or nullptr.
  static Physics2D* Get();

  // The nearest enabled collider of an active object on a layer in `layerMask` along start -> end, or
  // nullptr. A collider containing `start` is hit at fraction 0 and wins. Triggers count like any collider.
  static Collider2D* Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kAllLayers,
                              LinecastHit* hit = nullptr);

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);

  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;

  // Bodies in the Box2D world (moving bodies, and the static or trigger bodies of colliders on their own).
  std::size_t bodyCount() const;

  // Brings Box2D up to date with the scene; steps and casts do this themselves.
  void Sync();
  void FixedStep(float dt) override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class PhysicsContactFilter;

  struct TriggerPair {
    Collider2D* trigger;
    Collider2D* other;
  };

  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);
  // Puts every collider on its object's Rigidbody2D, or on a body of its own when there is none.
  void Rebind();
  void CollectTriggerPairs();
  void DispatchTriggerStay();
  void NotifyObject(const TriggerPair& pair, Collider2D* receiver, Collider2D* about) const;
  bool PairLive(const TriggerPair& pair) const;
  Collider2D* Cast(Vector2 start, Vector2 end, uint32_t layerMask, LinecastHit* hit);
  bool Castable(const Collider2D& collider, uint32_t layerMask) const;

  std::unique_ptr<PhysicsContactFilter> contactFilter_;
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<TriggerPair> triggerPairs_;  // reused every step
  uint32_t layerMatrix_[kLayerCount];
  bool bindingsDirty_ = false;
  bool matrixChanged_ = false;
};

}  // namespace zed
