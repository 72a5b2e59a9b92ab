/*
 * Turns size and offset into a scaled box, falling back to zero extents for a bad size.
 */
#include "platform/box_collider2d.h"

#include <cmath>
#include <string>

#include "platform/game_object.h"

namespace zed {

ColliderBox BoxCollider2D::LocalBox() const {
  Vector2 half{size.x / 2, size.y / 2};
  // Written as a negated test so that NaN is caught too.
  if (!(size.x > 0 && size.y > 0)) {
    ReportBadShape("BoxCollider2D size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                   ") is not positive; using the smallest box");
    half = {};
  }
  Vector3 s = gameObject() ? gameObject()->lossyScale() : Vector3{1, 1, 1};
  // A mirrored scale flips the offset but not the extents: x scale -2 turns offset 1 into -2 and
  // half width 0.5 into 1.
  return {{offset.x * s.x, offset.y * s.y}, {std::fabs(half.x * s.x), std::fabs(half.y * s.y)}};
}

}  // namespace zed
