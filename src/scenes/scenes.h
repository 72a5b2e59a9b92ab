#pragma once
// The game's scenes, built in code, and the one the app opens first.
#include <string_view>

namespace zed {

class Engine;

void RegisterScenes(Engine& engine);
std::string_view FirstSceneName();

}  // namespace zed
