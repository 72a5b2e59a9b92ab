/*
 * Mirrors registered colliders and rigidbodies into a Box2D world and carries the results back to
 * their objects. Registration and layer changes only set bindingsDirty_ and matrixChanged_; Sync
 * applies them later in one go, before the world moves. FixedStep drives the rest, and leaves the
 * trigger hooks until last, when the world is unlocked and the objects already stand at their new
 * poses. Contacts are filtered during the step by a separate filter object, which reads the same
 * layer matrix through GetLayerCollision.
 */
#include "platform/physics2d.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics_contact_filter.h"
#include "platform/physics_convert.h"
#include "platform/rigidbody2d.h"

namespace zed {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool ValidLayer(int layer) { return LayerBit(layer) != 0; }

}  // namespace

// The filter is declared before the world, so it is built first and destroyed after the world that
// points to it.
Physics2D::Physics2D()
    : contactFilter_(std::make_unique<PhysicsContactFilter>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
  world_->SetContactFilter(contactFilter_.get());
  std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), kAllLayers);
  colliders_.reserve(256);
  bodies_.reserve(256);
  triggerPairs_.reserve(64);
}

Physics2D::~Physics2D() {
  // The world frees every body and fixture; components that outlive it become inert.
  for (Collider2D* c : colliders_) {
    c->physics_ = nullptr;
    c->host_ = nullptr;
    c->ownBody_ = nullptr;
    c->fixture_ = nullptr;
  }
  for (Rigidbody2D* b : bodies_) {
    b->physics_ = nullptr;
    b->body_ = nullptr;
  }
}

Physics2D* Physics2D::Get() { return Engine::Exists() ? Engine::Get().GetSystem<Physics2D>() : nullptr; }

Vector2 Physics2D::gravity() const { return FromB2(world_->GetGravity()); }

void Physics2D::SetGravity(Vector2 gravity) {
  if (!IsFinite(gravity)) {
    Log::Error("Physics2D: gravity must be finite; kept the old gravity");
    return;
  }
  world_->SetGravity(ToB2(gravity));
}

// Writes both rows so the matrix stays symmetric: turning off layers 3 and 5 clears bit 5 of row 3
// and bit 3 of row 5, and a lookup in either order agrees.
void Physics2D::SetLayerCollision(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("Physics2D: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must both be in 0..31; the layer matrix is unchanged");
    return;
  }
  if (collide) {
    layerMatrix_[a] |= LayerBit(b);
    layerMatrix_[b] |= LayerBit(a);
  } else {
    layerMatrix_[a] &= ~LayerBit(b);
    layerMatrix_[b] &= ~LayerBit(a);
  }
  // Contacts that already exist keep their old filtering until Sync refilters the fixtures.
  matrixChanged_ = true;
}

// Only the row index needs the range check: a bad b has an empty layer bit, so the result is
// false.
bool Physics2D::GetLayerCollision(int a, int b) const {
  return ValidLayer(a) && (layerMatrix_[a] & LayerBit(b)) != 0;
}

std::size_t Physics2D::bodyCount() const { return static_cast<std::size_t>(world_->GetBodyCount()); }

// ---- registration ----

void Physics2D::Register(Collider2D* collider) {
  colliders_.push_back(collider);
  bindingsDirty_ = true;
}

void Physics2D::Register(Rigidbody2D* body) {
  bodies_.push_back(body);
  bindingsDirty_ = true;
}

void Physics2D::Unregister(Collider2D* collider) {
  assert(!world_->IsLocked() && "colliders are destroyed outside the physics step");
  std::erase(colliders_, collider);
  collider->ReleaseFromWorld();
  collider->host_ = nullptr;
}

void Physics2D::Unregister(Rigidbody2D* body) {
  assert(!world_->IsLocked() && "rigidbodies are destroyed outside the physics step");
  std::erase(bodies_, body);
  // The body takes its fixtures with it; their colliders get bodies of their own at the next sync.
  for (Collider2D* c : colliders_)
    if (c->host_ == body) {
      c->host_ = nullptr;
      c->fixture_ = nullptr;
    }
  if (body->body_) world_->DestroyBody(body->body_);
  body->body_ = nullptr;
  bindingsDirty_ = true;
}

