#pragma once
// The hero: the three combat controls (turn and strike, strike the faced side, strike both sides), the one-unit
// hit test, and the handlers of the character-select, settings and store buttons.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/vector.h"

namespace zed {

class Animator;
class Collider2D;
class RightTargetZone;
class LeftTargetZone;

class Player : public Component {
 public:
  static inline Player* instance = nullptr;

  Animator* animator = nullptr;
  bool isRight = true;
  RightTargetZone* rightTargetZone = nullptr;
  LeftTargetZone* leftTargetZone = nullptr;
  uint32_t zombieLayerMask = 0;  // scene setting
  int characterNo = 0;
  std::string removeAdsUrl;      // scene setting: the store page of the ad-free edition

  ~Player() override;
  void Awake() override;
  void Start() override;
  void Describe(nlohmann::json& dump) const override;

  void TurnButton();
  void AttackButton();
  void LeftRightAttackButton();
  Collider2D* CheckCollision(Vector2 end);
  void Flip();
  void RandomCharacterDir();
  void RightCharacter();
  void LeftCharacter();
  void ShowSelectCharacterView();
  void SelectCharacter();
  // Leaves character select without choosing.
  void CloseSelectCharacterView();
  void ClickSettingBtn();
  void RemoveAds();
  Animator* GetAnimator();

  bool GetIsRight() const { return isRight; }
  void SetIsRight(bool v) { isRight = v; }
  int GetSelectedCharacterNumber() const { return characterNo; }
  void SetSelectedCharacterNumber(int v) { characterNo = v; }
  int GetCharacterNumber() const { return characterNo; }

 private:
  void BeginAction(const char* trigger);
  // Hit test on one side; a zombie found there goes to that side's throw zone.
  Collider2D* StrikeSide(bool right);
  int LastCharacterIndex() const;
};

}  // namespace zed
