#include "platform/ui_hit_test.h"

#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"

namespace zed {
namespace {

void CollectCanvases(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeSelf()) return;
  if (auto* canvas = o->GetComponent<Canvas>()) {
    // A canvas draws its whole subtree, nested canvases included; a disabled one draws nothing.
    if (canvas->enabled()) out.push_back(o);
    return;
  }
  for (std::size_t i = 0; i < o->childCount(); ++i) CollectCanvases(o->child(i), out);
}

bool CatchesAt(const GameObject* o, float x, float y) {
  auto* image = o->GetComponent<Image>();
  if (!image || !image->enabled() || !image->raycastTarget) return false;
  auto* rt = o->GetComponent<RectTransform>();
  return rt && rt->CanvasRect().Contains(x, y);
}

// The last drawn catching element of the subtree: children (last first) are drawn over their parent.
GameObject* TopmostCatcher(GameObject* o, float x, float y) {
  if (!o->activeSelf()) return nullptr;
  for (std::size_t i = o->childCount(); i-- > 0;)
    if (GameObject* hit = TopmostCatcher(o->child(i), x, y)) return hit;
  return CatchesAt(o, x, y) ? o : nullptr;
}

}  // namespace

void CanvasesInDrawOrder(std::vector<GameObject*>& out) {
  out.clear();
  Engine& engine = Engine::Get();
  for (std::size_t i = 0; i < engine.rootCount(); ++i) CollectCanvases(engine.root(i), out);
  // Insertion sort: stable, allocation-free, and there are only a handful of canvases.
  for (std::size_t i = 1; i < out.size(); ++i) {
    GameObject* moving = out[i];
    int order = moving->GetComponent<Canvas>()->sortOrder;
    std::size_t j = i;
    for (; j > 0 && out[j - 1]->GetComponent<Canvas>()->sortOrder > order; --j) out[j] = out[j - 1];
    out[j] = moving;
  }
}

UiHit HitTest(float canvasX, float canvasY) {
  UiHit hit;
  if (!(canvasX >= 0 && canvasY >= 0 && canvasX < kCanvasWidth && canvasY < kCanvasHeight)) return hit;
  static std::vector<GameObject*> canvases;  // reused: a press costs no allocation once warmed up
  CanvasesInDrawOrder(canvases);
  for (std::size_t i = canvases.size(); i-- > 0 && !hit.element;) hit.element = TopmostCatcher(canvases[i], canvasX, canvasY);
  for (GameObject* o = hit.element; o && !hit.button; o = o->parent()) hit.button = o->GetComponent<Button>();
  hit.interactable = hit.button && hit.button->isActiveAndEnabled();
  return hit;
}

PressResult CheckFingerCanPress(const Button& button, Vector2* screenPoint) {
  const GameObject* o = button.gameObject();
  const std::string& name = o->name;
  if (!o->activeInHierarchy()) return {false, "button " + name + " is hidden"};
  if (!button.enabled()) return {false, "button " + name + " is disabled"};
  auto* rt = o->GetComponent<RectTransform>();
  if (!rt) return {false, "button " + name + " has no rectangle"};
  UiRect rect = rt->CanvasRect();
  CanvasMapping mapping = CurrentCanvasMapping();
  // Round trip through screen pixels, exactly as a finger's press would arrive.
  Vector2 screen = mapping.ToScreen(rect.centerX(), rect.centerY());
  Vector2 canvas = mapping.ToCanvas(screen.x, screen.y);
  UiHit hit = HitTest(canvas.x, canvas.y);
  if (hit.button != &button) {
    if (hit.element) return {false, "button " + name + " is covered by " + hit.element->name};
    return {false, "button " + name + " catches no press at its centre"};
  }
  if (screenPoint) *screenPoint = screen;
  return {true, ""};
}

}  // namespace zed
