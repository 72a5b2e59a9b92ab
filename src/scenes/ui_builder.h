#pragma once
// Small recipes for the screens that the scene builders lay out on the 1280 x 720 reference canvas.
#include <functional>
#include <string>

#include "platform/ui.h"

namespace zed {

class GameObject;

// The warm yellow of every screen's titles and captions.
inline constexpr Color kCaptionColor{1, 0.93f, 0.55f, 1};

// A root canvas object (a screen), optionally starting hidden.
GameObject* MakeCanvas(const std::string& name, int sortOrder, bool active = true);
// A plain UI object with a rectangle, for grouping ("Panel", "Info").
GameObject* MakePanel(GameObject* parent, const std::string& name, UiRect rect);
Image* MakeImage(GameObject* parent, const std::string& name, UiRect rect, const std::string& spritePath,
                 Color color = Color::White());
// A coloured rectangle with no picture.
Image* MakeRect(GameObject* parent, const std::string& name, UiRect rect, Color color);
Text* MakeText(GameObject* parent, const std::string& name, UiRect rect, const std::string& text, int fontSize,
               Color color = Color::White(), TextAlign align = TextAlign::Center, bool bold = false);
// A button on the given picture; `label` (optional) is drawn on top.
Button* MakeButton(GameObject* parent, const std::string& name, UiRect rect, const std::string& spritePath,
                   std::function<void()> onClick, const std::string& label = "", int fontSize = 34);
// A menu button of the game's skin (the green plate with its pressed look) with a label.
Button* MakeMenuButton(GameObject* parent, const std::string& name, UiRect rect, std::function<void()> onClick,
                       const std::string& label, int fontSize);
// The game's launch cover: the logo and "Loading..." on a dark screen, a hidden canvas of its own.
GameObject* MakeLoadingCover(const std::string& name, int sortOrder);
// A slider with a background picture and a "Fill Area"/"Fill" child drawn with the fill picture.
Slider* MakeSlider(GameObject* parent, const std::string& name, UiRect rect, const std::string& backPath,
                   const std::string& fillPath, float minValue, float maxValue, float value, float fillInset = 4);

}  // namespace zed
