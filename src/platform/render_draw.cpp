#include "platform/render_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zed {

uint8_t ColorByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

void TintTexture(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ColorByte(tint.a));
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color) {
  SDL_SetRenderDrawBlendMode(renderer, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a));
  SDL_RenderFillRectF(renderer, &rect);
}

SDL_Rect ViewportPixels(ViewportRect viewport, int screenWidth, int screenHeight) {
  const float left = std::clamp(viewport.x, 0.0f, 1.0f);
  const float right = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
  const float bottom = std::clamp(viewport.y, 0.0f, 1.0f);
  const float top = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
  const int x0 = static_cast<int>(std::lround(left * screenWidth));
  const int x1 = static_cast<int>(std::lround(right * screenWidth));
  const int y0 = static_cast<int>(std::lround((1.0f - top) * screenHeight));
  const int y1 = static_cast<int>(std::lround((1.0f - bottom) * screenHeight));
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace zed
