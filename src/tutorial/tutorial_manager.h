#pragma once
// The tutorial's thirteen-step machine: each step makes one control button pulse, enables only that button and
// marks the side or sides where the strike must land; every press of the tutorial hero moves it on. Step 13
// gives way to the success screen, from which the exercise can be replayed, left for the game, or skipped for
// good.
#include "platform/component.h"

namespace zed {

class Button;
class Image;
class TutorialEnemyManager;
class TutorialDBManager;

class TutorialManager : public Component {
 public:
  Image* outRectRight = nullptr;         // scene setting
  Image* outRectLeft = nullptr;          // scene setting
  Button* attackBtn = nullptr;           // scene setting
  Button* leftRightAttackBtn = nullptr;  // scene setting
  Button* turnBtn = nullptr;             // scene setting
  GameObject* tutoControlCanvas = nullptr;  // scene setting
  GameObject* tutoSuccessCanvas = nullptr;  // scene setting
  TutorialEnemyManager* tutoEnemyManager = nullptr;
  TutorialDBManager* tutoDBManager = nullptr;
  int tutoStep = 0;
  bool viewTutorialFlag = true;
  bool nextTuto = false;  // scene setting at start

  void Start() override;
  void Update() override;
  void Describe(nlohmann::json& dump) const override;

  void SetTutoStep(int step) { tutoStep = step; }
  int GetTutoStep() const { return tutoStep; }
  bool GetViewTutorialFlag() const { return viewTutorialFlag; }
  void SetViewTutorialFlag(bool view) { viewTutorialFlag = view; }
  void AgainTutorial();
  void GoRealGameWorld();
  void AlwaysTutoSkip();
  Routine FadeBtnToZeroAlpha(Button* btn);
  Routine FadeBtnToFullAlpha(Button* btn);

 private:
  void PresentStep(int step);
};

}  // namespace zed
