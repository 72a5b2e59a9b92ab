#pragma once
// The actions of the pause and settings screens: pause and resume, the effects and music switches with their
// pictures (each change saved at once), and the buttons back to the title screen.
#include "platform/component.h"
#include "progress/db_manager.h"

namespace zed {

class Button;
struct Sprite;

class PauseBtn : public Component {
 public:
  Button* sfxBtn = nullptr;
  Button* bgmBtn = nullptr;
  Button* homeBtn = nullptr;
  Button* rePlayBtn = nullptr;
  const Sprite* sfxBtnNoSprite = nullptr;
  const Sprite* bgmBtnNoSprite = nullptr;
  const Sprite* sfxBtnSprite = nullptr;
  const Sprite* bgmBtnSprite = nullptr;

  void Start() override;

  void ClickPauseBtn();
  void ClickReplay();
  void ClickSfx();
  void ClickBgm();
  void ClickHome();
  void ClickBack();

 private:
  void RefreshPictures();
  void Toggle(bool& flag, bool DBManager::Data::*saved, Button* button, const Sprite* onSprite, const Sprite* offSprite,
              const char* what, void (*apply)(bool on) = nullptr);
};

}  // namespace zed
