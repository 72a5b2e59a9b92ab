#pragma once
// What a finger at a point of the reference canvas would touch.
//
// Canvases are walked in draw order (sortOrder, ties in hierarchy order; within a canvas depth first, parents
// before children), so the topmost element is the last drawn. Only images with raycastTarget catch presses;
// text never does. A press goes to the nearest Button on the catching element or above it in the hierarchy.
#include <string>
#include <vector>

#include "platform/vector.h"

namespace zed {

class Button;
class GameObject;

struct UiHit {
  Button* button = nullptr;    // the button the press goes to, or nullptr
  bool interactable = false;   // that button is enabled and its object active
  GameObject* element = nullptr;  // the object whose image caught the point (what covers what), or nullptr
};

// Points outside the reference canvas touch nothing.
UiHit HitTest(float canvasX, float canvasY);

// The root canvases (objects with an active, enabled Canvas and no canvas above them) in draw order.
void CanvasesInDrawOrder(std::vector<GameObject*>& out);

struct PressResult {
  bool ok = false;
  std::string reason;  // why the press cannot happen, when !ok
};

// Whether a finger at the centre of `button` would press it: the button must be active, enabled and not
// covered there. On success `screenPoint` (when given) receives that centre in screen pixels.
PressResult CheckFingerCanPress(const Button& button, Vector2* screenPoint = nullptr);

}  // namespace zed
