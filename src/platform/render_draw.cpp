/*
 * Turns colours, rectangles and viewports given as floats into SDL draw calls and whole pixels.
 * Colours pass through ColorByte, so the helpers clamp and round alike. Textures are drawn in two
 * ways: CopyClipped cuts the source to the visible part and tints through the texture's
 * modulation, while CopyTurned builds a rotated quad and tints through its vertices.
 */
#include "platform/render_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zed {

// Clamping comes first, so the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
uint8_t ColorByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Compares bytes, not floats, so a channel of 0.999 (254.7, rounded to 255) counts as untinted.
bool IsTint(Color tint) {
  return ColorByte(tint.r) != 255 || ColorByte(tint.g) != 255 || ColorByte(tint.b) != 255 || ColorByte(tint.a) != 255;
}

// SDL keeps the modulation on the texture until it is set again, so an untinted draw has to set
// white as well.
void TintTexture(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ColorByte(tint.a));
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color) {
  SDL_SetRenderDrawBlendMode(renderer, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a));
  SDL_RenderFillRectF(renderer, &rect);
}

void CopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_FRect& dest,
                 const SDL_Rect& clip, Color tint) {
  const float left = std::max(dest.x, float(clip.x)), right = std::min(dest.x + dest.w, float(clip.x + clip.w));
  const float top = std::max(dest.y, float(clip.y)), bottom = std::min(dest.y + dest.h, float(clip.y + clip.h));
  // Leaves when nothing is visible. An empty `dest` ends here too, which keeps the divisions below
  // away from zero, and the negated test also catches NaN.
  if (!(left < right && top < bottom)) return;
  // Source pixels per screen pixel along each axis.
  const float sx = textureWidth / dest.w, sy = textureHeight / dest.h;
  // A texture 100 wide drawn 200 wide at x = -50 has sx 0.5; with the clip starting at 0, the
  // first source column is 50 * 0.5 = 25.
  const int srcLeft = static_cast<int>(std::lround((left - dest.x) * sx));
  const int srcTop = static_cast<int>(std::lround((top - dest.y) * sy));
  // When magnified, both edges of a thin strip can round to the same column; the far edge then
  // moves one on, and the min below holds it to the texture.
  const int srcRight = std::max(srcLeft + 1, static_cast<int>(std::lround((right - dest.x) * sx)));
  const int srcBottom = std::max(srcTop + 1, static_cast<int>(std::lround((bottom - dest.y) * sy)));
  const SDL_Rect source{srcLeft, srcTop, std::min(srcRight, textureWidth) - srcLeft, std::min(srcBottom, textureHeight) - srcTop};
  const SDL_FRect visible{left, top, right - left, bottom - top};
  TintTexture(texture, tint);
  SDL_RenderCopyF(renderer, texture, &source, &visible);
}

void CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dest, float degrees, bool upsideDown,
                Color tint) {
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  const float cx = dest.x + dest.w / 2, cy = dest.y + dest.h / 2;
  const SDL_Color colour{ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b), ColorByte(tint.a)};
  // Corners in y-up offsets from the centre (top-left, top-right, bottom-right, bottom-left) and the picture's
  // corners they show.
  const float hx = dest.w / 2, hy = dest.h / 2;
  const float corners[4][2] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    const float ox = corners[i][0], oy = corners[i][1];
    // Rotates in y-up space, then subtracts from cy because screen y runs down. At 90 degrees the
    // top-left corner (-10, 10) lands at (cx - 10, cy + 10), the lower left.
    quad[i].position = SDL_FPoint{cx + ox * c - oy * s, cy - (ox * s + oy * c)};
    quad[i].color = colour;
    quad[i].tex_coord = SDL_FPoint{uv[i][0], upsideDown ? 1 - uv[i][1] : uv[i][1]};
  }
  // Geometry is tinted by its vertex colours; the texture's own modulation does not apply.
  static const int kTriangles[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer, texture, quad, 4, kTriangles, 6);
}

SDL_Rect ViewportPixels(ViewportRect viewport, int screenWidth, int screenHeight) {
  const float left = std::clamp(viewport.x, 0.0f, 1.0f);
  const float right = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
  const float bottom = std::clamp(viewport.y, 0.0f, 1.0f);
  const float top = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
  // Edges are rounded, not sizes, so viewports that share an edge meet without a gap: at 0.5 of
  // 101 pixels both get 51.
  const int x0 = static_cast<int>(std::lround(left * screenWidth));
  const int x1 = static_cast<int>(std::lround(right * screenWidth));
  // The top edge gives the smaller y: a viewport over the bottom quarter of 400 pixels spans y 300
  // to 400.
  const int y0 = static_cast<int>(std::lround((1.0f - top) * screenHeight));
  const int y1 = static_cast<int>(std::lround((1.0f - bottom) * screenHeight));
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace zed
