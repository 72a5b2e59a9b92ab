#pragma once
// An axis-aligned box in its object's frame (it turns with the object), scaled by the object's scale.
#include "platform/collider2d.h"

namespace zed {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};  // positive
  Vector2 offset;      // of the box's centre from the object's origin

 protected:
  ColliderBox LocalBox() const override;
};

}  // namespace zed
