#pragma once
// The roster of 23 heroes: puts a hero's model on the player, shows its unlock requirement and progress on the
// character-select screen, switches the select button, and stores the chosen hero.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"

namespace zed {

class Text;

enum class Characters {
  Fire = 0, DoubleBarrel, PunchGirl, ThunderMage, FireFighter, Archer, Healer, Ice, Ninja, KnifeGirl,
  CatPunchGirl, SwordHero, PinkPunchGirl, AxeHeroGirl, Viking, Cowboy, LightningSwordGirl, Samurai,
  SpeedSwordMan, Lancer, Vampire, CuteCat, Santa
};
constexpr int kCharacterCount = 23;
// The enumeration's names, in order.
const char* CharacterName(int number);

class CharSelectManager : public Component {
 public:
  static inline CharSelectManager* instance = nullptr;

  std::vector<Template> charTemplates;  // scene setting: one per Characters value, in order
  GameObject* player = nullptr;
  Text* RequireText = nullptr;
  Text* RequireInfoText = nullptr;

  ~CharSelectManager() override;
  void Awake() override;

  void ChangeCharacter(int number);
  void CharacterInfo(int number);
  void SelectCharacter(int number);
  void SelectButtonEnableTrue();
  void SelectButtonEnableFalse();
  std::string GetTotalRequirementString(int value) const;
  std::string GetBestRequirementString(int value) const;
  std::string GetGameOverRequirementString(int value) const;
  std::string GetPlayTimeRequirementString(int value) const;
  std::string GetValueSlashValueString(int value1, int value2) const;
  bool IsTotalScoreSatisfied(int value) const;
  bool IsBestScoreSatisfied(int value) const;
  bool IsGameOverSatisfied(int value) const;
  bool IsPlayTimeSatisfied(int value) const;
  int CharTemplateCount() const { return static_cast<int>(charTemplates.size()); }

 private:
  // The select button reacts to presses, and the lock mark over it hides, exactly when the hero can be chosen.
  void SetSelectable(bool selectable);
};

}  // namespace zed
