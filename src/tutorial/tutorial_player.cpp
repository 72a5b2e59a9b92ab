/*
 * Handles the hero's three controls, each as one sequence: animation and sound, the strike, the
 * zombies' turn, then the report to the tutorial manager. The strike comes before the turn, so it
 * is judged on the positions the player saw when pressing. A press is reported whether or not it
 * hit.
 */
#include "tutorial/tutorial_player.h"

#include "audio/audio_manager.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "tutorial/tuto_throw_zone.h"
#include "tutorial/tutorial_enemy_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zed {
namespace {

constexpr float kResetDelay = 0.02f;

void PlayAttackSound() {
  if (AudioManager::instance) AudioManager::instance->PlayRandomAttackSound();
}

}  // namespace

void TutorialPlayer::Start() {
  if (GameObject* character = gameObject()->FindChild("Character")) animator = character->GetComponent<Animator>();
  rightTargetZone = Engine::Get().FindObjectOfType<TutoRightTargetZone>();
  leftTargetZone = Engine::Get().FindObjectOfType<TutoLeftTargetZone>();
}

void TutorialPlayer::SetTrigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

Routine TutorialPlayer::ResetBool(const char* name) {
  co_await Wait(kResetDelay);
  if (animator) animator->SetBool(name, false);
}

Collider2D* TutorialPlayer::CheckCollision(Vector2 end) {
  return Physics2D::Linecast(gameObject()->position().xy(), end, zombieLayerMask);
}

bool TutorialPlayer::Strike(bool right) {
  Vector3 p = gameObject()->position();
  // Zombies stand one unit apart, so the line reaches just to the neighbouring slot.
  Collider2D* hit = CheckCollision({p.x + (right ? 1.0f : -1.0f), p.y});
  if (!hit) return false;
  // The two zone types are siblings; casting one branch to their base gives the conditional a
  // common type.
  TutoThrowZone* zone = right ? static_cast<TutoThrowZone*>(rightTargetZone) : leftTargetZone;
  if (zone) zone->ThrowZombie(hit);
  return true;
}

void TutorialPlayer::ReportPress() {
  if (!tutoManager) return;
  tutoManager->SetTutoStep(tutoManager->GetTutoStep() + 1);
  tutoManager->nextTuto = true;
}

void TutorialPlayer::TurnButton() {
  // Turning is an attack on the side now faced.
  isRight = !isRight;
  Flip();
  AttackButton();
}

void TutorialPlayer::AttackButton() {
  SetTrigger("AttackTrigger");
  PlayAttackSound();
  Strike(isRight);
  if (tutoEnemyManager) tutoEnemyManager->GoNextTurn();
  ReportPress();
  StartCoroutine(ResetBool("Attack"));
}

void TutorialPlayer::LeftRightAttackButton() {
  SetTrigger("LRAttackTrigger");
  PlayAttackSound();
  // Both results are stored before they are combined, because a direct || would skip the left
  // strike after a hit on the right.
  bool right = Strike(true);
  bool left = Strike(false);
  // Unlike AttackButton, a press that hits nothing does not move the zombies, though it still
  // counts as a step.
  if ((right || left) && tutoEnemyManager) tutoEnemyManager->GoNextTurn();
  ReportPress();
  StartCoroutine(ResetBool("LeftRightAttack"));
}

void TutorialPlayer::Flip() { gameObject()->FlipX(); }

}  // namespace zed
