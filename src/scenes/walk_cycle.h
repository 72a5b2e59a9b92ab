#pragma once
// A two-frame walk: alternates its object's sprite with the partner frame of whichever pair the sprite belongs
// to, so a figure whose pose the game swaps (an armoured zombie losing its helmet) keeps walking in the new pose.
#include <array>

#include "platform/component.h"

namespace zed {

struct Sprite;
class SpriteRenderer;

class WalkCycle : public Component {
 public:
  struct FramePair {
    const Sprite* first = nullptr;
    const Sprite* second = nullptr;
  };
  std::array<FramePair, 2> pairs{};
  float framesPerSecond = 4;

  void Awake() override;
  void Update() override;

 private:
  const Sprite* PartnerOf(const Sprite* sprite) const;
  SpriteRenderer* renderer_ = nullptr;
  float timer_ = 0;
};

}  // namespace zed
