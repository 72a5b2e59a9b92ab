#include "scenes/walk_cycle.h"

#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace zed {
namespace {

constexpr int kPhaseSteps = 5;

}  // namespace

void WalkCycle::Awake() {
  renderer_ = gameObject()->GetComponent<SpriteRenderer>();
  // Figures made one after another start their steps at different moments, so a queue does not march in step.
  const float period = 1 / framesPerSecond;
  timer_ = period * static_cast<float>(gameObject()->id() % kPhaseSteps) / kPhaseSteps;
}

void WalkCycle::Update() {
  if (!renderer_ || framesPerSecond <= 0) return;
  const float period = 1 / framesPerSecond;
  timer_ += Time::deltaTime();
  if (timer_ < period) return;
  timer_ -= period;
  if (timer_ >= period) timer_ = 0;  // a long frame skips steps instead of catching up
  if (const Sprite* partner = PartnerOf(renderer_->sprite)) renderer_->sprite = partner;
}

const Sprite* WalkCycle::PartnerOf(const Sprite* sprite) const {
  for (const FramePair& pair : pairs) {
    if (!sprite) break;
    if (sprite == pair.first) return pair.second;
    if (sprite == pair.second) return pair.first;
  }
  return nullptr;
}

}  // namespace zed
