#pragma once
// Draws a sprite at its object's world position, rotation and scale; a negative x scale mirrors it (facing).
// Lower sorting orders are drawn first.
#include "platform/component.h"
#include "platform/sprite.h"
#include "platform/vector.h"

namespace zed {

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  int sortingOrder = 0;
};

}  // namespace zed
