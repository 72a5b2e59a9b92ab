/*
 * Links a component to the engine: changes of the enabled flag go through its activation pass, and
 * coroutines go to its scheduler with the component as owner.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace zed {

Component::~Component() {
  if (Engine::Exists()) {
    // Drops the routines and queue entries that refer to this component, so the frame loops do not
    // reach a freed pointer.
    Engine::Get().routines().StopAll(this);
    Engine::Get().ForgetComponent(this);
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ && Engine::Exists()) Engine::Get().RefreshActivation(object_);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineId Component::StartCoroutine(Routine routine) {
  // Like any engine, a routine cannot start on an inactive object.
  if (!object_ || !object_->activeInHierarchy()) return {};
  // Only the object's activity counts, so a disabled component on an active object can still start
  // one.
  return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Engine::Get().routines().Stop(id); }
void Component::StopAllCoroutines() { Engine::Get().routines().StopAll(this); }
bool Component::IsRoutineRunning(RoutineId id) const { return Engine::Get().routines().IsRunning(id); }

}  // namespace zed
