#pragma once
// The tutorial's fixed line-up of fifteen training zombies, the turn advance that walks every one of them a
// slot closer, and the launch decision: run the tutorial, or go straight on to the game.
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"

namespace zed {

class TutorialManager;
class TutorialDBManager;

class TutorialEnemyManager : public Component {
 public:
  GameObject* tutoPlayer = nullptr;       // scene setting
  Template template_zombie;               // scene setting
  TutorialManager* tutorialManger = nullptr;
  TutorialDBManager* tutoDBManager = nullptr;
  std::vector<ObjectRef> tutoZombie;      // every zombie made, in creation order; destroyed ones count as absent
  GameObject* loadSceneCancas = nullptr;  // scene setting

  void Awake() override;
  void Start() override;

  void CreateTutorialZombies();
  void GoNextTurn();
};

}  // namespace zed
