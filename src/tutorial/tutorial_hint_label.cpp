#include "tutorial/tutorial_hint_label.h"

#include "platform/ui.h"
#include "tutorial/tutorial_manager.h"

namespace zed {
namespace {

// One short line per step, naming the button and the key that presses it. The hero faces right for steps 1-3,
// turns left at step 4, faces left for 5-6, turns right again at 7 and faces right for 8-9.
const char* HintFor(int step) {
  if (step <= 3) return "Strike the zombie next to you: ATTACK (\u2192)";
  if (step == 4) return "One behind you! TURN to strike it (\u2190)";
  if (step <= 6) return "Now strike this side: ATTACK (\u2190)";
  if (step == 7) return "Behind you again! TURN (\u2192)";
  if (step <= 9) return "Keep it up: ATTACK (\u2192)";
  if (step <= 12) return "Zombies on both sides: BOTH (Space)";
  return "";
}

}  // namespace

void TutorialHintLabel::Update() {
  if (!label || !tutoManager || tutoManager->GetTutoStep() == shown_) return;
  shown_ = tutoManager->GetTutoStep();
  label->text = HintFor(shown_);
}

}  // namespace zed
