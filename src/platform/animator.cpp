/*
 * Runs a state machine once a frame and writes the current sprite to the renderer on the same
 * object. The constructor checks the state and parameter names in the controller, so Update can
 * use its lookups as indexes without testing for a miss. Setters only record trigger and bool
 * values; the state changes in Update. There a transition that fires wins over the clock, and the
 * sprite is written only when the frame index differs from the last one shown.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace zed {
namespace {

// Serves both as "not found" and as a frame index that matches no real frame, which forces the
// next sprite write.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

std::size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? kNone : static_cast<std::size_t>(it - names.begin());
}

std::size_t StateIndex(const AnimatorController& c, const std::string& name) {
  for (std::size_t i = 0; i < c.states.size(); ++i)
    if (c.states[i].name == name) return i;
  return kNone;
}

// A controller naming a state or parameter it does not have is a mistake in scene code: say which at once.
void Validate(const AnimatorController& c) {
  auto fail = [](const std::string& why) { throw std::invalid_argument("animator controller: " + why); };
  for (const AnimatorState& s : c.states)
    if (!s.next.empty() && StateIndex(c, s.next) == kNone) fail("state " + s.name + " goes to unknown state " + s.next);
  for (const AnimatorTransition& t : c.transitions) {
    if (!t.from.empty() && StateIndex(c, t.from) == kNone) fail("transition from unknown state " + t.from);
    if (StateIndex(c, t.to) == kNone) fail("transition to unknown state " + t.to);
    const bool trigger = t.when == AnimatorTransition::When::Trigger;
    // The name must be in the list for its kind, so a bool used with When::Trigger is rejected.
    // Update relies on this when it indexes triggerSet_ and boolValue_ directly.
    if (IndexOf(trigger ? c.triggers : c.bools, t.parameter) == kNone)
      fail("transition on unknown " + std::string(trigger ? "trigger " : "bool ") + t.parameter);
  }
}

}  // namespace

// Validation reads controller_ because the parameter has already been moved from. With frame_ at
// kNone, the first Update writes a sprite even though its index is 0.
Animator::Animator(AnimatorController controller) : controller_(std::move(controller)), frame_(kNone) {
  Validate(controller_);
  triggerSet_.assign(controller_.triggers.size(), 0);
  boolValue_.assign(controller_.bools.size(), 0);
}

void Animator::SetTrigger(const std::string& name) {
  // An unknown name is ignored here, unlike in the controller, where it throws.
  if (std::size_t i = IndexOf(controller_.triggers, name); i != kNone) triggerSet_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
  if (std::size_t i = IndexOf(controller_.triggers, name); i != kNone) triggerSet_[i] = 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
  std::size_t i = IndexOf(controller_.triggers, name);
  return i != kNone && triggerSet_[i];
}

void Animator::SetBool(const std::string& name, bool value) {
  if (std::size_t i = IndexOf(controller_.bools, name); i != kNone) boolValue_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
  std::size_t i = IndexOf(controller_.bools, name);
  return i != kNone && boolValue_[i];
}

const std::string& Animator::currentState() const {
  // A static string, so the returned reference stays valid when there are no states.
  static const std::string kNoState;
  return controller_.states.empty() ? kNoState : controller_.states[state_].name;
}

void Animator::Update() {
  if (controller_.states.empty()) return;
  const std::string& current = controller_.states[state_].name;

  // The first transition that holds fires; a trigger stays set until a transition consumes it.
  std::size_t target = kNone;
  for (const AnimatorTransition& t : controller_.transitions) {
    if (!t.from.empty() && t.from != current) continue;
    if (t.when == AnimatorTransition::When::Trigger) {
      std::size_t i = IndexOf(controller_.triggers, t.parameter);
      if (!triggerSet_[i]) continue;
      // Consumed only once the from state has matched, so a trigger raised too early waits for a
      // state that uses it. A trigger may also re-enter the current state, which restarts it.
      triggerSet_[i] = 0;
    } else {
      // A condition that holds would re-enter its state every frame; it only moves to another state.
      if (t.to == current) continue;
      const bool value = boolValue_[IndexOf(controller_.bools, t.parameter)];
      if (value != (t.when == AnimatorTransition::When::BoolTrue)) continue;
    }
    target = StateIndex(controller_, t.to);
    break;
  }

  std::size_t frame = 0;
  if (target == kNone) {
    const AnimatorState& s = controller_.states[state_];
    const std::size_t count = s.frames.size();
    stateTime_ += Time::deltaTime();
    if (s.framesPerSecond > 0 && count > 0) {
      // With 4 frames at 8 per second the length is 0.5 s. A time of 0.3 gives 2.4, so frame 2; a
      // looping state at 0.55 wraps to 0.05 and shows frame 0.
      const float length = count / s.framesPerSecond;
      if (s.loop) stateTime_ = std::fmod(stateTime_, length);  // keeps the clock small over a long idle
      // Without looping the clock runs past the end, and the clamp holds the last frame: 0.6 s
      // gives 4, cut to 3.
      frame = std::min(static_cast<std::size_t>(stateTime_ * s.framesPerSecond), count - 1);
      if (!s.loop && stateTime_ >= length && !s.next.empty()) target = StateIndex(controller_, s.next);
    }
  }
  if (target != kNone) {
    state_ = target;
    stateTime_ = 0;
    frame = 0;
    frame_ = kNone;  // entering a state always shows its first frame
  }
  if (frame == frame_) return;
  frame_ = frame;
  const std::vector<const Sprite*>& frames = controller_.states[state_].frames;
  // A state without frames leaves the renderer's previous sprite in place.
  if (frame >= frames.size()) return;
  if (auto* renderer = gameObject()->GetComponent<SpriteRenderer>()) renderer->sprite = frames[frame];
}

}  // namespace zed
