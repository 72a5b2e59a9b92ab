#include "run/game_quit_manager.h"

#include "platform/application.h"
#include "platform/input.h"

namespace zed {

void GameQuitManager::Update() {
  // The back key arrives as the escape key code; only Android treats it as "leave the app".
  if (Application::platform() != RuntimePlatform::Android) return;
  Input* input = Input::Get();
  if (input && input->GetKey("Escape")) Application::Quit();
}

}  // namespace zed
