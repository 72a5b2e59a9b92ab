#pragma once
// The tutorial hero: the same three strikes as the game's hero, with no score or HP; every press reports to the
// step machine.
#include <cstdint>

#include "platform/component.h"
#include "platform/vector.h"

namespace zed {

class Animator;
class Collider2D;
class TutoRightTargetZone;
class TutoLeftTargetZone;
class TutorialEnemyManager;
class TutorialManager;

class TutorialPlayer : public Component {
 public:
  Animator* animator = nullptr;
  bool isRight = true;
  TutoRightTargetZone* rightTargetZone = nullptr;
  TutoLeftTargetZone* leftTargetZone = nullptr;
  uint32_t zombieLayerMask = 0;                   // scene setting
  TutorialEnemyManager* tutoEnemyManager = nullptr;  // scene setting
  TutorialManager* tutoManager = nullptr;            // scene setting

  void Start() override;

  void TurnButton();
  void AttackButton();
  void LeftRightAttackButton();
  void Flip();
  Collider2D* CheckCollision(Vector2 end);

 private:
  // Strikes one side; a hit goes to that side's zone. Returns whether it hit.
  bool Strike(bool right);
  void ReportPress();
  void SetTrigger(const char* name);
  Routine ResetBool(const char* name);
};

}  // namespace zed
