#pragma once
// An orthographic camera: it shows `orthographicSize` world units above and below its position, in the part
// of the screen given by its normalised viewport rectangle (x, y from the bottom-left, width, height, 0..1).
// It fills its viewport with its background colour before drawing.
#include "platform/component.h"
#include "platform/vector.h"

namespace zed {

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
  friend bool operator==(ViewportRect, ViewportRect) = default;
};

class Camera : public Component {
 public:
  float orthographicSize = 6.5f;
  ViewportRect rect;
  Color backgroundColor{0.2f, 0.3f, 0.45f, 1};
  // The camera tagged "MainCamera", or nullptr.
  static Camera* main();
};

}  // namespace zed
