#pragma once
// Keys bound to buttons: when a bound key goes down, its target is resolved at that moment (scene code decides,
// e.g. "the turn button if the hero faces right") and pressed as a finger would press it.
#include <cstdint>
#include <functional>
#include <vector>

namespace zed {

class Button;

class KeyBindings {
 public:
  using Target = std::function<Button*()>;
  using KeyCode = int32_t;

  KeyBindings() { bindings_.reserve(16); }
  // Binding a key again replaces its earlier target.
  void Bind(KeyCode key, Target target);
  void Clear() { bindings_.clear(); }
  // The button the key stands for right now, or nullptr when the key is unbound or its target is gone.
  Button* Resolve(KeyCode key) const;

 private:
  struct Binding {
    KeyCode key;
    Target target;
  };
  std::vector<Binding> bindings_;
};

}  // namespace zed
