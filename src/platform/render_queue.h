#pragma once
// What one picture draws, gathered from the scene in hierarchy order: the sprite renderers sorted by sorting
// order and the top-level canvases sorted by sort order (both stable by hierarchy order), plus the first
// camera. The lists are kept and refilled, so gathering a steady scene allocates nothing.
#include <cstdint>
#include <vector>

namespace zed {

class Camera;
class Canvas;
class Engine;
class GameObject;
class SpriteRenderer;

class RenderQueue {
 public:
  struct SpriteItem {
    int order;
    uint32_t sequence;  // hierarchy position, the tie-breaker
    const SpriteRenderer* renderer;
  };
  struct CanvasItem {
    int order;
    uint32_t sequence;
    const Canvas* canvas;
  };

  RenderQueue();
  // Walks the active objects of the scene. A canvas inside another canvas draws as part of its parent.
  void Gather(const Engine& engine);

  const std::vector<SpriteItem>& sprites() const { return sprites_; }
  const std::vector<CanvasItem>& canvases() const { return canvases_; }
  // The first active, enabled camera in hierarchy order, or nullptr.
  Camera* firstCamera() const { return firstCamera_; }

 private:
  void Visit(GameObject* object, bool insideCanvas);

  std::vector<SpriteItem> sprites_;
  std::vector<CanvasItem> canvases_;
  Camera* firstCamera_ = nullptr;
  uint32_t sequence_ = 0;
};

}  // namespace zed
