#pragma once
// Tells the player, above the field, what the current tutorial step asks for.
#include "platform/component.h"

namespace zed {

class Text;
class TutorialManager;

class TutorialHintLabel : public Component {
 public:
  Text* label = nullptr;
  TutorialManager* tutoManager = nullptr;
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace zed
