#pragma once
// The tutorial scene, the first scene of the app: a fixed exercise that teaches the three controls.
#include <string_view>

namespace zed {

inline constexpr std::string_view kTutorialSceneName = "Tutorial";

void BuildTutorialScene();

}  // namespace zed