// Releases only colliders whose host changed; the others keep their fixtures and so their
// contacts.
void Physics2D::Rebind() {
  bindingsDirty_ = false;
  for (Collider2D* c : colliders_) {
    GameObject* object = c->gameObject();
    if (!object) continue;
    Rigidbody2D* body = object->GetComponent<Rigidbody2D>();
    // A rigidbody that is not registered with this system cannot host a collider here, so the
    // collider counts as having none.
    if (body && body->physics_ != this) body = nullptr;
    if (body == c->host_) continue;
    c->ReleaseFromWorld();
    c->host_ = body;
  }
}

// ---- sync and step ----

void Physics2D::Sync() {
  // Box2D does not allow bodies or fixtures to be changed while it is stepping.
  if (world_->IsLocked()) return;
  // Hosts are settled first, so that bodies and colliders sync against the right pairing.
  if (bindingsDirty_) Rebind();
  for (Rigidbody2D* b : bodies_) b->SyncToWorld();
  bool refiltered = false;
  // The |= runs every collider's sync; a short-circuiting || would skip the rest after the first
  // true.
  for (Collider2D* c : colliders_) refiltered |= c->SyncToWorld();
  if (matrixChanged_) {
    matrixChanged_ = false;
    for (Collider2D* c : colliders_)
      if (c->fixture_) c->fixture_->Refilter();
    refiltered = true;
  }
  // Mass comes after the colliders, because adding or removing fixtures can make Box2D recompute a
  // body's mass.
  for (Rigidbody2D* b : bodies_)
    if (b->massDirty_) b->ApplyMass();
  // Box2D pairs refiltered fixtures only after solving the next step, so a collider switched back on would meet
  // its partners a step late; pairing them now lets the coming step see them.
  if (refiltered) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

void Physics2D::FixedStep(float dt) {
  // Written as a negation so that a NaN step is rejected too, which dt <= 0 would let through.
  if (!(dt > 0)) return;
  // Must precede the forces, since a sync is what makes a new rigidbody's Box2D body.
  Sync();
  for (Rigidbody2D* b : bodies_) b->ApplyPendingForces();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* b : bodies_) b->WritePoseToObject();
  DispatchTriggerStay();
}

// ---- trigger stay ----

void Physics2D::CollectTriggerPairs() {
  triggerPairs_.clear();
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    b2Fixture* a = c->GetFixtureA();
    b2Fixture* b = c->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) continue;
    Collider2D* ca = PhysicsContactFilter::ColliderOf(*a);
    Collider2D* cb = PhysicsContactFilter::ColliderOf(*b);
    if (!ca || !cb) continue;
    // The sensor goes in the trigger slot. When both are sensors, fixture A takes it, and both
    // objects are still notified.
    triggerPairs_.push_back(a->IsSensor() ? TriggerPair{ca, cb} : TriggerPair{cb, ca});
  }
}

// Reads the components' current flags and layers, not those applied at the last sync, so a change
// made by one hook already counts for the next.
bool Physics2D::PairLive(const TriggerPair& pair) const {
  return pair.trigger->isActiveAndEnabled() && pair.other->isActiveAndEnabled() &&
         GetLayerCollision(pair.trigger->gameObject()->layer, pair.other->gameObject()->layer);
}

// Walks by index and asks for componentCount again on each pass, so a component added by a hook
// does not break the loop and is called as well.
void Physics2D::NotifyObject(const TriggerPair& pair, Collider2D* receiver, Collider2D* about) const {
  GameObject* object = receiver->gameObject();
  // A hook may switch either collider off or deactivate either object: check again before every call.
  for (std::size_t i = 0; i < object->componentCount(); ++i) {
    if (!PairLive(pair)) return;
    object->component(i)->OnTriggerStay2D(about);
  }
}

void Physics2D::DispatchTriggerStay() {
  // Pairs are collected first: hooks may cast, which syncs and may change Box2D's contact list.
  CollectTriggerPairs();
  for (const TriggerPair& pair : triggerPairs_) {
    NotifyObject(pair, pair.trigger, pair.other);
    NotifyObject(pair, pair.other, pair.trigger);
  }
}

}  // namespace zed
