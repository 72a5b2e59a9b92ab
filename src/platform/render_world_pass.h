#pragma once
// Draws the world as a camera sees it: its viewport filled with its background colour, then every sprite in
// sorting order, orthographic and centred on the camera, clipped to the viewport.
#include <vector>

#include "platform/render_queue.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace zed {

class TextureCache;

class RenderWorldPass {
 public:
  RenderWorldPass(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}
  // `viewport` is the camera's rectangle in screen pixels.
  void Draw(const Camera& camera, const SDL_Rect& viewport, const std::vector<RenderQueue::SpriteItem>& sprites);

 private:
  SDL_Renderer* renderer_;
  TextureCache& textures_;
};

}  // namespace zed
