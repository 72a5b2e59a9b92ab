#include "scenes/scenes.h"

#include <string>

#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "scenes/tutorial_scene.h"

namespace zed {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(std::string(kTutorialSceneName), BuildTutorialScene);
  engine.RegisterScene(std::string(kGameSceneName), BuildGameScene);
}

// The app opens in the tutorial, which goes on to the game (at once once it has been skipped for good).
std::string_view FirstSceneName() { return kTutorialSceneName; }

}  // namespace zed
