/*
 * Applies a strike to the zombie it hit. An ordinary zombie, or an armoured one without its
 * helmet, is pushed away and given to EnemyManager, which takes it off the field and later back to
 * its pool; an armoured one still wearing its helmet loses only that and stays. Both zones run the
 * same code, with side_ mirroring the push, and they share one list of flying helmets.
 */
#include "combat/throw_zone.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombie.h"
#include "platform/box_collider2d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "run/game_manager.h"
#include "run/shake_camera.h"

namespace zed {

namespace {

constexpr float kShakeAmount = 0.035f;
constexpr float kShakeDuration = 0.15f;
constexpr float kHelmetLife = 0.5f;
constexpr float kHelmetRise = 0.3f;

void PlayDamageSound() {
  if (GameManager::instance && GameManager::instance->listenSfx && AudioManager::instance)
    AudioManager::instance->PlayRandomDamageSound();
}

void Push(GameObject* object, Vector2 force, float torque) {
  // An object without a rigid body is left unpushed.
  if (auto* body = object->GetComponent<Rigidbody2D>()) {
    body->AddForce(force);
    body->AddTorque(torque);
  }
}

}  // namespace

void ThrowZone::Start() {
  GameObject* camera = Engine::Get().FindWithTag("MainCamera");
  shakeCamera = camera ? camera->GetComponent<ShakeCamera>() : nullptr;
}

ThrowZone::Throw ThrowZone::DrawThrow() const {
  // The side mirrors the horizontal force and the spin but not the lift: a draw of 1100, 800 and
  // 300 gives (1100, 800) with torque 300 on the right, and (-1100, 800) with torque -300 on the
  // left.
  Throw t;
  t.force.x = static_cast<float>(side_ * Random::Range(1000, 1200));
  t.force.y = static_cast<float>(Random::Range(600, 1200));
  t.torque = static_cast<float>(side_ * Random::Range(200, 400));
  return t;
}

void ThrowZone::Shake() {
  if (shakeCamera) StartCoroutine(shakeCamera->Shake(kShakeAmount, kShakeDuration));
}

void ThrowZone::ThrowZombie(Collider2D* collider) {
  GameObject* object = collider ? collider->gameObject() : nullptr;
  Zombie* z = object ? object->GetComponent<Zombie>() : nullptr;
  if (!z) return;
  auto* box = object->GetComponent<BoxCollider2D>();

  if (z->name != "ArmorZombie") {
    // Switched off so that the flying zombie cannot be struck again; EnemyManager switches it on
    // when the zombie is next taken from the pool.
    if (box) box->SetEnabled(false);
    z->hp -= 1;
    const Throw t = DrawThrow();
    PlayDamageSound();
    Shake();
    Push(object, t.force, t.torque);
    // Takes the zombie off the field list now, before Player advances the turn, so the advance
    // does not move it.
    if (EnemyManager::instance) EnemyManager::instance->RemoveZombie(object);
    return;
  }

  const Throw t = DrawThrow();
  Shake();
  // The value before the strike picks the case: an armoured zombie enters with 2, so the first
  // strike takes 2 to 1 and the helmet, and the second takes 1 to 0 and throws it.
  const int hpBefore = z->hp;
  z->hp -= 1;
  if (hpBefore == 1) {
    // The helmet is already off: this strike throws the zombie like any other.
    if (box) box->SetEnabled(false);
    PlayDamageSound();
    Push(object, t.force, t.torque);
    if (EnemyManager::instance) EnemyManager::instance->RemoveZombie(object);
  } else if (hpBefore == 2) {
    // First strike: the helmet flies off in the zombie's place; the zombie keeps its slot and its collider.
    PlayDamageSound();
    EnemyManager* enemies = EnemyManager::instance;
    if (!enemies) return;
    if (GameObject* helmet = Engine::Get().Instantiate(enemies->armorHelmetTemplate, {0, 0, 0})) {
      const Vector3 p = object->position();
      helmet->SetPosition({p.x, p.y + kHelmetRise, p.z});
      Push(helmet, t.force, t.torque);
      // Drops references to helmets already destroyed, so the list does not grow over a long run.
      std::erase_if(helmets_, [](const ObjectRef& ref) { return !ref; });
      helmets_.push_back(helmet);
      StartCoroutine(DestroyHelmet(helmet));
    }
    // Without its helmet the zombie looks like an ordinary one; EnemyManager gives the armoured
    // sprite back when it recycles the zombie.
    if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = enemies->spriteZombie1;
  }
}

Routine ThrowZone::DestroyHelmet(GameObject* helmet) {
  // Held as a reference across the wait, since the helmet may be destroyed by other means before
  // the time is up.
  ObjectRef ref(helmet);
  co_await Wait(kHelmetLife);
  if (GameObject* h = ref.get()) Engine::Get().Destroy(h);
}

void ThrowZone::Describe(nlohmann::json& dump) const {
  const Vector3 p = gameObject()->position();
  dump["zones"][side_ > 0 ? "right" : "left"] = {p.x, p.y};
}

int ThrowZone::LiveHelmetCount() {
  return static_cast<int>(std::count_if(helmets_.begin(), helmets_.end(), [](const ObjectRef& ref) { return bool(ref); }));
}

}  // namespace zed
