#pragma once
// Retained UI: canvases of images, text labels, buttons and sliders, laid out on a 1280 x 720 reference canvas
// that the renderer scales into the main camera's viewport.
//
// Layout: every UI object carries a RectTransform; its rectangle is given in reference pixels as the top-left
// corner relative to the parent's rectangle (the canvas for a top-level element) plus a size. y grows downwards.
// Draw order: canvases by sortOrder, then depth first in hierarchy order, parents before children. The topmost
// element is the one drawn last.
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/sprite.h"
#include "platform/vector.h"

namespace zed {

constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  float centerX() const { return x + width / 2; }
  float centerY() const { return y + height / 2; }
};

class Canvas : public Component {
 public:
  int sortOrder = 0;
};

class RectTransform : public Component {
 public:
  RectTransform() = default;
  explicit RectTransform(UiRect local) : rect(local) {}
  UiRect rect;  // relative to the parent's rectangle
  // The rectangle on the reference canvas.
  UiRect CanvasRect() const;
};

class Image : public Component {
 public:
  const Sprite* sprite = nullptr;  // nullptr: a plain rectangle of `color`
  Color color = Color::White();
  // Whether this image catches pointer presses (and so covers what lies beneath).
  bool raycastTarget = true;
  // Horizontal fill from the left, 0..1: only that part of the picture is drawn, uncut and unstretched (a bar's
  // rounded ends stay round).
  float fillAmount = 1;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  int fontSize = 32;
  bool bold = false;
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;
  // A dark outline keeps labels readable over busy backgrounds.
  bool outline = true;
};

// A button reacts to presses only while its object is active and the component is enabled; a disabled button
// stays visible. The pressed look darkens its image (or swaps in `pressedSprite`) while a pointer holds it.
class Button : public Component {
 public:
  std::function<void()> onClick;
  Image* targetImage = nullptr;
  const Sprite* pressedSprite = nullptr;
  Color disabledTint{0.6f, 0.6f, 0.6f, 1};
  bool pressed = false;  // a pointer is down on it (set by the input system)
  void Click() {
    if (onClick) onClick();
  }
};

// A value between a minimum and a maximum, shown by the child "Fill Area"/"Fill", an image filled from the left
// as far as the value.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value() const { return value_; }
  // Clamps to [minValue, maxValue] and resizes the fill.
  void SetValue(float v);
  void Awake() override;

 private:
  void UpdateFill();
  float value_ = 0;
  ObjectRef fillObject_;
  Image* fill_ = nullptr;
};

}  // namespace zed
