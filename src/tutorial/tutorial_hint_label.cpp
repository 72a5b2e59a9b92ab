#include "tutorial/tutorial_hint_label.h"

#include "platform/ui.h"
#include "tutorial/tutorial_manager.h"

namespace zed {
namespace {

const char* HintFor(int step) {
  if (step <= 3) return "Strike the zombie next to you: ATTACK (\u2192)";
  if (step == 4 || step == 7) return "A zombie on the other side! TURN to face it and strike (\u2190 / \u2192)";
  if (step <= 9) return "Keep striking the side you face: ATTACK";
  if (step <= 12) return "Zombies on both sides: strike BOTH at once (Space)";
  return "";
}

}  // namespace

void TutorialHintLabel::Update() {
  if (!label || !tutoManager || tutoManager->GetTutoStep() == shown_) return;
  shown_ = tutoManager->GetTutoStep();
  label->text = HintFor(shown_);
}

}  // namespace zed
