/*
 * Keeps the game picture at 16:9 with black bars and shakes the camera around a stored position.
 * The viewport is fitted in Awake and again before rendering whenever the screen size has changed.
 */
#include "run/shake_camera.h"

#include <nlohmann/json.hpp>

#include "platform/camera.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace zed {
namespace {

constexpr float kWideAspect = 1.7777778f;  // 16:9

}  // namespace

ViewportRect FitViewportTo16By9(ViewportRect rect, int screenWidth, int screenHeight) {
  float a = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / kWideAspect;
  if (a < 1) {
    rect.height = a;
    rect.y = (1 - a) * 0.5f;
  } else {
    rect.width = 1 / a;
    rect.x = (1 - 1 / a) * 0.5f;
  }
  return rect;
}

void ShakeCamera::Awake() {
  auto* camera = gameObject()->GetComponent<Camera>();
  if (!camera) return;
  // Each fit starts from this untouched rectangle, because fitting changes only one axis and would
  // otherwise keep bars from an earlier shape.
  sceneRect_ = camera->rect;
  Fit(*camera);
}

void ShakeCamera::Fit(Camera& camera) {
  fittedWidth_ = Screen::width();
  fittedHeight_ = Screen::height();
  camera.rect = FitViewportTo16By9(sceneRect_, fittedWidth_, fittedHeight_);
}

void ShakeCamera::OnPreRender() {
  // A resized window gets the bars it needs for its new shape.
  if (Screen::width() != fittedWidth_ || Screen::height() != fittedHeight_)
    if (auto* camera = gameObject()->GetComponent<Camera>()) Fit(*camera);
  // Blackens the whole screen each frame, including the bars outside the viewport.
  Screen::Clear(Color::Black());
}

Routine ShakeCamera::Shake(float _amount, float _duration) {
  // The routine runs on the caller's component, so it checks each frame that the camera is still there.
  ObjectRef camera(gameObject());
  float timer = 0;
  // With a duration of 0 the test still passes once, giving one shaken frame.
  while (timer <= _duration) {
    if (!camera) co_return;
    camera.get()->SetLocalPosition(initialPosition + Random::InsideUnitSphere() * _amount);
    timer += Time::deltaTime();
    co_await NextFrame();
  }
  // Ends exactly on the stored position, read now, so a map change during the shake is respected.
  if (GameObject* c = camera.get()) c->SetLocalPosition(initialPosition);
}

void ShakeCamera::Describe(nlohmann::json& dump) const {
  Vector3 p = gameObject()->position();
  auto* camera = gameObject()->GetComponent<Camera>();
  ViewportRect r = camera ? camera->rect : ViewportRect{};
  dump["camera"] = {{"x", p.x}, {"y", p.y}, {"z", p.z}, {"viewport", {r.x, r.y, r.width, r.height}}};
}

}  // namespace zed
