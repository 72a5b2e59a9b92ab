#pragma once
// The mapping between screen pixels and the 1280 x 720 reference canvas. The canvas is scaled uniformly into
// the main camera's viewport (which the game fits to 16:9, so bars stay outside it) and centred there.
#include "platform/camera.h"
#include "platform/ui.h"

namespace zed {

struct CanvasMapping {
  float scale = 1;               // screen pixels per canvas pixel
  float offsetX = 0, offsetY = 0;  // screen position of the canvas's top-left corner

  Vector2 ToScreen(float cx, float cy) const { return {offsetX + cx * scale, offsetY + cy * scale}; }
  Vector2 ToCanvas(float sx, float sy) const { return {(sx - offsetX) / scale, (sy - offsetY) / scale}; }
};

// Viewport rectangles are normalised with y from the bottom, as cameras give them.
CanvasMapping ComputeCanvasMapping(int screenWidth, int screenHeight, ViewportRect viewport);
// The mapping for the current screen and main camera (the full screen when there is no camera).
CanvasMapping CurrentCanvasMapping();

}  // namespace zed
