#pragma once
// On the game camera: fits the picture to 16:9 with black bars, clears the screen to black before each frame
// is drawn, and shakes the camera around its rest position.
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/vector.h"

namespace zed {

class ShakeCamera : public Component {
 public:
  Vector3 initialPosition{};

  void Awake() override;
  void OnPreRender() override;
  void Describe(nlohmann::json& dump) const override;

  // A shake routine: the caller starts it on its own component.
  Routine Shake(float _amount, float _duration);
  void SetInitialPosition(Vector3 init) { initialPosition = init; }

 private:
  void Fit(Camera& camera);
  ViewportRect sceneRect_;
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

// The camera rectangle that shows a 16:9 picture on a screen of that size: bars above and below on a narrower
// screen, left and right on a wider one; the other two values keep the scene's.
ViewportRect FitViewportTo16By9(ViewportRect rect, int screenWidth, int screenHeight);

}  // namespace zed
