/*
 * Turns queued key, pointer and window events into key state, button clicks and callbacks. Events
 * from injection wait in a queue until BeginFrame, which forgets the last phase's downs and ups,
 * pumps the device source if there is one, and handles the batch in order. Keys click the button
 * they are bound to, while pointers click on release, through a list of holds that pairs each down
 * with its up. Queries by key name read the state this leaves behind.
 */
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl_input_source.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"

namespace zed {

Input::Input(bool windowed) {
  assert(current_ == nullptr && "one input system at a time");
  current_ = this;
  pending_.reserve(64);
  handling_.reserve(64);
  held_.reserve(16);
  down_.reserve(16);
  up_.reserve(16);
  holds_.reserve(8);
  if (windowed) {
    source_ = std::make_unique<SdlInputSource>(*this);
    source_->OpenDevices();
  }
}

Input::~Input() {
  // The source was built with a reference to this object, so it goes first, while the other
  // members still exist.
  source_.reset();
  if (current_ == this) current_ = nullptr;
}

Input::KeyCode Input::KeyFromName(std::string_view name) {
  // SDL wants a terminated string; key names are short, so a stack copy avoids allocating.
  char buffer[64];
  // The terminator needs one of the 64 bytes, so 63 characters is the longest name accepted.
  if (name.empty() || name.size() >= sizeof buffer) return SDLK_UNKNOWN;
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = '\0';
  return SDL_GetKeyFromName(buffer);
}

bool Input::IsKnownKeyName(std::string_view name) { return KeyFromName(name) != SDLK_UNKNOWN; }

// ---- queries ----

namespace {

// Passes the key through unchanged, so callers still have to test for SDLK_UNKNOWN.
Input::KeyCode KnownKeyOrLog(std::string_view name, Input::KeyCode key) {
  if (key == SDLK_UNKNOWN) Log::Error("input: unknown key name \"" + std::string(name) + "\"");
  return key;
}

}  // namespace

bool Input::GetKey(std::string_view name) const {
  KeyCode key = KnownKeyOrLog(name, KeyFromName(name));
  return key != SDLK_UNKNOWN && Contains(held_, key);
}

bool Input::GetKeyDown(std::string_view name) const {
  KeyCode key = KnownKeyOrLog(name, KeyFromName(name));
  return key != SDLK_UNKNOWN && Contains(down_, key);
}

bool Input::GetKeyUp(std::string_view name) const {
  KeyCode key = KnownKeyOrLog(name, KeyFromName(name));
  return key != SDLK_UNKNOWN && Contains(up_, key);
}

// ---- injection ----

bool Input::InjectKey(std::string keyName, bool down) {
  KeyCode key = KnownKeyOrLog(keyName, KeyFromName(keyName));
  if (key == SDLK_UNKNOWN) return false;
  Queue({.kind = EventKind::Key, .down = down, .key = key});
  return true;
}

void Input::InjectPointer(float screenX, float screenY, bool down) {
  // Injected pointers share one id, which is how an injected up finds its down.
  Queue({.kind = EventKind::Pointer, .down = down, .pointer = kInjectedPointer, .x = screenX, .y = screenY});
}

PressResult Input::PressButtonNamed(std::string_view name) {
  // Rank the candidates: shown and enabled, then shown, then anything of that name.
  Button* best = nullptr;
  // Starts below the lowest rank so that even a hidden button, rank 0, is taken and the check
  // below can say why it fails. Ties keep the first in hierarchy order, and rank 2 ends the walk.
  int bestRank = -1;
  Engine::Get().WalkAll([&](GameObject* o) {
    if (o->name != name) return true;
    auto* button = o->GetComponent<Button>();
    if (!button) return true;
    int rank = o->activeInHierarchy() ? (button->enabled() ? 2 : 1) : 0;
    if (rank > bestRank) {
      best = button;
      bestRank = rank;
    }
    return bestRank < 2;
  });
  if (!best) return {false, "no button named " + std::string(name)};
  Vector2 centre;
  PressResult result = CheckFingerCanPress(*best, &centre);
  if (!result.ok) return result;
  // Both events are only queued here, so an ok result means the press is on its way; the click
  // comes when a later input phase handles the up.
  InjectPointer(centre.x, centre.y, true);
  InjectPointer(centre.x, centre.y, false);
  return result;
}

bool Input::BindKey(std::string keyName, KeyBindings::Target target) {
  KeyCode key = KnownKeyOrLog(keyName, KeyFromName(keyName));
  if (key == SDLK_UNKNOWN) return false;
  bindings_.Bind(key, std::move(target));
  return true;
}

// ---- the input phase ----

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  if (source_) source_->Pump();
  // Anything queued while these are handled (a click that presses another button) waits for the next phase.
  handling_.swap(pending_);
  for (const Event& event : handling_) Handle(event);
  // Keeps the storage, which the next swap gives back to pending_.
  handling_.clear();
}

