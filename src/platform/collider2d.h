#pragma once
// The base of every 2D collider. A collider is one Box2D fixture: on the body of its object's Rigidbody2D, or,
// when the object has none, on a body of its own (static; for a trigger, see physics2d.h).
//
// Switching a collider off and on is Component::SetEnabled (or its object's activation). Line casts and
// trigger calls ignore a switched-off collider, or one whose object is inactive, at once; Box2D's contacts
// follow at the next physics sync. The shape, isTrigger and the object's layer and scale are read at every
// sync, so they may be changed at any time.
#include <string_view>

#include "platform/component.h"
#include "platform/vector.h"

class b2Body;
class b2Fixture;

namespace zed {

class Physics2D;
class Rigidbody2D;

// A box in the frame of the body: centre and half extents, already scaled by the object's scale.
struct ColliderBox {
  Vector2 center;
  Vector2 halfExtents;
  friend bool operator==(const ColliderBox&, const ColliderBox&) = default;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // A trigger (sensor) overlaps without pushing and receives OnTriggerStay2D.
  bool isTrigger = false;

  // The Rigidbody2D this collider moves with, once synced; nullptr for a collider on its own.
  Rigidbody2D* attachedRigidbody() const { return host_; }

 protected:
  Collider2D();
  // The collider's shape in its object's frame, scaled by the object's scale.
  virtual ColliderBox LocalBox() const = 0;
  // Logs a bad shape once per collider.
  void ReportBadShape(std::string_view problem) const;

 private:
  friend class Physics2D;
  friend class PhysicsContactFilter;

  // Creates the own body and the fixture if needed and brings shape, on/off state and layer into Box2D.
  // Returns true when the fixture's filtering changed.
  bool SyncToWorld();
  b2Body* SyncOwnBody();
  // Destroys the fixture (and the own body).
  void ReleaseFromWorld();
  ColliderBox SafeBox() const;

  Physics2D* physics_ = nullptr;
  Rigidbody2D* host_ = nullptr;
  b2Body* ownBody_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  ColliderBox appliedBox_;
  // What Box2D's contact filter sees until the next sync.
  bool appliedOn_ = false;
  int appliedLayer_ = 0;
  mutable bool shapeReported_ = false;
  bool layerReported_ = false;
};

}  // namespace zed
