/*
 * Fills the viewport, then turns each sprite's world centre and size into pixels and copies its
 * texture there. Sprites are drawn in the order given, so later ones cover earlier ones and the
 * caller must have sorted them. The renderer's clip is set for the sprites and removed at the end,
 * so later drawing starts unclipped.
 */
#include "platform/render_world_pass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/render_draw.h"
#include "platform/sprite_renderer.h"
#include "platform/texture_cache.h"

namespace zed {
namespace {

// Keeps the pixels-per-unit division finite when a camera's size is zero or negative.
constexpr float kMinOrthographicSize = 1e-4f;

// The comparison is exact: 0, 360 and -720 are upright, while 0.001 counts as turned.
bool IsUpright(float degrees) { return std::fmod(degrees, 360.0f) == 0.0f; }

}  // namespace

void RenderWorldPass::Draw(const Camera& camera, const SDL_Rect& viewport,
                           const std::vector<RenderQueue::SpriteItem>& sprites) {
  if (viewport.w <= 0 || viewport.h <= 0) return;
  const SDL_FRect area{float(viewport.x), float(viewport.y), float(viewport.w), float(viewport.h)};
  FillRect(renderer_, area, camera.backgroundColor.WithAlpha(1));
  SDL_RenderSetClipRect(renderer_, &viewport);

  // The view is 2 * orthographicSize units tall; its width follows the viewport's aspect.
  const float pixelsPerUnit = area.h / (2 * std::max(camera.orthographicSize, kMinOrthographicSize));
  const Vector3 eye = camera.gameObject()->position();
  const float centreX = area.x + area.w / 2, centreY = area.y + area.h / 2;

  for (const RenderQueue::SpriteItem& item : sprites) {
    const SpriteRenderer& r = *item.renderer;
    const GameObject& o = *r.gameObject();
    const Vector3 scale = o.lossyScale();
    // Size ignores the scale's sign, which is handled as mirroring below. In a viewport 600 pixels
    // tall with orthographicSize 5, a unit is 60 pixels, so 2 units at scale -1.5 span 180.
    const float w = r.sprite->worldWidth() * std::fabs(scale.x) * pixelsPerUnit;
    const float h = r.sprite->worldHeight() * std::fabs(scale.y) * pixelsPerUnit;
    // Written as a negated test so that NaN sizes are skipped along with zero ones.
    if (!(w > 0 && h > 0) || !std::isfinite(w * h)) continue;
    const Vector3 p = o.position();
    const float x = centreX + (p.x - eye.x) * pixelsPerUnit;
    const float y = centreY - (p.y - eye.y) * pixelsPerUnit;  // world y up, screen y down
    // Half the diagonal bounds the sprite at any rotation, so culling needs no angle: a 30 by 40
    // sprite reaches 25.
    const float reach = 0.5f * std::hypot(w, h);
    if (x + reach < area.x || x - reach > area.x + area.w || y + reach < area.y || y - reach > area.y + area.h)
      continue;

    // Facing (a negative x scale) uses the mirrored texture, so a mirrored sprite is still a plain copy.
    SDL_Texture* texture = textures_.Get(r.sprite, scale.x < 0, IsTint(r.color));
    if (!texture) continue;
    const SDL_FRect dest{x - w / 2, y - h / 2, w, h};
    const float degrees = o.rotation();
    if (IsUpright(degrees) && scale.y >= 0) {
      CopyClipped(renderer_, texture, r.sprite->width, r.sprite->height, dest, viewport, r.color);
    } else {
      CopyTurned(renderer_, texture, dest, degrees, scale.y < 0, r.color);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace zed
