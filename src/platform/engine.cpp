/*
 * Owns the scene objects and subsystems and drives them through the frame. Creating, enabling or
 * destroying objects leads to RefreshActivation, which runs the activation hooks and queues Start;
 * RunFrame then works through that queue before the Updates. Building inside a BuildScope holds
 * activation back until the outermost scope closes. Destroy unlinks an object at once but parks
 * its memory until FreeDestroyed, so pointers held during a frame survive until then. Scene
 * changes requested with LoadScene wait until the frame is over.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/frame_clock.h"
#include "platform/log.h"

namespace zed {

Engine::Engine() {
  assert(current_ == nullptr && "one engine at a time");
  current_ = this;
  Time::delta_ = 0;
  Time::time_ = 0;
  Time::frame_ = 0;
  startQueue_.reserve(512);
  frameSnapshot_.reserve(1024);
}

Engine::~Engine() {
  // Objects go first: their components still reach the scheduler and the subsystems while they are torn down.
  for (auto& o : destroyed_) o.reset();
  destroyed_.clear();
  while (!roots_.empty()) {
    // Taken out of roots_ before it is destroyed, so code run by its teardown does not meet a
    // half-destroyed entry there.
    std::unique_ptr<GameObject> last = std::move(roots_.back());
    roots_.pop_back();
    last.reset();
  }
  systems_.clear();
  // Cleared last, because component destructors and subsystems may still ask for the engine.
  current_ = nullptr;
}

Engine& Engine::Get() {
  assert(current_ && "no engine");
  return *current_;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("no scene named " + std::string(name));
    return;
  }
  // Only the request is stored, so a second call in the same frame replaces the first.
  pendingScene_ = std::string(name);
}

void Engine::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) throw std::invalid_argument("no scene named " + std::string(name));
  PerformSceneLoad(std::string(name));
}

void Engine::PerformSceneLoad(const std::string& name) {
  // Gathered first because Destroy erases from roots_, which would break a loop over it.
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->kept_) doomed.push_back(r.get());
  for (GameObject* o : doomed) Destroy(o);
  // The old scene is freed before the builder runs, so its OnDestroy hooks come before any hook of
  // the new one.
  FreeDestroyed();
  sceneName_ = name;
  auto it = scenes_.find(name);
  BuildScope scope(*this);
  it->second();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  // The flag goes on the root, since scene loading looks only at roots; keeping a child therefore
  // keeps its whole tree.
  if (object) object->root()->kept_ = true;
}

// ---- objects ----

void Engine::Register(GameObject* object) {
  live_[object->id()] = object;
  if (buildDepth_ > 0) pendingActivation_.push_back(object);
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = owned.get();
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  Register(raw);
  // Does nothing while a build scope is open; Register has then queued the object for the end of
  // that scope.
  RefreshActivation(raw);
  return raw;
}

GameObject* Engine::Instantiate(const Template& temp, Vector3 position, GameObject* parent) {
  GameObject* object = nullptr;
  {
    // The scope ends after the parent and position are set, so unless an outer scope is open,
    // Awake sees the final placement before this call returns.
    BuildScope scope(*this);
    object = temp();
    if (!object) return nullptr;
    if (parent) object->SetParent(parent, false);
    object->SetPosition(position);
  }
  return object;
}

Engine::BuildScope::~BuildScope() {
  if (--engine_.buildDepth_ > 0) return;
  // Creation hooks of everything built run before any first-frame hook, in the order it was created.
  std::vector<GameObject*> built;
  // Swapped out because the hooks may build more objects, which opens new scopes and fills the
  // pending list again.
  built.swap(engine_.pendingActivation_);
  // An object whose parent is also in this batch is skipped, as refreshing the parent covers its
  // subtree. If A and its child B were both built, only A is refreshed here.
  for (GameObject* o : built)
    if (engine_.IsAlive(o->id()) && (!o->parent() || !engine_.IsAlive(o->parent()->id()) ||
                                     std::find(built.begin(), built.end(), o->parent()) == built.end()))
      engine_.RefreshActivation(o);
}

GameObject* Engine::FindLive(uint64_t id) const {
  auto it = live_.find(id);
  return it == live_.end() ? nullptr : it->second;
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  bool wasActive = object->activeInHierarchy();
  // Mark the whole subtree first, so no lookup or hook finds any of it from here on.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    live_.erase(o->id());
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  // Runs while the object is still linked to its parent, so disable hooks can still walk up the
  // hierarchy.
  if (wasActive) RefreshActivation(object);
  std::unique_ptr<GameObject> owned;
  if (object->parent_) {
    owned = object->parent_->DetachChild(object);
  } else {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it != roots_.end()) {
      owned = std::move(*it);
      roots_.erase(it);
    }
  }
  // Ownership moves here instead of ending, so callers further up the stack can still hold the
  // pointer.
  if (owned) destroyed_.push_back(std::move(owned));
}

void Engine::FreeDestroyed() {
  // OnDestroy may destroy further objects; those land in the emptied list and are handled by
  // another round.
  while (!destroyed_.empty()) {
    std::vector<std::unique_ptr<GameObject>> batch;
    batch.swap(destroyed_);
    for (auto& o : batch) {
      std::vector<Component*> comps;
      CollectComponents(o.get(), comps);
      for (Component* c : comps) c->OnDestroy();
    }
    // Memory goes only after the hooks of the whole batch have run, so one dying object can still
    // read another from the same batch.
    batch.clear();
  }
}

// ---- activation ----

void Engine::CollectComponents(GameObject* top, std::vector<Component*>& out) const {
  for (auto& c : top->components_) out.push_back(c.get());
  for (auto& ch : top->children_) CollectComponents(ch.get(), out);
}

void Engine::RefreshActivation(GameObject* top) {
  if (buildDepth_ > 0) return;
  // Hooks can re-enter this method, so each nesting depth works on its own list, reused between
  // calls to save allocations.
  if (activationScratch_.size() <= activationDepth_) activationScratch_.emplace_back();
  std::vector<Component*>& comps = activationScratch_[activationDepth_];
  ++activationDepth_;
  comps.clear();
  CollectComponents(top, comps);
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i];
    GameObject* o = c->object_;
    // Read afresh for each component, since the hook of an earlier one may have switched the
    // object off.
    bool active = o->activeInHierarchy();
    if (active) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Activity is tested again because Awake may have deactivated the object. Flags are set
      // before their hooks, so a nested refresh does not call the same hook twice.
      if (c->enabled_ && !c->enableCalled_ && o->activeInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
      } else if (!c->enabled_ && c->enableCalled_) {
        // Switched off on an active object: its routines go on, as they do in a disabled component.
        c->enableCalled_ = false;
        c->OnDisable();
      }
      if (c->enabled_ && !c->started_) QueueStart(c);
    } else {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
      // Tested again because OnDisable may have reactivated the object; its routines then go on.
      if (!o->activeInHierarchy()) routines_.StopAll(c);
    }
  }
  --activationDepth_;
}

void Engine::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.push_back(c);
}

void Engine::ForgetComponent(Component* c) {
  // Entries are nulled, not erased, so loops that are walking these lists by index keep their
  // place.
  if (c->startQueued_) std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
  std::replace(frameSnapshot_.begin(), frameSnapshot_.end(), c, static_cast<Component*>(nullptr));
}

// ---- lookups ----

bool Engine::WalkFrom(GameObject* o, const std::function<bool(GameObject*)>& visit, bool activeOnly) const {
  if (activeOnly && (!o->activeSelf_ || o->destroyed_)) return true;  // an inactive object hides its subtree
  // A false from the visitor ends the whole walk, not just this branch.
  if (!visit(o)) return false;
  for (auto& c : o->children_)
    if (!WalkFrom(c.get(), visit, activeOnly)) return false;
  return true;
}

void Engine::WalkTree(const std::function<bool(GameObject*)>& visit, bool activeOnly) const {
  // Plain recursion: the walk runs every frame and must not allocate.
  for (auto& r : roots_)
    if (!WalkFrom(r.get(), visit, activeOnly)) return;
}

void Engine::Walk(const std::function<bool(GameObject*)>& visit) const { WalkTree(visit, true); }

void Engine::WalkAll(const std::function<bool(GameObject*)>& visit) const { WalkTree(visit, false); }

GameObject* Engine::FindFirst(const std::function<bool(const GameObject*)>& match) const {
  GameObject* found = nullptr;
  Walk([&](GameObject* o) {
    if (match(o)) found = o;
    // Stops at the first match, which is the earliest in depth-first order from the first root.
    return !found;
  });
  return found;
}

GameObject* Engine::Find(std::string_view name) const {
  return FindFirst([name](const GameObject* o) { return o->name == name; });
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  return FindFirst([tag](const GameObject* o) { return o->tag == tag; });
}

// ---- the frame ----

void Engine::RunFrame(float dt) {
  inFrame_ = true;
  Time::delta_ = dt;
  Time::time_ += dt;
  ++Time::frame_;

  for (auto& s : systems_) s->BeginFrame();

  fixedAccumulator_ += dt;
  // The remainder carries over to the next frame. If the step were 0.02, a dt of 0.05 would run
  // two steps and leave 0.01.
  while (fixedAccumulator_ >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    for (auto& s : systems_) s->FixedStep(kFixedStep);
  }

  // First-frame hooks due now; hooks queued while these run wait for the next frame's phase.
  std::size_t due = startQueue_.size();
  for (std::size_t i = 0; i < due; ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    if (!c->isActiveAndEnabled()) {
      c->startQueued_ = false;  // queued again when it is next enabled
      startQueue_[i] = nullptr;
      continue;
    }
    c->startQueued_ = false;
    startQueue_[i] = nullptr;
    if (!c->started_) {
      // Set before the hook, so a refresh caused by Start itself does not queue the component
      // again.
      c->started_ = true;
      c->Start();
    }
  }
  // Compacted only after the loop, as erasing earlier would shift the indexes; entries queued
  // meanwhile remain.
  std::erase(startQueue_, static_cast<Component*>(nullptr));

  // Per-frame hooks of components that have had their first frame.
  frameSnapshot_.clear();
  // The hooks may create or destroy objects, so they run over a snapshot. New components wait for
  // the next frame, and ForgetComponent nulls the freed ones.
  Walk([&](GameObject* o) {
    for (auto& c : o->components_) frameSnapshot_.push_back(c.get());
    return true;
  });
  for (std::size_t i = 0; i < frameSnapshot_.size(); ++i) {
    Component* c = frameSnapshot_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
  }

  // Routines resume after every Update and before OnPreRender, so what they change is still in
  // this frame's picture.
  routines_.ResumeDue();

  for (std::size_t i = 0; i < frameSnapshot_.size(); ++i) {
    Component* c = frameSnapshot_[i];
    // Checked again, since an Update or a routine may have disabled the component after the
    // snapshot was taken.
    if (c && c->started_ && c->isActiveAndEnabled()) c->OnPreRender();
  }
  frameSnapshot_.clear();

  if (renderEnabled_)
    for (auto& s : systems_) s->Render();

  FreeDestroyed();
  for (auto& s : systems_) s->EndFrame();
  inFrame_ = false;

  if (!pendingScene_.empty()) {
    std::string name;
    // The request is cleared before loading, so a builder that itself calls LoadScene leaves a new
    // request for the end of the next frame.
    name.swap(pendingScene_);
    PerformSceneLoad(name);
  }
}

void Engine::RenderNow() {
  frameSnapshot_.clear();
  for (auto& s : systems_) s->Render();
}

void Engine::Quit() {
  if (quitDone_) return;
  // Set before the hooks, so one that calls Quit returns at once and no hook runs twice.
  quitDone_ = true;
  quitRequested_ = true;
  std::vector<Component*> comps;
  // Collected up front because a hook may change the object tree during the loop.
  for (auto& r : roots_) CollectComponents(r.get(), comps);
  for (Component* c : comps) c->OnApplicationQuit();
}

}  // namespace zed
