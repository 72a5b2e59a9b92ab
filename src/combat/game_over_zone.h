#pragma once
// A trigger on the hero's own spot: a zombie that steps into it ends the run.
#include "platform/component.h"

namespace zed {

class GameOverZone : public Component {
 public:
  void OnTriggerStay2D(Collider2D* other) override;

 private:
  // Adds this zone's [x, y] to the dump's "zones" section ("gameOver").
  void Describe(nlohmann::json& dump) const override;
};

}  // namespace zed
