/*
 * Assembles screens from a small set of helpers that build on one another: MakeUiObject creates an
 * object with its rectangle, MakeImage and MakeText add a drawable to it, and buttons, sliders and
 * the loading cover are put together from those. The returned plain pointers let callers adjust
 * the result afterwards.
 */
#include "scenes/ui_builder.h"

#include "platform/engine.h"
#include "platform/resources.h"

namespace zed {
namespace {

GameObject* MakeUiObject(GameObject* parent, const std::string& name, UiRect rect) {
  GameObject* o = Engine::Get().CreateObject(name, parent);
  o->AddComponent<RectTransform>(rect);
  return o;
}

}  // namespace

// The canvas has no parent and spans the whole reference area, so its children's rectangles use
// canvas coordinates.
GameObject* MakeCanvas(const std::string& name, int sortOrder, bool active) {
  GameObject* o = MakeUiObject(nullptr, name, {0, 0, kCanvasWidth, kCanvasHeight});
  o->AddComponent<Canvas>()->sortOrder = sortOrder;
  o->SetActive(active);
  return o;
}

GameObject* MakePanel(GameObject* parent, const std::string& name, UiRect rect) {
  return MakeUiObject(parent, name, rect);
}

Image* MakeImage(GameObject* parent, const std::string& name, UiRect rect, const std::string& spritePath, Color color) {
  auto* image = MakeUiObject(parent, name, rect)->AddComponent<Image>();
  // An empty path leaves the sprite null, which is how MakeRect gets a plain coloured area.
  image->sprite = spritePath.empty() ? nullptr : Resources::LoadSprite(spritePath);
  image->color = color;
  return image;
}

Image* MakeRect(GameObject* parent, const std::string& name, UiRect rect, Color color) {
  return MakeImage(parent, name, rect, "", color);
}

Text* MakeText(GameObject* parent, const std::string& name, UiRect rect, const std::string& text, int fontSize,
               Color color, TextAlign align, bool bold) {
  auto* label = MakeUiObject(parent, name, rect)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = align;
  label->bold = bold;
  return label;
}

// The picture, the Button and the callback share one object; a label becomes a child covering the
// full button, so its text is centred on it.
Button* MakeButton(GameObject* parent, const std::string& name, UiRect rect, const std::string& spritePath,
                   std::function<void()> onClick, const std::string& label, int fontSize) {
  Image* image = MakeImage(parent, name, rect, spritePath);
  GameObject* o = image->gameObject();
  auto* button = o->AddComponent<Button>();
  button->targetImage = image;
  button->onClick = std::move(onClick);
  if (!label.empty()) MakeText(o, "Text", {0, 0, rect.width, rect.height}, label, fontSize, Color::White(), TextAlign::Center, true);
  return button;
}

Button* MakeMenuButton(GameObject* parent, const std::string& name, UiRect rect, std::function<void()> onClick,
                       const std::string& label, int fontSize) {
  Button* b = MakeButton(parent, name, rect, "Sprite/UI/btn_menu.png", std::move(onClick), label, fontSize);
  b->pressedSprite = Resources::LoadSprite("Sprite/UI/btn_menu_pressed.png");
  return b;
}

GameObject* MakeLoadingCover(const std::string& name, int sortOrder) {
  GameObject* cover = MakeCanvas(name, sortOrder, false);
  MakeRect(cover, "Cover", {0, 0, kCanvasWidth, kCanvasHeight}, {0.05f, 0.06f, 0.1f, 1});
  // Centred across the canvas: 230 + 820 / 2 = 640.
  MakeImage(cover, "Logo", {230, 190, 820, 240}, "Sprite/UI/logo.png")->raycastTarget = false;
  MakeText(cover, "Loading", {0, 470, kCanvasWidth, 70}, "Loading...", 44, Color::White(), TextAlign::Center, true);
  return cover;
}

// The fill area is the outer rectangle shrunk by the inset on all four sides: 200 x 20 with an
// inset of 4 leaves 192 x 12. An inset of half the shorter side or more leaves no area.
Slider* MakeSlider(GameObject* parent, const std::string& name, UiRect rect, const std::string& backPath,
                   const std::string& fillPath, float minValue, float maxValue, float value, float fillInset) {
  Image* back = MakeImage(parent, name, rect, backPath);
  back->raycastTarget = false;
  GameObject* o = back->gameObject();
  GameObject* area = MakePanel(o, "Fill Area", {fillInset, fillInset, rect.width - 2 * fillInset, rect.height - 2 * fillInset});
  Image* fill = MakeImage(area, "Fill", {0, 0, rect.width - 2 * fillInset, rect.height - 2 * fillInset}, fillPath);
  fill->raycastTarget = false;
  auto* slider = o->AddComponent<Slider>();
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  // Set after the limits, so the value meets the final range.
  slider->SetValue(value);
  return slider;
}

}  // namespace zed
