/*
 * Flattens the scene tree into draw lists: Gather resets the lists and counter, Visit walks each
 * root depth first, and the sorts run last. The items hold raw pointers to components, so they are
 * usable only while those components live.
 */
#include "platform/render_queue.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace zed {
namespace {

// Sorting on (order, hierarchy position) is a stable sort without the buffer std::stable_sort allocates.
template <class Item>
void SortByOrder(std::vector<Item>& items) {
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; });
}

}  // namespace

RenderQueue::RenderQueue() {
  sprites_.reserve(512);
  canvases_.reserve(32);
}

void RenderQueue::Gather(const Engine& engine) {
  sprites_.clear();
  canvases_.clear();
  firstCamera_ = nullptr;
  sequence_ = 0;
  for (std::size_t i = 0; i < engine.rootCount(); ++i) Visit(engine.root(i), false);
  SortByOrder(sprites_);
  SortByOrder(canvases_);
}

void RenderQueue::Visit(GameObject* object, bool insideCanvas) {
  // Returning here skips the whole subtree, so an inactive parent hides its children.
  if (!object->activeSelf() || object->destroyed()) return;
  // Taken before the children are visited, so at equal order a parent sorts ahead of its
  // descendants.
  const uint32_t sequence = sequence_++;
  for (std::size_t i = 0; i < object->componentCount(); ++i) {
    Component* c = object->component(i);
    if (!c->enabled()) continue;
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
      if (sprite->sprite && sprite->color.a > 0) sprites_.push_back({sprite->sortingOrder, sequence, sprite});
    } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      if (!insideCanvas) canvases_.push_back({canvas->sortOrder, sequence, canvas});
      // The flag is a by-value parameter: it reaches this object's children but not its siblings.
      insideCanvas = true;
    } else if (auto* camera = dynamic_cast<Camera*>(c)) {
      if (!firstCamera_) firstCamera_ = camera;
    }
  }
  for (std::size_t i = 0; i < object->childCount(); ++i) Visit(object->child(i), insideCanvas);
}

}  // namespace zed
