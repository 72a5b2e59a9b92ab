#pragma once
// Quits the app when the Android back key is pressed; does nothing on other platforms.
#include "platform/component.h"

namespace zed {

class GameQuitManager : public Component {
 public:
  void Update() override;
};

}  // namespace zed
