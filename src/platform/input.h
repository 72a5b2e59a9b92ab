#pragma once
// The input system. Its BeginFrame is the frame's input phase: it handles, in order, the events queued since
// the previous phase (injected by the script driver and tests) and then, in a window, SDL's own events
// (keyboard, mouse, touch, gamepads, window events).
//
// Keys are named by SDL key names ("Left", "Right", "Space", "Escape", "Return", "P", ...), case-insensitive.
// Gamepads press keys: d-pad left/right -> "Left"/"Right", d-pad down and A -> "Space", Start, B and Back ->
// "Escape". The Android back key is "Escape".
//
// Pointers (mouse, each finger, injected presses) press buttons as a finger would: down on the topmost
// interactable button under it marks it pressed, up over the same button clicks it, up anywhere else cancels.
// Game code sees the keyboard through GetKey/GetKeyDown/GetKeyUp and, for buttons, through key bindings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine_system.h"
#include "platform/game_object.h"
#include "platform/key_bindings.h"
#include "platform/ui_hit_test.h"

namespace zed {

class Button;
class SdlInputSource;

class Input : public EngineSystem {
 public:
  using KeyCode = KeyBindings::KeyCode;
  using Callback = std::function<void()>;

  // `windowed`: also pump SDL's events and open gamepads (SDL's video is initialised by the renderer).
  explicit Input(bool windowed = false);
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The live input system, or nullptr.
  static Input* Get() { return current_; }
  static bool IsKnownKeyName(std::string_view name);

  void BeginFrame() override;

  // Keys. An unknown name logs an error and reads as up.
  bool GetKey(std::string_view name) const;      // held
  bool GetKeyDown(std::string_view name) const;  // went down in this frame's input phase
  bool GetKeyUp(std::string_view name) const;    // went up in this frame's input phase

  // Queued for the next input phase. An unknown key name logs an error, queues nothing and returns false.
  bool InjectKey(std::string keyName, bool down);
  void InjectPointer(float screenX, float screenY, bool down);

  // Clicks the button of that name through the same hit test as a finger: down and up at its centre, handled
  // at the next input phase. Among objects sharing the name, the one active in the hierarchy (and enabled, if
  // any) is taken. When no finger could press it, nothing is queued and the reason says why.
  PressResult PressButtonNamed(std::string_view name);

  // When the key goes down, `target` is resolved and, if a finger could press it, clicked at once. Bindings
  // belong to the scene that made them: scene builders clear them first. A target must not change bindings.
  bool BindKey(std::string keyName, KeyBindings::Target target);
  void ClearBindings() { bindings_.Clear(); }

  // Window events, run during the input phase in the order they arrive.
  std::vector<Callback> onQuit;
  std::vector<Callback> onResized;
  std::vector<Callback> onFocusLost;

 private:
  friend class SdlInputSource;

  enum class EventKind { Key, Pointer, Quit, Resized, FocusLost };
  struct Event {
    EventKind kind = EventKind::Key;
    bool down = false;
    KeyCode key = 0;
    int64_t pointer = 0;
    float x = 0, y = 0;  // screen pixels
  };
  // A pointer holding a button down.
  struct Hold {
    int64_t pointer;
    ObjectRef object;
    Button* button;
  };
  static constexpr int64_t kInjectedPointer = -2;

  static KeyCode KeyFromName(std::string_view name);
  void Queue(const Event& event) { pending_.push_back(event); }
  void Handle(const Event& event);
  void HandleKey(KeyCode key, bool down);
  void HandlePointer(int64_t pointer, float screenX, float screenY, bool down);
  // Releases every key and pointer without clicking (the window lost the focus).
  void ReleaseAll();
  Button* TakeHold(int64_t pointer);
  static void Run(const std::vector<Callback>& callbacks);
  static bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    for (KeyCode k : keys)
      if (k == key) return true;
    return false;
  }

  static inline Input* current_ = nullptr;
  std::unique_ptr<SdlInputSource> source_;
  std::vector<Event> pending_;
  std::vector<Event> handling_;
  std::vector<KeyCode> held_, down_, up_;
  std::vector<Hold> holds_;
  KeyBindings bindings_;
};

}  // namespace zed
