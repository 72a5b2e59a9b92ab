/*
 * Drains SDL's event queue and translates it into the few event kinds that Input queues. Gamepad
 * buttons become keys, and fingers and the left mouse button become pointers in screen pixels, so
 * Input needs no device-specific handling. OpenDevices starts gamepad support; the pads themselves
 * are opened and closed by the device events that Pump receives. The list of open pads serves to
 * spot repeated announcements and to close what is left at the end.
 */
#include "platform/sdl_input_source.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"

namespace zed {
namespace {

SDL_Keycode GamepadKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return SDLK_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDLK_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_A: return SDLK_SPACE;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return SDLK_ESCAPE;
    default: return SDLK_UNKNOWN;
  }
}

// The phone's back key is the escape key; the keypad's enter is the main one.
SDL_Keycode NormalisedKey(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return SDLK_ESCAPE;
  if (key == SDLK_KP_ENTER) return SDLK_RETURN;
  return key;
}

}  // namespace

SdlInputSource::~SdlInputSource() {
  // After SDL_Quit the gamepads are already closed and freed.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
  // SDL counts the users of a subsystem, so this gives back the one reference OpenDevices took,
  // after the pads are closed.
  if (subsystemOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::OpenDevices() {
  if (subsystemOpen_) return;
  // On failure the flag stays false: keyboard and pointer events are still handled, and a later
  // call tries again.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Debug(std::string("input: no gamepad support: ") + SDL_GetError());
    return;
  }
  subsystemOpen_ = true;
  gamepads_.reserve(4);
}

void SdlInputSource::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlInputSource::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeats are dropped so that a held key gives one down event; down and up are
      // normalised alike so that they pair up.
      if (!e.key.repeat) QueueKey(NormalisedKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      QueueMouse(e.button);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      // SDL gives finger positions as fractions of the window: x 0.25 on a screen 1280 wide
      // becomes 320.
      QueuePointer(e.tfinger.fingerId, e.tfinger.x * Screen::width(), e.tfinger.y * Screen::height(),
                   e.type == SDL_FINGERDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here but an instance id in the removal event, so the two values
      // cannot be swapped or compared.
      OpenGamepad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseGamepad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (SDL_Keycode key = GamepadKey(e.cbutton.button); key != SDLK_UNKNOWN)
        QueueKey(key, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_WINDOWEVENT:
      QueueWindowEvent(e.window);
      break;
    case SDL_QUIT:
      input_.Queue({.kind = Input::EventKind::Quit});
      break;
    default:
      break;
  }
}

void SdlInputSource::QueueKey(SDL_Keycode key, bool down) {
  input_.Queue({.kind = Input::EventKind::Key, .down = down, .key = key});
}

void SdlInputSource::QueuePointer(int64_t pointer, float screenX, float screenY, bool down) {
  input_.Queue({.kind = Input::EventKind::Pointer, .down = down, .pointer = pointer, .x = screenX, .y = screenY});
}

void SdlInputSource::QueueMouse(const SDL_MouseButtonEvent& b) {
  // A touch also arrives as a mouse event; the finger event already carries it.
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  float x = static_cast<float>(b.x), y = static_cast<float>(b.y);
  // Mouse positions are in window points; the picture may have more pixels (high DPI).
  if (SDL_Window* window = SDL_GetWindowFromID(b.windowID)) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A window 1280 points wide on a screen of 2560 pixels turns x 100 into 200. The test avoids a
    // division by zero; without a window or a size the position stays unscaled.
    if (w > 0 && h > 0) {
      x *= static_cast<float>(Screen::width()) / w;
      y *= static_cast<float>(Screen::height()) / h;
    }
  }
  QueuePointer(SDL_MOUSE_TOUCHID, x, y, b.type == SDL_MOUSEBUTTONDOWN);
}

void SdlInputSource::QueueWindowEvent(const SDL_WindowEvent& w) {
  if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) input_.Queue({.kind = Input::EventKind::Resized});
  if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.Queue({.kind = Input::EventKind::FocusLost});
}

void SdlInputSource::OpenGamepad(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Debug(std::string("input: cannot open gamepad: ") + SDL_GetError());
    return;
  }
  // The same device may be announced twice (at start and as it connects); SDL hands back the same handle.
  if (std::find(gamepads_.begin(), gamepads_.end(), pad) != gamepads_.end()) {
    // Each successful open adds a reference, so the extra one is dropped here and a single close
    // in CloseGamepad is enough.
    SDL_GameControllerClose(pad);
    return;
  }
  gamepads_.push_back(pad);
  Log::Debug(std::string("input: gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
}

void SdlInputSource::CloseGamepad(SDL_JoystickID instance) {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance);
  auto it = std::find(gamepads_.begin(), gamepads_.end(), pad);
  // A device that was not opened here gives a null pad or one missing from the list, and its
  // removal is ignored.
  if (!pad || it == gamepads_.end()) return;
  SDL_GameControllerClose(pad);
  gamepads_.erase(it);
}

}  // namespace zed
