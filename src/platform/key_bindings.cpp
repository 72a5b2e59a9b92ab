/*
 * Holds at most one target per key in a short list searched from the front, and calls that target
 * afresh on every lookup instead of keeping its button.
 */
#include "platform/key_bindings.h"

#include <algorithm>

namespace zed {

void KeyBindings::Bind(KeyCode key, Target target) {
  auto it = std::find_if(bindings_.begin(), bindings_.end(), [key](const Binding& b) { return b.key == key; });
  if (it != bindings_.end()) {
    it->target = std::move(target);
  } else {
    bindings_.push_back({key, std::move(target)});
  }
}

Button* KeyBindings::Resolve(KeyCode key) const {
  for (const Binding& b : bindings_)
    if (b.key == key) return b.target ? b.target() : nullptr;
  return nullptr;
}

}  // namespace zed
