#pragma once
// Keeps the tutorial's one lasting choice, whether to show it at launch, in "SaveFileTuto.dat".
#include <string>

#include "platform/component.h"

namespace zed {

class TutorialManager;

class TutorialDBManager : public Component {
 public:
  struct Data {
    bool viewTutorial = false;
  };

  TutorialManager* tutoManager = nullptr;  // scene setting
  Data data;

  void CallLoad();
  void CallSave();
  std::string SavePath() const;
};

}  // namespace zed
