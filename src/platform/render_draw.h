#pragma once
// Small drawing helpers shared by the world and UI passes.
#include <cstdint>

#include "platform/camera.h"
#include "platform/vector.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;

namespace zed {

// A colour channel (0..1, clamped) as a byte.
uint8_t ColorByte(float channel);
// Whether drawing with `tint` changes the picture's colours at all.
bool IsTint(Color tint);
// Sets the texture's colour and alpha modulation to `tint`.
void TintTexture(SDL_Texture* texture, Color tint);
// Fills `rect` with `color`, blended by its alpha.
void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color);
// Draws the texture (`textureWidth` x `textureHeight` pixels) stretched over `dest`, tinted, showing only what
// lies inside `clip`. Cutting the source to the visible part keeps every copy inside the target, where the
// software renderer scales in place instead of through a temporary picture.
void CopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight, const SDL_FRect& dest,
                 const SDL_Rect& clip, Color tint);
// Draws the texture over `dest` turned `degrees` counter-clockwise about its centre (and upside down when asked),
// tinted, as two textured triangles.
void CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dest, float degrees, bool upsideDown,
                Color tint);
// The pixel rectangle of a normalised viewport (y from the bottom), clamped to the screen, y down.
SDL_Rect ViewportPixels(ViewportRect viewport, int screenWidth, int screenHeight);
// Component-wise product of two colours.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace zed
