#include "scenes/game_scene.h"

namespace zed {

void BuildServices(GameSceneContext& /*ctx*/) {}

}  // namespace zed
