#pragma once
// The hint box of the control screen: its three labels pulse (opaque to transparent and back, about a second
// each way) while the box is shown.
#include "platform/component.h"

namespace zed {

class Text;

class ControlInfoBoxHighlight : public Component {
 public:
  static inline ControlInfoBoxHighlight* instance = nullptr;

  Text* text1 = nullptr;
  Text* text2 = nullptr;
  Text* text3 = nullptr;

  ~ControlInfoBoxHighlight() override;
  void Awake() override;
  void Start() override;
  void Describe(nlohmann::json& dump) const override;

  void ViewInfoWhenGameStart();
  Routine FadeTextToZeroAlpha(Text* text);
  Routine FadeTextToFullAlpha(Text* text);
};

}  // namespace zed
