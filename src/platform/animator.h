#pragma once
// Drives the frames of the SpriteRenderer on the same object from a small state machine with trigger and bool
// parameters. States and transitions are data that scene code supplies.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sprite.h"

namespace zed {

struct AnimatorState {
  std::string name;
  std::vector<const Sprite*> frames;
  float framesPerSecond = 8;
  bool loop = true;
  std::string next;  // a state that does not loop goes here after its last frame ("" stays on the last frame)
};

struct AnimatorTransition {
  enum class When { Trigger, BoolTrue, BoolFalse };
  std::string from;  // "" = from any state
  std::string parameter;
  When when = When::Trigger;
  std::string to;
};

struct AnimatorController {
  std::vector<AnimatorState> states;  // the first is the entry state
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> triggers;
  std::vector<std::string> bools;
};

class Animator : public Component {
 public:
  explicit Animator(AnimatorController controller);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const;
  const std::string& currentState() const;
  const AnimatorController& controller() const { return controller_; }

  void Update() override;

 private:
  AnimatorController controller_;
  std::vector<char> triggerSet_;
  std::vector<char> boolValue_;
  std::size_t state_ = 0;
  float stateTime_ = 0;
  std::size_t frame_ = 0;
};

}  // namespace zed
