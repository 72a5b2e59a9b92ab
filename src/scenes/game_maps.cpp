#include "scenes/game_scene.h"

namespace zed {

void BuildMaps(GameSceneContext& /*ctx*/) {}

}  // namespace zed
