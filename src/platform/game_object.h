#pragma once
// A scene object: name, tag, layer, own active flag, a transform (local position, local scale, z rotation in
// degrees; world values derived through the parents), children it owns, and components it owns.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/vector.h"

namespace zed {

class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  int layer = 0;

  uint64_t id() const { return id_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activation is immediate: creation and enable hooks run inside this call.
  void SetActive(bool active);
  // Destroyed objects are detached at once and freed at the end of the frame.
  bool destroyed() const { return destroyed_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return children_[i].get(); }
  // The direct child with that name; a path "a/b" walks down one name per step. Inactive children count.
  GameObject* FindChild(std::string_view path) const;
  // Moves this object under `parent` (nullptr: to the scene root), keeping its world position if asked.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  GameObject* root();

  // Transform.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  float localRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  Vector3 lossyScale() const;
  // Negates the x of the local scale: the sign of the x scale is the facing.
  void FlipX() { localScale_.x = -localScale_.x; }
  // Maps a point from this object's local space into the world.
  Vector3 TransformPoint(Vector3 local) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object's or, depth first, a descendant's (inactive ones included when asked).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf_) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component* component(std::size_t i) const { return components_[i].get(); }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> DetachChild(GameObject* child);

  uint64_t id_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  float rotation_ = 0;
};

// A reference that notices when its object has been destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT: implicit on purpose, a ref is made from an object
  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  uint64_t id_ = 0;
  GameObject* object_ = nullptr;
};

}  // namespace zed
