/*
 * Computes canvas rectangles by adding up parent offsets, and keeps a slider's fill image in step
 * with its clamped value.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/game_object.h"

namespace zed {

UiRect RectTransform::CanvasRect() const {
  UiRect r = rect;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
    auto* pr = p->GetComponent<RectTransform>();
    // The walk ends at the first ancestor without a RectTransform, normally the canvas.
    if (!pr) break;
    r.x += pr->rect.x;
    r.y += pr->rect.y;
  }
  return r;
}

void Slider::SetValue(float v) {
  // Needs minValue <= maxValue, as std::clamp does.
  value_ = std::clamp(v, minValue, maxValue);
  UpdateFill();
}

void Slider::Awake() { UpdateFill(); }

void Slider::UpdateFill() {
  // Looked up once: the HP bar and the revive countdown move every frame.
  if (!fillObject_.get()) {
    GameObject* fill = gameObject() ? gameObject()->FindChild("Fill Area/Fill") : nullptr;
    fillObject_ = fill;
    fill_ = fill ? fill->GetComponent<Image>() : nullptr;
  }
  Image* image = fillObject_.get() ? fill_ : nullptr;
  if (!image) return;
  float range = maxValue - minValue;
  // An empty range shows an empty bar instead of dividing by zero.
  image->fillAmount = range > 0 ? (value_ - minValue) / range : 0.0f;
}

}  // namespace zed
