#pragma once
// The base of every behaviour attached to a scene object.
//
// Hooks, all optional:
// - Awake: once, the first time the object is active in the hierarchy (the creation hook).
// - OnEnable / OnDisable: each time the component becomes active and enabled, and stops being so.
// - Start: once, before the first Update (the first-frame hook); deferred to the next first-frame phase.
// - Update: once a frame while active and enabled.
// - OnPreRender: once a frame, before the picture is drawn.
// - OnTriggerStay2D: every physics step, for every collider still overlapping this object's trigger.
// - OnApplicationQuit: when the app quits.
// - OnDestroy: when the object is freed at the end of the frame it was destroyed in.
// - Describe: adds this component's state to the script driver's dump.
#include <nlohmann/json_fwd.hpp>

#include "platform/routine.h"

namespace zed {

class GameObject;
class Collider2D;

class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRoutineRunning(RoutineId id) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnPreRender() {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}
  virtual void Describe(nlohmann::json& /*dump*/) const {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not run since
  bool started_ = false;
  bool startQueued_ = false;
};

}  // namespace zed
