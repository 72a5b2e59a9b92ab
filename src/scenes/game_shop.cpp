#include "scenes/game_scene.h"

namespace zed {

void BuildProgress(GameSceneContext& /*ctx*/) {}

}  // namespace zed
