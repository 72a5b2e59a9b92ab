#pragma once
// The single-instance rule of the game's managers: the first copy becomes `instance` and is kept across scene
// loads; a later copy destroys its own object at once (it never runs).
#include "platform/engine.h"

namespace zed {

// Call from the creation hook; returns whether `self` is the instance.
template <class T>
bool KeepSingleInstance(T*& instance, T* self) {
  if (instance == nullptr || instance == self) {
    instance = self;
    Engine::Get().DontDestroyOnLoad(self->gameObject());
    return true;
  }
  Engine::Get().Destroy(self->gameObject());
  return false;
}

}  // namespace zed
