#include "scenes/game_scene.h"

namespace zed {

void BuildPauseAndSettings(GameSceneContext& /*ctx*/) {}

}  // namespace zed
