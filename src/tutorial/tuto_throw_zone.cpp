/*
 * Start finds the camera's shaker once and gives it the camera's resting position; ThrowZombie
 * then plays out a whole hit in a single call, leaving the destruction to a coroutine.
 */
#include "tutorial/tuto_throw_zone.h"

#include "audio/audio_manager.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/rigidbody2d.h"
#include "run/shake_camera.h"

namespace zed {
namespace {

constexpr float kShakeAmount = 0.03f;
constexpr float kShakeDuration = 0.15f;

}  // namespace

void TutoThrowZone::Start() {
  GameObject* camera = Engine::Get().FindWithTag("MainCamera");
  shakeCamera = camera ? camera->GetComponent<ShakeCamera>() : nullptr;
  if (shakeCamera) shakeCamera->SetInitialPosition(camera->position());
}

void TutoThrowZone::ThrowZombie(Collider2D* collider) {
  GameObject* zombie = collider->gameObject();
  // Comes first, so a further press cannot strike the same zombie during the half second it still
  // exists.
  collider->SetEnabled(false);
  // The sign comes from side_: on the left, a draw of 1100 becomes -1100.
  float a = static_cast<float>(side_ * Random::Range(1000, 1200));
  float b = static_cast<float>(Random::Range(600, 1200));
  float t = static_cast<float>(side_ * Random::Range(200, 400));
  if (AudioManager::instance) AudioManager::instance->PlayRandomDamageSound();
  if (shakeCamera) StartCoroutine(shakeCamera->Shake(kShakeAmount, kShakeDuration));
  if (auto* body = zombie->GetComponent<Rigidbody2D>()) {
    body->AddForce({a, b});
    body->AddTorque(t);
  }
  StartCoroutine(DeleteZombie(zombie));
}

Routine TutoThrowZone::DeleteZombie(GameObject* zombie) {
  // The zombie may be gone before the wait ends, so it is looked up again afterwards.
  ObjectRef ref(zombie);
  co_await Wait(0.5f);
  if (GameObject* z = ref.get()) Engine::Get().Destroy(z);
}

}  // namespace zed
