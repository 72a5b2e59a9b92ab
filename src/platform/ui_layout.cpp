/*
 * Fits the 1280 x 720 canvas into a viewport at the largest uniform scale that fits and centres
 * what is left over.
 */
#include "platform/ui_layout.h"

#include <algorithm>

#include "platform/screen.h"

namespace zed {

CanvasMapping ComputeCanvasMapping(int screenWidth, int screenHeight, ViewportRect viewport) {
  float vx = viewport.x * screenWidth;
  float vw = viewport.width * screenWidth;
  float vh = viewport.height * screenHeight;
  float vy = (1.0f - viewport.y - viewport.height) * screenHeight;  // top edge, y down
  CanvasMapping m;
  // A 1920 x 1200 screen with viewport y 0.05 and height 0.9 gives scale 1.5 and offset (0, 60).
  m.scale = std::min(vw / kCanvasWidth, vh / kCanvasHeight);
  if (m.scale <= 0) m.scale = 1;
  m.offsetX = vx + (vw - kCanvasWidth * m.scale) / 2;
  m.offsetY = vy + (vh - kCanvasHeight * m.scale) / 2;
  return m;
}

CanvasMapping CurrentCanvasMapping() {
  Camera* cam = Camera::main();
  return ComputeCanvasMapping(Screen::width(), Screen::height(), cam ? cam->rect : ViewportRect{});
}

}  // namespace zed
