/*
 * Walks each canvas's object tree twice, first to gather its buttons and then to paint its images
 * and labels. The gathering must come first, since a button can tint or replace an image that is
 * painted before the button itself is reached. Draw stores the mapping and the clip for the
 * recursive helpers; the clip is a pointer to the caller's rectangle, so the helpers may only run
 * inside Draw.
 */
#include "platform/render_ui_pass.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/game_object.h"
#include "platform/render_draw.h"
#include "platform/text_renderer.h"
#include "platform/texture_cache.h"

namespace zed {
namespace {

// How much a held button without a pressed picture darkens.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

// Both walks return before visiting children when this is false, so an inactive or destroyed
// object hides its whole subtree.
bool Drawable(const GameObject* object) { return object->activeSelf() && !object->destroyed(); }

}  // namespace

RenderUiPass::RenderUiPass(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
    : renderer_(renderer), textures_(textures), text_(text) {
  // Clearing the vector keeps its capacity, so canvases with up to 64 buttons need no further
  // allocation.
  buttons_.reserve(64);
}

void RenderUiPass::Draw(const std::vector<RenderQueue::CanvasItem>& canvases, const CanvasMapping& mapping,
                        const SDL_Rect& clip) {
  if (clip.w <= 0 || clip.h <= 0) return;
  mapping_ = mapping;
  clip_ = &clip;
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const RenderQueue::CanvasItem& item : canvases) {
    const GameObject* root = item.canvas->gameObject();
    // The list covers one canvas at a time, so a button affects only images under its own root.
    buttons_.clear();
    GatherButtons(root);
    DrawObject(root);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderUiPass::GatherButtons(const GameObject* object) {
  if (!Drawable(object)) return;
  // Disabled buttons are gathered too, because DrawImage needs them to apply the disabled tint.
  for (std::size_t i = 0; i < object->componentCount(); ++i)
    if (auto* b = dynamic_cast<const Button*>(object->component(i)); b && b->targetImage) buttons_.push_back(b);
  for (std::size_t i = 0; i < object->childCount(); ++i) GatherButtons(object->child(i));
}

// An object without a RectTransform paints nothing itself, but its children are still visited.
// Components paint in their order on the object, so later ones cover earlier ones.
void RenderUiPass::DrawObject(const GameObject* object) {
  if (!Drawable(object)) return;
  if (const auto* rect = object->GetComponent<RectTransform>()) {
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
      const Component* c = object->component(i);
      if (!c->enabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(c)) {
        DrawImage(*image, *rect);
      } else if (const auto* label = dynamic_cast<const Text*>(c)) {
        const UiRect r = rect->CanvasRect();
        const Vector2 at = mapping_.ToScreen(r.x, r.y);
        text_.Draw(*label, SDL_FRect{at.x, at.y, r.width * mapping_.scale, r.height * mapping_.scale}, mapping_.scale);
      }
    }
  }
  for (std::size_t i = 0; i < object->childCount(); ++i) DrawObject(object->child(i));
}

// If two buttons target one image, the first in hierarchy order decides its look.
const Button* RenderUiPass::ButtonShowing(const Image& image) const {
  for (const Button* b : buttons_)
    if (b->targetImage == &image) return b;
  return nullptr;
}

void RenderUiPass::DrawImage(const Image& image, const RectTransform& rect) {
  Color color = image.color;
  const Sprite* sprite = image.sprite;
  if (const Button* button = ButtonShowing(image)) {
    // Disabled wins over pressed, so a button disabled while held shows the disabled tint.
    if (!button->enabled()) {
      color = Multiply(color, button->disabledTint);
    } else if (button->pressed) {
      if (button->pressedSprite) {
        sprite = button->pressedSprite;
      } else {
        color = Multiply(color, kPressedTint);
      }
    }
  }
  if (color.a <= 0) return;
  const UiRect r = rect.CanvasRect();
  if (r.width <= 0 || r.height <= 0) return;
  const Vector2 at = mapping_.ToScreen(r.x, r.y);
  const SDL_FRect dest{at.x, at.y, r.width * mapping_.scale, r.height * mapping_.scale};
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  if (!sprite) {
    // A plain colour has no picture to distort, so the rectangle itself is narrowed: 200 pixels at
    // fill 0.25 becomes 50.
    FillRect(renderer_, SDL_FRect{dest.x, dest.y, dest.w * fill, dest.h}, color);
    return;
  }
  SDL_Texture* texture = textures_.Get(sprite, false, IsTint(color));
  if (!texture) return;
  // A partly filled image shows the left part of the whole picture: clip, do not squeeze.
  SDL_Rect clip = *clip_;
  if (fill < 1) {
    // For an image at x 100, 200 wide, with fill 0.25, the right edge is 150; a clip from 0 to 800
    // shrinks to width 150. An edge left of the clip gives width 0, not a negative one.
    const int right = static_cast<int>(std::lround(dest.x + dest.w * fill));
    clip.w = std::max(0, std::min(clip.x + clip.w, right) - clip.x);
  }
  CopyClipped(renderer_, texture, sprite->width, sprite->height, dest, clip, color);
}

}  // namespace zed
