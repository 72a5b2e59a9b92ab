#pragma once
// The engine: the scene, the frame loop and its phases, scene loading by name, templates, and the subsystems.
//
// One frame, in order: input events, fixed physics steps (50 Hz) with trigger-stay callbacks, due first-frame
// hooks, per-frame hooks, routines, pre-render hooks, render, deferred destroys, then a requested scene load.
//
// There is one engine at a time, reached through Engine::Get(); game code uses the static helpers below.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine_system.h"
#include "platform/game_object.h"
#include "platform/routine_scheduler.h"

namespace zed {

// A template builds one object (with its children and components) and returns it.
using Template = std::function<GameObject*()>;
// A scene builder creates the scene's objects.
using SceneBuilder = std::function<void()>;

class Engine {
 public:
  static constexpr float kFixedStep = 1.0f / 50.0f;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists() { return current_ != nullptr; }

  // Subsystems, owned by the engine. Looked up by type.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systemIndex_[std::type_index(typeid(T))] = raw;
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Loads at the end of the current frame: destroys every object not kept, then builds the new scene.
  void LoadScene(std::string_view name);
  // Loads at once (app start and tests): must not be called from inside a hook.
  void LoadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // Keeps the object's root across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds an instance from a template, moves it to `position` and (optionally) under `parent`, then runs its
  // creation and enable hooks.
  GameObject* Instantiate(const Template& temp, Vector3 position, GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  bool IsAlive(uint64_t id) const { return live_.contains(id); }
  GameObject* FindLive(uint64_t id) const;

  // Lookups over active objects in hierarchy order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    Walk([&](GameObject* o) {
      if (!found) found = o->GetComponent<T>();
      return !found;
    });
    return found;
  }
  // Every object, inactive ones included, in hierarchy order; `visit` returns false to stop.
  void WalkAll(const std::function<bool(GameObject*)>& visit) const;

  std::size_t rootCount() const { return roots_.size(); }
  GameObject* root(std::size_t i) const { return roots_[i].get(); }

  // The frame loop.
  void RunFrame(float dt);
  void SetRenderEnabled(bool render) { renderEnabled_ = render; }
  // Draws the current state without running a frame (for screenshots).
  void RenderNow();
  // Runs every quit hook once.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  RoutineScheduler& routines() { return routines_; }

  // Scene building suspends creation and enable hooks until the outermost build ends.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

 private:
  friend class GameObject;
  friend class Component;
  friend class ObjectRef;

  // Runs creation/enable hooks of newly active components and disable hooks (and routine stops) of newly
  // inactive ones in the subtree of `top`.
  void RefreshActivation(GameObject* top);
  void CollectComponents(GameObject* top, std::vector<Component*>& out) const;
  void QueueStart(Component* c);
  void ForgetComponent(Component* c);
  void Walk(const std::function<bool(GameObject*)>& visit) const;  // active objects only
  void WalkTree(const std::function<bool(GameObject*)>& visit, bool activeOnly) const;
  bool WalkFrom(GameObject* o, const std::function<bool(GameObject*)>& visit, bool activeOnly) const;
  GameObject* FindFirst(const std::function<bool(const GameObject*)>& match) const;
  void FreeDestroyed();
  void PerformSceneLoad(const std::string& name);
  void Register(GameObject* object);

  static inline Engine* current_ = nullptr;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> destroyed_;
  std::unordered_map<uint64_t, GameObject*> live_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> frameSnapshot_;
  std::deque<std::vector<Component*>> activationScratch_;  // one list per nesting depth; a deque keeps them in place
  std::size_t activationDepth_ = 0;
  std::vector<GameObject*> pendingActivation_;
  int buildDepth_ = 0;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string sceneName_;
  std::string pendingScene_;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
  RoutineScheduler routines_;

  float fixedAccumulator_ = 0;
  bool renderEnabled_ = true;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool inFrame_ = false;
};

}  // namespace zed
