#pragma once
// Draws the UI: each canvas in sort order, its elements depth first in hierarchy order (parents before
// children), laid out on the reference canvas and mapped into the screen, clipped to the canvas's viewport.
#include <vector>

#include "platform/render_queue.h"
#include "platform/ui_layout.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace zed {

class TextRenderer;
class TextureCache;

class RenderUiPass {
 public:
  RenderUiPass(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text);
  void Draw(const std::vector<RenderQueue::CanvasItem>& canvases, const CanvasMapping& mapping, const SDL_Rect& clip);

 private:
  void GatherButtons(const GameObject* object);
  void DrawObject(const GameObject* object);
  void DrawImage(const Image& image, const RectTransform& rect);
  const Button* ButtonShowing(const Image& image) const;

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextRenderer& text_;
  CanvasMapping mapping_;
  const SDL_Rect* clip_ = nullptr;  // during Draw
  std::vector<const Button*> buttons_;  // the active buttons of the canvas being drawn
};

}  // namespace zed