void Input::Handle(const Event& event) {
  switch (event.kind) {
    case EventKind::Key: HandleKey(event.key, event.down); break;
    case EventKind::Pointer: HandlePointer(event.pointer, event.x, event.y, event.down); break;
    case EventKind::Quit: Run(onQuit); break;
    case EventKind::Resized: Run(onResized); break;
    case EventKind::FocusLost:
      ReleaseAll();
      Run(onFocusLost);
      break;
  }
}

// held_ lists a key once however often it is pressed, so a single up ends the hold, while down_
// gains an entry per press. State is updated before the click, so click handlers already see the
// key as down.
void Input::HandleKey(KeyCode key, bool down) {
  if (!down) {
    std::erase(held_, key);
    up_.push_back(key);
    return;
  }
  // Every press counts, even of a key another gamepad button already holds.
  if (!Contains(held_, key)) held_.push_back(key);
  down_.push_back(key);
  Button* target = bindings_.Resolve(key);
  if (target && CheckFingerCanPress(*target).ok) target->Click();
}

// A click needs down and up on the same button: pressing A, sliding to B and releasing clicks
// neither. The hold is taken off before Click, so the handler runs with that press already ended.
void Input::HandlePointer(int64_t pointer, float screenX, float screenY, bool down) {
  Vector2 canvas = CurrentCanvasMapping().ToCanvas(screenX, screenY);
  if (down) {
    TakeHold(pointer);  // a down without its up: the earlier press is dropped
    UiHit hit = HitTest(canvas.x, canvas.y);
    if (!hit.button || !hit.interactable) return;
    hit.button->pressed = true;
    holds_.push_back({pointer, ObjectRef(hit.button->gameObject()), hit.button});
    return;
  }
  Button* held = TakeHold(pointer);
  if (!held) return;
  UiHit hit = HitTest(canvas.x, canvas.y);
  if (hit.button == held && hit.interactable) held->Click();
}

// Ends the pointer's hold and returns its button, or nullptr if there was no hold or the object is
// gone. With two fingers on one button, lifting the first leaves pressed set and lifting the
// second clears it.
Button* Input::TakeHold(int64_t pointer) {
  auto it = std::find_if(holds_.begin(), holds_.end(), [pointer](const Hold& h) { return h.pointer == pointer; });
  if (it == holds_.end()) return nullptr;
  Button* button = it->object ? it->button : nullptr;  // its object may have been destroyed meanwhile
  holds_.erase(it);
  if (!button) return nullptr;
  bool stillHeld = std::any_of(holds_.begin(), holds_.end(), [button](const Hold& h) { return h.button == button; });
  if (!stillHeld) button->pressed = false;
  return button;
}

// Reports an up for each held key and drops the pointer holds without clicking. The loop ends
// because TakeHold erases the hold even when its button is gone.
void Input::ReleaseAll() {
  for (KeyCode key : held_) up_.push_back(key);
  held_.clear();
  while (!holds_.empty()) TakeHold(holds_.back().pointer);
}

void Input::Run(const std::vector<Callback>& callbacks) {
  // By index and by copy: a callback may add callbacks.
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    // Adding to the list can move its elements, so the running callback must not live inside it.
    // The size is read again each turn, so an added callback runs in this same pass.
    Callback callback = callbacks[i];
    if (callback) callback();
  }
}

}  // namespace zed
