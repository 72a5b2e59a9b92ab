#pragma once
// Internal to the platform layer: turns SDL events into the input system's queued events and keeps the
// connected gamepads open. Not for game code (it includes SDL).

// Test binaries see SDL only through the system include path.
#if __has_include(<SDL.h>)
#include <SDL.h>
#else
#include <SDL2/SDL.h>
#endif

#include <cstdint>
#include <vector>

namespace zed {

class Input;

class SdlInputSource {
 public:
  explicit SdlInputSource(Input& input) : input_(input) {}
  // Closes the gamepads, and the gamepad subsystem when OpenDevices opened it.
  ~SdlInputSource();
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  // Starts SDL's gamepad subsystem; connected gamepads then announce themselves as added devices.
  void OpenDevices();
  // Queues every pending SDL event.
  void Pump();
  void HandleEvent(const SDL_Event& event);

 private:
  void QueueKey(SDL_Keycode key, bool down);
  void QueuePointer(int64_t pointer, float screenX, float screenY, bool down);
  void QueueMouse(const SDL_MouseButtonEvent& button);
  void QueueWindowEvent(const SDL_WindowEvent& window);
  void OpenGamepad(int deviceIndex);
  void CloseGamepad(SDL_JoystickID instance);

  Input& input_;
  std::vector<SDL_GameController*> gamepads_;
  bool subsystemOpen_ = false;
};

}  // namespace zed
