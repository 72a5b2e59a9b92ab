/*
 * Keeps the tree of scene objects and derives world values from local ones by walking up the
 * parents. Each parent owns its children, and the engine owns the roots, so moving an object means
 * moving its unique_ptr from one list to another. Changes to the active flag, the parent or the
 * components end in the engine's RefreshActivation, which may run hooks before the call returns.
 * ObjectRef checks an object's id with the engine before giving out its pointer.
 */
#include "platform/game_object.h"

#include <cmath>

#include "platform/engine.h"

namespace zed {
namespace {

// Ids start at 1, which leaves 0 for an ObjectRef without an object.
uint64_t gNextObjectId = 1;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns x towards y: (1, 0) by 90 degrees becomes (0, 1), up to rounding. z passes through.
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)), id_(gNextObjectId++) {}

GameObject::~GameObject() {
  // Children first, then own components, so a component's teardown still finds its object whole.
  children_.clear();
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (Engine::Exists()) Engine::Get().RefreshActivation(this);
}

// For "a/b" the first pass finds child a and leaves "b", and the second searches a's children.
// Among equal names the first child wins; an empty path gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name == step) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      children_.erase(it);
      owned->parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  // Read before detaching, because both values are worked out through the old parent.
  Vector3 world = position();
  float worldRot = rotation();
  Engine& e = Engine::Get();
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->DetachChild(this);
  } else {
    for (auto it = e.roots_.begin(); it != e.roots_.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        e.roots_.erase(it);
        break;
      }
  }
  if (!self) return;  // not in the scene (being destroyed)
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    e.roots_.push_back(std::move(self));
  }
  // Must follow the change of parent_, since both setters convert through the current parent. The
  // local scale is left as it was.
  if (worldPositionStays) {
    SetPosition(world);
    SetRotation(worldRot);
  }
  e.RefreshActivation(this);
}

Vector3 GameObject::lossyScale() const {
  Vector3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

float GameObject::rotation() const {
  float r = rotation_;
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->rotation_;
  return r;
}

// Under a parent turned 30 degrees, a world rotation of 90 is stored as 60.
void GameObject::SetRotation(float worldDegrees) { rotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f); }

// Scales, then rotates, then moves, and repeats that in each parent. With scale 2, rotation 90 and
// local position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and then (5, 2).
Vector3 GameObject::TransformPoint(Vector3 local) const {
  Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vector3 p = Rotate(scaled, rotation_) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  // Invert the parent's transform: translate, unrotate, unscale.
  Vector3 origin = parent_->position();
  Vector3 d = Rotate(world - origin, -parent_->rotation());
  Vector3 s = parent_->lossyScale();
  // An axis scaled to zero cannot be divided out: x and y fall back to 0, z to the unscaled
  // offset.
  localPosition_ = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : d.z};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Set before the refresh, so that hooks run by it can reach their object.
  component->object_ = this;
  components_.push_back(std::move(component));
  if (Engine::Exists()) Engine::Get().RefreshActivation(this);
}

ObjectRef::ObjectRef(GameObject* object) : id_(object ? object->id() : 0), object_(object) {}

GameObject* ObjectRef::get() const {
  // Asks by id and never reads through object_, which may point to freed memory or to a newer
  // object at the same address.
  if (!object_ || !Engine::Exists() || !Engine::Get().IsAlive(id_)) return nullptr;
  return object_;
}

}  // namespace zed
