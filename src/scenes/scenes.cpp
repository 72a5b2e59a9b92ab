#include "scenes/scenes.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace zed {
namespace {

// A minimal scene for the engine's own checks until the game scenes are registered.
void BuildBootScene() {
  Engine& e = Engine::Get();
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->SetLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>(UiRect{0, 0, kCanvasWidth, kCanvasHeight});
  GameObject* label = e.CreateObject("Title", canvas);
  label->AddComponent<RectTransform>(UiRect{0, 300, kCanvasWidth, 120});
  label->AddComponent<Text>()->text = "Zedline";
}

}  // namespace

void RegisterScenes(Engine& engine) { engine.RegisterScene("Boot", BuildBootScene); }

std::string_view FirstSceneName() { return "Boot"; }

}  // namespace zed
