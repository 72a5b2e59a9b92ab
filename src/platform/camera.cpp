/*
 * Finds the main camera by tag on every call, caching nothing between calls.
 */
#include "platform/camera.h"

#include "platform/engine.h"

namespace zed {

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  GameObject* o = Engine::Get().FindWithTag("MainCamera");
  return o ? o->GetComponent<Camera>() : nullptr;
}

}  // namespace zed
