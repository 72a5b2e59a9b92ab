#pragma once
// The screen the picture is drawn to: its size in pixels and the pre-render clear.
#include "platform/vector.h"

namespace zed {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  // Asks for the whole screen (outside every viewport too) to be cleared to `color` before this frame is drawn.
  static void Clear(Color color) {
    clearRequested_ = true;
    clearColor_ = color;
  }
  static bool clearRequested() { return clearRequested_; }
  static Color clearColor() { return clearColor_; }
  static void ResetClear() { clearRequested_ = false; }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool clearRequested_ = false;
  static inline Color clearColor_ = Color::Black();
};

}  // namespace zed
