/*
 * Makes up to three hint labels pulse by changing their alpha. Each label has its own chain of
 * coroutines, in which a finished fade starts the opposite one, so the pulsing has no end of its
 * own.
 */
#include "run/control_info_box_highlight.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/singleton.h"
#include "platform/ui.h"

namespace zed {

ControlInfoBoxHighlight::~ControlInfoBoxHighlight() {
  if (instance == this) instance = nullptr;
}

void ControlInfoBoxHighlight::Awake() { KeepSingleInstance(instance, this); }

void ControlInfoBoxHighlight::Start() {
  for (Text* label : {text1, text2, text3})
    if (label) StartCoroutine(FadeTextToZeroAlpha(label));
}

void ControlInfoBoxHighlight::ViewInfoWhenGameStart() {
  for (Text* label : {text1, text2, text3})
    if (label) label->color.a = 1;
  for (Text* label : {text1, text2, text3})
    if (label) StartCoroutine(FadeTextToZeroAlpha(label));
}

Routine ControlInfoBoxHighlight::FadeTextToZeroAlpha(Text* text) {
  text->color.a = 1;
  // Alpha falls by the frame time, so a fade lasts about one second at any frame rate.
  while (text->color.a > 0) {
    text->color.a -= Time::deltaTime();
    co_await NextFrame();
  }
  StartCoroutine(FadeTextToFullAlpha(text));
}

Routine ControlInfoBoxHighlight::FadeTextToFullAlpha(Text* text) {
  // The last step of fading out can pass below 0, so the rise starts from exactly 0.
  text->color.a = 0;
  while (text->color.a < 1) {
    text->color.a += Time::deltaTime();
    co_await NextFrame();
  }
  StartCoroutine(FadeTextToZeroAlpha(text));
}

void ControlInfoBoxHighlight::Describe(nlohmann::json& dump) const {
  // The hint labels are part of the game's text section.
  int i = 1;
  for (Text* label : {text1, text2, text3}) {
    if (label) {
      Color c = label->color;
      dump["texts"]["text" + std::to_string(i)] = {{"text", label->text}, {"color", {c.r, c.g, c.b, c.a}}};
    }
    // Counts missing labels too, so text3 keeps its key when text2 is null.
    ++i;
  }
}

}  // namespace zed
