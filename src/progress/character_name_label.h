#pragma once
// Keeps a label on the character-select screen showing the name of the hero on the player.
#include "platform/component.h"

namespace zed {

class Text;

class CharacterNameLabel : public Component {
 public:
  Text* label = nullptr;
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace zed
